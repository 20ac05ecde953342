/*
 * Turns the praise file into checked rows and picks the row for a chain length. Load reads the
 * text, Parse builds the rows and names the field at fault, and the constructor checks again, so
 * rows built in code obey the same rules. The lookups rely on those checks and do not test for
 * emptiness.
 */
#include "game/gameplay/chain_feedback/chain_feedback_config.hpp"

#include <algorithm>
#include <stdexcept>

#include "game/frame/configs/config_node.hpp"

namespace chain_feedback {

const std::string& ChainFeedbackSettings::GetRandomSprite(engine::platform::Random& random) const {
    return _sprites[static_cast<size_t>(random.Range(0, static_cast<int>(_sprites.size())))];
}

ChainFeedbackConfig::ChainFeedbackConfig(std::vector<ChainFeedbackSettings> settings)
    : _settings(std::move(settings)) {
    // Both the minimum below and the fallback to the first row need a row to exist.
    if (_settings.empty()) throw std::invalid_argument("the chain praise needs at least one row");
    for (const auto& row : _settings) {
        if (row.Sprites().empty()) throw std::invalid_argument("every chain praise row needs a picture");
    }
    // Taken over all rows, so it holds whatever their order.
    _minChainLength = std::ranges::min(_settings, {}, &ChainFeedbackSettings::MinChainLength).MinChainLength();
}

ChainFeedbackConfig ChainFeedbackConfig::Load(const std::filesystem::path& contentFolder) {
    return Parse(configs::ConfigNode::ReadFile(contentFolder / KFile));
}

ChainFeedbackConfig ChainFeedbackConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = configs::ConfigNode::ParseRoot(text, file);
    const configs::ConfigNode root(json, file, "");
    std::vector<ChainFeedbackSettings> rows;
    for (const auto& row : root.List("settings")) {
        std::vector<std::string> sprites = row.Strings("sprites");
        if (sprites.empty()) row.Fail("sprites", "must name at least one picture");
        if (std::ranges::any_of(sprites, &std::string::empty)) row.Fail("sprites", "must not name an empty picture");
        rows.emplace_back(static_cast<uint32_t>(row.Int("coinReward", 0)), row.Int("minChainLength", 1),
                          std::move(sprites));
    }
    return ChainFeedbackConfig(std::move(rows));
}

const ChainFeedbackSettings& ChainFeedbackConfig::GetChainFeedbackSettings(int chainLength) const {
    // The search does not stop at the first match. With minimums 5, 8 and 12, a chain of 9 ends on
    // the row for 8, and a chain of 3 keeps the first row. Rows out of order would change the
    // result: with 8 before 5, a chain of 9 gets the row for 5.
    const ChainFeedbackSettings* found = &_settings.front();
    for (const auto& row : _settings) {
        if (row.MinChainLength() <= chainLength) found = &row;
    }
    return *found;
}

}  // namespace chain_feedback
