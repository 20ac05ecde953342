#pragma once
// Preferences in "prefs.json" in the data folder: a JSON object of ints and
// strings, replaced atomically on each save. A file that cannot be read as such is
// logged, kept beside as "prefs.json.broken", and the store starts empty.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/i_player_prefs.hpp"

namespace engine::platform {

class PlayerPrefs final : public IPlayerPrefs {
public:
    explicit PlayerPrefs(const std::filesystem::path& dataFolder);
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;
    // Saves pending changes.
    ~PlayerPrefs() override;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Save() override;

    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<int, std::string>;

    // The value under `key` when it is a T; null otherwise.
    template <class T>
    const T* Find(std::string_view key) const;
    void Store(std::string_view key, Value value);
    void Load();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
};

}  // namespace engine::platform
