#pragma once
// Builds the quest of a saved slot: its catalogue entry by the saved id and the
// progress steps of its kind.
#include <memory>

#include "game/frame/savegame/savegame.hpp"
#include "game/progression/quests/quest_model.hpp"
#include "game/progression/quests/quest_progress_sources.hpp"

namespace quests {

class IQuestModelFactory {
public:
    virtual ~IQuestModelFactory() = default;
    // Null when the catalogue holds no entry of the saved id.
    virtual std::shared_ptr<QuestModel> Create(savegame::QuestsSavegame& questsSavegame, int slot) = 0;
};

class QuestModelFactory final : public IQuestModelFactory {
public:
    QuestModelFactory(const IQuestsConfig& config, QuestSources sources, QuestModel::Clocks clocks)
        : _config(config), _sources(sources), _clocks(clocks) {}

    std::shared_ptr<QuestModel> Create(savegame::QuestsSavegame& questsSavegame, int slot) override;

private:
    const IQuestsConfig& _config;
    QuestSources _sources;
    QuestModel::Clocks _clocks;
};

}  // namespace quests
