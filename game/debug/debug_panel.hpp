#pragma once
// The debug panel's state, without any drawing: the option containers of the live
// contexts, their options grouped by category in the panel's order, the value each
// field shows, whether the panel is open, and the question a button asks before it
// acts. The view (DebugPanelView) draws it and calls Press, Set and Confirm; tests
// call them directly.
//
// Order: categories by their lowest sort number (no number counts as 0), options
// within a category by theirs; ties keep the order in which they were added.
// A field shows the value read when its container was added, when it was set
// through the panel, and when its container announced its name.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/debug/cheat_container.hpp"

namespace cheats {

class DebugPanel final {
public:
    struct Field {
        CheatOption option;
        double shown = 0;  // buttons show nothing
    };
    struct Category {
        std::string name;
        std::vector<const Field*> fields;
    };

    DebugPanel() = default;
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;
    ~DebugPanel();

    const engine::rx::IReadOnlyReactiveProperty<bool>& Visible() const { return _visible; }
    void Toggle() { _visible.SetValue(!_visible.Value()); }

    void AddContainer(std::shared_ptr<CheatContainer> container);
    // Does nothing for a container the panel does not hold.
    void RemoveContainer(const CheatContainer& container);

    std::vector<Category> Categories() const;
    const Field* Find(std::string_view name) const;

    // Presses the button of that name: it acts, or its question waits for Confirm.
    // What the button throws goes on to the caller. False when no button has the name.
    bool Press(std::string_view name);
    // Sets the value of that name, brought into its range and steps (a whole number
    // for integers and choices). False when no value has the name or `value` is no number.
    bool Set(std::string_view name, double value);

    // The question of the button that waits to be confirmed.
    const std::optional<std::string>& PendingQuestion() const { return _pendingQuestion; }
    // Acts as the waiting button asked (if its container is still there) and forgets it.
    void Confirm();
    void CancelConfirmation();

private:
    struct Entry {
        std::shared_ptr<CheatContainer> container;
        std::vector<std::unique_ptr<Field>> fields;
        engine::rx::Disposable announcements;
    };
    struct Found {
        Entry* entry = nullptr;
        Field* field = nullptr;
    };

    Found Lookup(std::string_view name) const;
    void Act(const Found& found);
    static void Refresh(Field& field);

    engine::rx::ReactiveProperty<bool> _visible{false};
    std::vector<std::unique_ptr<Entry>> _entries;
    std::optional<std::string> _pendingQuestion;
    std::string _pendingName;
};

}  // namespace cheats
