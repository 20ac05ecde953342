/*
 * Reads the quest catalogue and answers lookups on it. Parse checks the entries as it builds the
 * list and the coverage of types once all are in, so a config it returns can serve a draw for
 * every type in KAllQuestTypes. Lookups hand out references or pointers into the list, which
 * QuestModel keeps, so the config must outlive the quests and its list must not change meanwhile.
 */
#include "game/progression/quests/quests_config.hpp"

#include <set>
#include <stdexcept>

#include "game/frame/configs/config_node.hpp"
#include "game/frame/utility/shuffle.hpp"

namespace quests {

QuestsConfig QuestsConfig::Load(const std::filesystem::path& contentFolder) {
    return Parse(configs::ConfigNode::ReadFile(contentFolder / KFile));
}

QuestsConfig QuestsConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = configs::ConfigNode::ParseRoot(text, file);
    const configs::ConfigNode root(json, file, "");
    QuestsConfig config;
    // An absent key keeps the member's initial value of 6.
    config._unlockLevel = root.IntOr("unlockLevel", config._unlockLevel, 1);
    std::set<int> ids;
    std::set<QuestType> types;
    for (const auto& entry : root.List("quests")) {
        QuestSettings settings;
        settings.Id = entry.Int("id", 0);
        // Saved quests are found again by id, so a repeated id would make the later entry
        // unreachable for FindQuestSettings.
        if (!ids.insert(settings.Id).second) entry.Fail("id", "is used by another quest");
        const auto type = QuestTypeNamed(entry.String("type"));
        // The dereference that follows relies on Fail not returning.
        if (!type) entry.Fail("type", "names no quest type");
        settings.Type = *type;
        settings.Icon = entry.String("icon");
        settings.Description = entry.String("description");
        settings.TargetParam = entry.IntOr("targetParam", 0, 0);
        settings.TargetAmount = entry.Int("targetAmount", 1);
        settings.SpinRewardAmount = static_cast<uint32_t>(entry.IntOr("spinRewardAmount", 1, 1));
        types.insert(settings.Type);
        config._questList.push_back(std::move(settings));
    }
    // Runs after the loop because a type may appear anywhere in the list.
    for (const auto type : KAllQuestTypes) {
        if (!types.contains(type)) root.Fail("quests", "has no quest of type " + std::string(NameOf(type)));
    }
    return config;
}

// Collects pointers, so the shuffle reorders those and leaves the catalogue alone, and the result
// refers to the stored entry and not to a copy.
const QuestSettings& QuestsConfig::GetQuestSettings(QuestType type, engine::platform::Random& random) const {
    std::vector<const QuestSettings*> ofType;
    for (const auto& settings : _questList)
        if (settings.Type == type) ofType.push_back(&settings);
    if (ofType.empty()) throw std::out_of_range("No quest of type " + std::string(NameOf(type)));
    return *utility::Shuffle(ofType, random).front();
}

const QuestSettings* QuestsConfig::FindQuestSettings(int id) const {
    for (const auto& settings : _questList)
        if (settings.Id == id) return &settings;
    return nullptr;
}

}  // namespace quests
