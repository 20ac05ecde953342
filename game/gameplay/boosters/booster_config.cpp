/*
 * Turns the catalogue's text into a checked list of rows and looks rows up by booster type. Load
 * passes the file's text to Parse, which refuses unknown and repeated types row by row and then
 * looks for missing ones.
 */
#include "game/gameplay/boosters/booster_config.hpp"

#include <algorithm>
#include <stdexcept>

#include "game/gameplay/boosters/booster_names.hpp"
#include "engine/platform/json_text.hpp"
#include "game/frame/configs/config_error.hpp"
#include "game/frame/configs/config_node.hpp"

namespace boosters {

// Takes the rows as they are; the checks for repeated and missing types are in Parse, so a list
// passed in directly has to be complete already.
BoosterConfig::BoosterConfig(std::vector<BoosterSettings> boosterSettings)
    : _boosterSettings(std::move(boosterSettings)) {}

BoosterConfig BoosterConfig::Load(const std::filesystem::path& contentFolder) {
    return Parse(configs::ConfigNode::ReadFile(contentFolder / KFile), KFile);
}

BoosterConfig BoosterConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = configs::ConfigNode::ParseRoot(text, file);
    const configs::ConfigNode root(json, file, "");
    std::vector<BoosterSettings> rows;
    for (const auto& row : root.List("boosters")) {
        const std::string name = row.String("type");
        const auto type = ParseBoosterType(name);
        // Fail must not return: the lines below dereference `type`, which is empty for an unknown
        // name.
        if (!type) row.Fail("type", "names no booster (" + engine::platform::QuotedExcerpt(name) + ")");
        if (std::ranges::any_of(rows, [&](const BoosterSettings& other) { return other.Type() == *type; }))
            row.Fail("type", "repeats the row of " + name);
        rows.emplace_back(*type, static_cast<uint32_t>(row.Int("cost", 0)), row.String("name"),
                          row.String("description"), row.Int("unlockLevel", 1), row.String("sprite"));
    }
    // Repeats were refused above, so only gaps are left to find. The error names the first missing
    // type in the order of KBoosterTypes.
    for (const BoosterType type : KBoosterTypes) {
        if (std::ranges::none_of(rows, [type](const BoosterSettings& row) { return row.Type() == type; }))
            throw configs::ConfigError(file + ": boosters has no row for " + BoosterTypeName(type));
    }
    return BoosterConfig(std::move(rows));
}

// The reference points into this config's own list, so the config must outlive whoever keeps it,
// such as the subscriptions of BoosterController. The list does not change after construction, so
// the reference stays valid until then. The throw can only be reached with a config that was built
// directly from an incomplete list.
const BoosterSettings& BoosterConfig::GetBoosterSettings(BoosterType boosterType) const {
    const auto found =
        std::ranges::find_if(_boosterSettings, [boosterType](const BoosterSettings& row) { return row.Type() == boosterType; });
    if (found == _boosterSettings.end())
        throw std::out_of_range("No booster settings for " + BoosterTypeName(boosterType));
    return *found;
}

}  // namespace boosters
