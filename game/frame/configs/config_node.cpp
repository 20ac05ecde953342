/*
 * Reads typed values out of parsed JSON and turns each problem it detects into a ConfigError that
 * names file and field. Text goes from ReadFile through ParseRoot to a root node, and Child and
 * List step down from there, extending the path as they go. The typed getters look a key up with
 * Field, check its type and range, and report through Fail. Nodes refer to the parsed document
 * without owning it, so it must outlive them.
 */
#include "game/frame/configs/config_node.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/platform/json_text.hpp"
#include "engine/platform/text_file.hpp"
#include "game/frame/configs/config_error.hpp"

namespace configs {

namespace {

using engine::tween::Ease;

// EaseOr compares names with this table exactly, including case; an ease that content may use
// needs an entry here.
constexpr std::array<std::pair<const char*, Ease>, 9> KEases{{{"Linear", Ease::Linear},
                                                               {"InSine", Ease::InSine},
                                                               {"OutSine", Ease::OutSine},
                                                               {"InOutSine", Ease::InOutSine},
                                                               {"InCubic", Ease::InCubic},
                                                               {"OutQuad", Ease::OutQuad},
                                                               {"InBack", Ease::InBack},
                                                               {"OutBack", Ease::OutBack},
                                                               {"InOutBack", Ease::InOutBack}}};

}  // namespace

// Only a reference to the value is kept, so passing a temporary JSON value would leave the node
// dangling.
ConfigNode::ConfigNode(const nlohmann::json& value, std::string file, std::string path)
    : _value(value), _file(std::move(file)), _path(std::move(path)) {}

std::string ConfigNode::ReadFile(const std::filesystem::path& path) {
    try {
        return engine::platform::ReadTextFileOrThrow(path);
    } catch (const std::runtime_error& error) {
        // Only the file name goes into the message, not the folder it was read from.
        throw ConfigError(path.filename().string() + ": " + error.what());
    }
}

nlohmann::json ConfigNode::ParseRoot(const std::string& text, const std::string& file) {
    nlohmann::json root;
    try {
        root = engine::platform::ParseJson<nlohmann::json>(text);
    } catch (const engine::platform::JsonError& error) {
        throw ConfigError(file + ": " + error.what());
    }
    // Valid JSON such as a list or a bare number is still refused here, because lookups by key
    // need an object.
    if (!root.is_object()) throw ConfigError(file + ": the content must be a JSON object");
    return root;
}

ConfigNode ConfigNode::Child(const std::string& key) const {
    const auto& value = Field(key);
    if (!value.is_object()) Fail(key, "must be an object");
    return ConfigNode(value, _file, PathOf(key));
}

bool ConfigNode::Has(const std::string& key) const { return _value.contains(key); }

std::vector<ConfigNode> ConfigNode::List(const std::string& key, std::optional<size_t> expectedCount) const {
    const auto& value = Field(key);
    if (!value.is_array()) Fail(key, "must be a list");
    // An empty list is an error here even without an expected count; ListOrEmpty is the way to
    // allow one.
    if (value.empty()) Fail(key, "must not be empty");
    if (expectedCount && value.size() != *expectedCount)
        Fail(key, "must hold exactly " + std::to_string(*expectedCount) + " entries (holds " +
                      std::to_string(value.size()) + ")");
    std::vector<ConfigNode> items;
    for (size_t i = 0; i < value.size(); ++i) {
        // Indexes count from 0: the fourth item of "levels" under "chapters[1]" gets the path
        // "chapters[1].levels[3]", which its own fields then extend.
        const std::string itemPath = PathOf(key) + "[" + std::to_string(i) + "]";
        if (!value[i].is_object()) throw ConfigError(_file + ": " + itemPath + " must be an object");
        items.emplace_back(value[i], _file, itemPath);
    }
    return items;
}

std::vector<ConfigNode> ConfigNode::ListOrEmpty(const std::string& key) const {
    const auto& value = Field(key);
    // Only an empty list is handled here. A value that is not a list falls through to List, which
    // reports it.
    if (value.is_array() && value.empty()) return {};
    return List(key);
}

std::string ConfigNode::String(const std::string& key) const {
    const auto& value = Field(key);
    if (!value.is_string()) Fail(key, "must be text");
    return value.get<std::string>();
}

std::vector<std::string> ConfigNode::Strings(const std::string& key) const {
    const auto& value = Field(key);
    if (!value.is_array()) Fail(key, "must be a list");
    std::vector<std::string> texts;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string()) Fail(key, "must hold only texts ([" + std::to_string(i) + "] is not)");
        texts.push_back(value[i].get<std::string>());
    }
    return texts;
}

// The range is checked in 64 bits before narrowing to int, so 2147483648 is refused instead of
// wrapping. A number written as 2.0 parses as floating point and is refused too.
int ConfigNode::Int(const std::string& key, int minimum) const {
    const auto& value = Field(key);
    // Positive numbers parse as unsigned, negative ones as signed.
    const bool fits = value.is_number_integer() &&
                      (value.is_number_unsigned()
                           ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                           : value.get<int64_t>() >= std::numeric_limits<int>::min());
    if (!fits) Fail(key, "must be a whole number");
    const int number = value.get<int>();
    if (number < minimum) Fail(key, "must be at least " + std::to_string(minimum) + " (is " + std::to_string(number) + ")");
    return number;
}

// The fallback is returned as it is, without being checked against the minimum.
int ConfigNode::IntOr(const std::string& key, int fallback, int minimum) const {
    return Has(key) ? Int(key, minimum) : fallback;
}

float ConfigNode::PositiveFloat(const std::string& key) const {
    const auto& value = Field(key);
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0)
        Fail(key, "must be a number above 0");
    return value.get<float>();
}

float ConfigNode::NonNegativeFloat(const std::string& key) const {
    // Called only for its error on a missing key; without it FloatOr would quietly return 0.
    Field(key);
    return FloatOr(key, 0);
}

float ConfigNode::FloatOr(const std::string& key, float fallback) const {
    // Only an absent key gives the fallback. A key that is present with null or a wrong type still
    // fails below.
    if (!Has(key)) return fallback;
    const auto& value = Field(key);
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0)
        Fail(key, "must be a number of at least 0");
    return value.get<float>();
}

bool ConfigNode::BoolOr(const std::string& key, bool fallback) const {
    if (!Has(key)) return fallback;
    const auto& value = Field(key);
    if (!value.is_boolean()) Fail(key, "must be true or false");
    return value.get<bool>();
}

engine::tween::Ease ConfigNode::EaseOr(const std::string& key, engine::tween::Ease fallback) const {
    if (!Has(key)) return fallback;
    const std::string name = String(key);
    for (const auto& [easeName, ease] : KEases)
        if (name == easeName) return ease;
    // An unknown name is an error and not a reason to use the fallback, so a misspelt ease does
    // not go unnoticed.
    Fail(key, "names no known ease (\"" + engine::platform::Excerpt(name) + "\")");
}

void ConfigNode::Fail(const std::string& key, const std::string& problem) const {
    throw ConfigError(_file + ": " + PathOf(key) + " " + problem);
}

const nlohmann::json& ConfigNode::Field(const std::string& key) const {
    const auto found = _value.find(key);
    // Uses find because operator[] on a const JSON object is undefined for a missing key.
    if (found == _value.end()) Fail(key, "is missing");
    return *found;
}

// The root has an empty path, so its fields appear as "key" and deeper ones as "parent.key".
std::string ConfigNode::PathOf(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }

}  // namespace configs
