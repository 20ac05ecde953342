#pragma once
// A read position inside one content file, for the loader: every lookup knows the
// file and the path to the field, so the one error it throws (ConfigError) says
// exactly what to fix: "levels.json: chapters[1].levels[3].targetLevel must be at least 2".
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/tween/ease.hpp"

namespace configs {

class ConfigNode final {
public:
    ConfigNode(const nlohmann::json& value, std::string file, std::string path);

    // The text of the content file at `path`; throws when it cannot be read.
    static std::string ReadFile(const std::filesystem::path& path);
    // Parses `text` as the root object of `file`.
    static nlohmann::json ParseRoot(const std::string& text, const std::string& file);

    ConfigNode Child(const std::string& key) const;
    bool Has(const std::string& key) const;
    // The items of a list; `expectedCount` (when given) is checked.
    std::vector<ConfigNode> List(const std::string& key, std::optional<size_t> expectedCount = std::nullopt) const;
    // The same for a list that may be empty.
    std::vector<ConfigNode> ListOrEmpty(const std::string& key) const;

    std::string String(const std::string& key) const;
    // A list of texts, which may be empty.
    std::vector<std::string> Strings(const std::string& key) const;
    // Required integer with a lower bound.
    int Int(const std::string& key, int minimum) const;
    // Optional values fall back to the code default.
    int IntOr(const std::string& key, int fallback, int minimum) const;
    float PositiveFloat(const std::string& key) const;
    float NonNegativeFloat(const std::string& key) const;
    float FloatOr(const std::string& key, float fallback) const;
    bool BoolOr(const std::string& key, bool fallback) const;
    engine::tween::Ease EaseOr(const std::string& key, engine::tween::Ease fallback) const;

    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;

private:
    const nlohmann::json& Field(const std::string& key) const;
    std::string PathOf(const std::string& key) const;

    const nlohmann::json& _value;
    std::string _file;
    std::string _path;
};

}  // namespace configs
