#pragma once
// The three active quests. They unlock at the configured level (and then move the
// quests tutorial from Locked to InProgress); the first three are drawn then, once.
// Every draw excludes the categories of the active quests, so the three always
// differ, and every type that cannot be completed now: chest quests before the slot
// machine's tutorial is done or before the wallpapers (and their chests) unlock,
// the specific-booster quest before the Combine booster's tutorial is done, win
// quests while their symbol is not on the reels, and the level quest at the last
// level. A claim pays the quest's spins (through the display buffer) and puts a
// replacement, cooling down for two hours, in its slot. The pool keeps the saved
// list in step with the active quests and never writes the file itself.
#include <memory>
#include <vector>

#include "engine/di/initializable.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/disposable.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/core/i_quests_pool_model.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/progression/quests/quest_model_factory.hpp"

namespace quests {

class QuestsPoolModel final : public IQuestsPoolModel, public engine::di::IInitializable {
public:
    QuestsPoolModel(savegame::ISavegameService& savegameService, level::GameModel& gameModel,
                    const configs::LevelConfig& levelConfig, const IQuestsConfig& config,
                    IQuestModelFactory& questModelFactory, persistence::ISlotsPersistence& slotsPersistence,
                    tutorial::ITutorialModel& tutorialModel, slots::ISlotModel& slotModel,
                    const engine::time::IDeviceClock& clock, engine::platform::Random& random,
                    lifetime::IDisposer& disposer);

    void Initialize() override;

    const engine::rx::IReadOnlyReactiveProperty<bool>& Unlocked() const override { return _unlocked; }
    const engine::rx::ReactiveCollection<QuestModelPtr>& ActiveQuests() const override { return _activeQuests; }
    engine::rx::Subject<engine::rx::Unit>& OpenPopupCommand() override { return *_openPopupCommand; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& AnyQuestsClaimable() const override {
        return _anyQuestsClaimable;
    }
    QuestModelPtr ClaimQuest(const QuestModelPtr& questModel, uint32_t rewardMultiplier) override;

private:
    void CreateInitialQuests();
    QuestType GetRandomQuest(std::vector<QuestType> exceptQuestTypes);
    bool CanBeCompletedNow(QuestType type) const;
    void SetupAnyQuestsClaimable();

    savegame::QuestsSavegame& _questsSavegame;
    level::GameModel& _gameModel;
    const configs::LevelConfig& _levelConfig;
    const IQuestsConfig& _config;
    IQuestModelFactory& _questModelFactory;
    persistence::ISlotsPersistence& _slotsPersistence;
    tutorial::ITutorialModel& _tutorialModel;
    slots::ISlotModel& _slotModel;
    const engine::time::IDeviceClock& _clock;
    engine::platform::Random& _random;
    lifetime::IDisposer& _disposer;
    engine::rx::ReactiveProperty<bool> _unlocked{false};
    engine::rx::ReactiveCollection<QuestModelPtr> _activeQuests;
    engine::rx::ReactiveProperty<bool> _anyQuestsClaimable{false};
    std::shared_ptr<engine::rx::SerialDisposable> _serialDisposable = std::make_shared<engine::rx::SerialDisposable>();
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _openPopupCommand =
        std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
};

}  // namespace quests
