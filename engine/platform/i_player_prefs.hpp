#pragma once
#include <string>
#include <string_view>

namespace engine::platform {

// Small settings kept between runs, as ints and strings under string keys. A get
// with the wrong type returns the default; a set replaces whatever the key held.
// Changes reach storage on Save() and, at the latest, when the store ends.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes pending changes; false (and an error in the log) when that failed,
    // in which case they stay pending.
    virtual bool Save() = 0;
};

}  // namespace engine::platform
