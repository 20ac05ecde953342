/*
 * Loads all preferences into a map at construction, answers gets from that map, and writes the
 * whole map back on Save or destruction. Setters and deletions change memory only and mark the
 * store dirty; a successful write clears the mark, while a failed one leaves it set so that the
 * next Save tries again. Loading is all or nothing: one bad entry empties the map and the file is
 * moved aside.
 */
#include "engine/platform/player_prefs.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/json_text.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text_file.hpp"

namespace engine::platform {

namespace {

constexpr std::string_view kFileName = "prefs.json";
constexpr std::string_view kBrokenSuffix = ".broken";

// A stored int, when the JSON value is an integer that fits.
std::optional<int> IntOf(const nlohmann::json& value) {
    // The JSON library counts unsigned numbers as integers too, so this test must come first: read
    // as a signed 64-bit value, 18446744073709551615 would become -1 and pass the range check
    // below.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

PlayerPrefs::PlayerPrefs(const std::filesystem::path& dataFolder) : _file(dataFolder / kFileName) { Load(); }

PlayerPrefs::~PlayerPrefs() { Save(); }

bool PlayerPrefs::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

template <class T>
const T* PlayerPrefs::Find(std::string_view key) const {
    auto it = _values.find(key);
    // get_if yields null when the key holds the other type, so the getters treat a mistyped key
    // like a missing one.
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::Store(std::string_view key, Value value) {
    _values.insert_or_assign(std::string(key), std::move(value));
    _dirty = true;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // Deleting an absent key does not mark the store dirty, so it causes no write by itself.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

bool PlayerPrefs::Save() {
    // A store that has never been written is created, so every run leaves one.
    std::error_code error;
    // The error_code form keeps exists from throwing, which matters because the destructor calls
    // Save. A check that fails counts as no file and leads to a write.
    if (!_dirty && std::filesystem::exists(_file, error)) return true;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&json, &key](const auto& held) { json[key] = held; }, value);
    }
    // Text that is not valid UTF-8 is stored with replacement characters rather
    // than failing the whole save.
    auto text = json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (!WriteFileAtomically(_file, text)) return false;
    _dirty = false;
    return true;
}

void PlayerPrefs::Load() {
    RemoveStaleTemporaries(_file);
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link goes on to the read instead of
    // passing for a store never written.
    if (!std::filesystem::exists(std::filesystem::symlink_status(_file, error))) return;
    std::string problem;
    try {
        // ParseJson turns the library's own exceptions, which are not std::runtime_error, into
        // JsonError, which is; the catch below relies on that.
        const auto json = ParseJson<nlohmann::json>(ReadTextFileOrThrow(_file));
        if (!json.is_object()) throw JsonError("not a JSON object");
        for (const auto& [key, value] : json.items()) {
            if (auto number = IntOf(value)) {
                _values.emplace(key, Value(*number));
            } else if (value.is_string()) {
                _values.emplace(key, Value(value.get<std::string>()));
            } else {
                throw JsonError(fmt::format("\"{}\" is neither a whole number nor text", Excerpt(key)));
            }
        }
        return;
    } catch (const std::runtime_error& unreadable) {
        problem = unreadable.what();
    }
    // Entries read before the bad one go as well: from {"a": 1, "b": 2.5} not even "a" is kept.
    _values.clear();
    // Moved, not copied: whatever the path holds (a link, a pipe) is kept as it is,
    // and nothing is ever written through a link at the copy's path.
    auto broken = _file;
    broken += kBrokenSuffix;
    // Once the file has moved, the next Save finds none and writes a new one, even if nothing was
    // set.
    std::filesystem::rename(_file, broken, error);
    Log::Error(fmt::format("The preferences in {} are unreadable ({}); starting empty{}", _file.string(), problem,
                           error ? fmt::format(" (keeping a copy failed: {})", error.message())
                                 : fmt::format(", a copy is kept in {}", broken.string())));
}

}  // namespace engine::platform
