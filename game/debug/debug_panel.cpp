/*
 * Keeps the options of the live containers and carries out what the panel's user asks.
 * AddContainer copies a container's options into fields and subscribes to its announcements;
 * Press, Set and Confirm then find a field by name and call its callbacks. Such a callback may
 * remove its own container from the panel, so the code copies what it needs before the call and
 * looks the name up again afterwards.
 */
#include "game/debug/debug_panel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace cheats {

namespace {

int SortOf(const CheatOption& option) { return option.sort.value_or(0); }

// `value` as the option may hold it.
double Admitted(const CheatOption& option, double value) {
    // With three choices the last index is 2, so 2.6 rounds to 3 and is held at 2. An empty list
    // admits only 0.
    if (option.kind == CheatKind::Choice) {
        const double last = option.choices.empty() ? 0 : static_cast<double>(option.choices.size() - 1);
        return std::clamp(std::round(value), 0.0, last);
    }
    if (option.range) {
        const CheatRange& range = *option.range;
        value = std::clamp(value, range.minimum, range.maximum);
        // Steps count from the minimum, not from zero. With a range of 0 to 10 in steps of 4, 5
        // becomes 4, while 10 rounds up to 12 and is brought back to 10. A step of 0 or less
        // leaves the value merely clamped.
        if (range.step > 0) value = std::min(range.maximum, range.minimum + std::round((value - range.minimum) / range.step) * range.step);
    }
    if (option.kind != CheatKind::Integer) return value;
    // A whole number the option's int can hold.
    return std::clamp(std::round(value), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
}

}  // namespace

DebugPanel::~DebugPanel() {
    // The subscriptions capture this panel, and a container may outlive it through other owners,
    // so they must end here.
    for (auto& entry : _entries) entry->announcements->Dispose();
}

void DebugPanel::AddContainer(std::shared_ptr<CheatContainer> container) {
    auto entry = std::make_unique<Entry>();
    entry->container = container;
    for (auto& option : container->Options()) {
        auto field = std::make_unique<Field>(Field{std::move(option)});
        Refresh(*field);
        entry->fields.push_back(std::move(field));
    }
    // The raw pointer stays good while _entries grows, because each Entry lives on the heap behind
    // a unique_ptr. The subscription is disposed before its entry is erased.
    entry->announcements = container->PropertyChanged().Subscribe([this, raw = entry.get()](const std::string& name) {
        for (auto& field : raw->fields)
            if (field->option.name == name) Refresh(*field);
    });
    _entries.push_back(std::move(entry));
}

void DebugPanel::RemoveContainer(const CheatContainer& container) {
    auto found = std::ranges::find_if(_entries, [&](const auto& entry) { return entry->container.get() == &container; });
    if (found == _entries.end()) return;
    (*found)->announcements->Dispose();
    // This destroys the entry's fields, so pointers obtained from Categories or Find must not be
    // used after a removal.
    _entries.erase(found);
}

std::vector<DebugPanel::Category> DebugPanel::Categories() const {
    std::vector<Category> categories;
    std::map<std::string, int, std::less<>> lowestSort;
    for (const auto& entry : _entries) {
        for (const auto& field : entry->fields) {
            const auto& option = field->option;
            auto category = std::ranges::find(categories, option.category, &Category::name);
            if (category == categories.end()) {
                categories.push_back({option.category, {}});
                category = std::prev(categories.end());
                // Seeded with the first option's number, since a missing map entry would start at
                // 0: a category whose only option has sort 5 would then count as 0.
                lowestSort[option.category] = SortOf(option);
            }
            category->fields.push_back(field.get());
            lowestSort[option.category] = std::min(lowestSort[option.category], SortOf(option));
        }
    }
    for (auto& category : categories)
        std::ranges::stable_sort(category.fields, {}, [](const Field* field) { return SortOf(field->option); });
    // For example, a category with sorts 7 and 2 counts as 2 and comes before one whose lowest is
    // 3.
    std::ranges::stable_sort(categories, {}, [&](const Category& category) { return lowestSort[category.name]; });
    return categories;
}

const DebugPanel::Field* DebugPanel::Find(std::string_view name) const { return Lookup(name).field; }

bool DebugPanel::Press(std::string_view name) {
    const Found found = Lookup(name);
    if (!found.field || found.field->option.kind != CheatKind::Button) return false;
    if (!found.field->option.confirmation.empty()) {
        // Only the name is kept, not the field, as the container may leave before the answer
        // comes. Pressing another button that asks replaces the waiting question.
        _pendingName = found.field->option.name;
        _pendingQuestion = found.field->option.confirmation;
        return true;
    }
    Act(found);
    return true;
}

bool DebugPanel::Set(std::string_view name, double value) {
    const Found found = Lookup(name);
    if (!found.field || found.field->option.kind == CheatKind::Button || std::isnan(value)) return false;
    // The container stays while its option writes, even if the write ends its context.
    auto keep = found.entry->container;
    auto write = found.field->option.write;
    write(Admitted(found.field->option, value));
    // The write may have removed the field, so it is looked up anew. The value shown is read back
    // from the option and can differ from the one written.
    if (const Found still = Lookup(name); still.field) Refresh(*still.field);
    return true;
}

void DebugPanel::Confirm() {
    if (!_pendingQuestion) return;
    // The question is cleared before the action runs, so it does not linger if the action throws.
    const std::string name = std::exchange(_pendingName, {});
    _pendingQuestion.reset();
    if (const Found found = Lookup(name); found.field) Act(found);
}

void DebugPanel::CancelConfirmation() {
    _pendingQuestion.reset();
    _pendingName.clear();
}

// Names are matched exactly across all containers, and the first one added wins. An empty result
// has null pointers, which callers check before use.
DebugPanel::Found DebugPanel::Lookup(std::string_view name) const {
    for (const auto& entry : _entries)
        for (const auto& field : entry->fields)
            if (field->option.name == name) return {entry.get(), field.get()};
    return {};
}

void DebugPanel::Act(const Found& found) {
    // A button may end the context its container belongs to (a reset does): the
    // container and the action stay alive until it returns.
    auto keep = found.entry->container;
    auto press = found.field->option.press;
    press();
}

void DebugPanel::Refresh(Field& field) {
    if (field.option.read) field.shown = field.option.read();
}

}  // namespace cheats
