/*
 * Resolves the saved id before building, so an unknown id creates no subscriptions; a slot outside
 * the saved list throws from at().
 */
#include "game/progression/quests/quest_model_factory.hpp"

namespace quests {

std::shared_ptr<QuestModel> QuestModelFactory::Create(savegame::QuestsSavegame& questsSavegame, int slot) {
    const auto* settings = _config.FindQuestSettings(questsSavegame.ActiveQuests.at(static_cast<size_t>(slot)).Id);
    if (!settings) return nullptr;
    return std::make_shared<QuestModel>(questsSavegame, slot, *settings, ProgressSteps(*settings, _sources), _clocks);
}

}  // namespace quests
