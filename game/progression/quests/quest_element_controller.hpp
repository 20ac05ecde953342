#pragma once
// One row of the quests popup, following its slot: it shows the slot's quest and,
// when that quest is claimed (plainly or, after a finished rewarded ad, doubled),
// announces the spins, saves, and once the announcement has closed slides the row
// out and back in with the replacement. A row takes one claim at a time: presses
// while a claim or its ad is pending do nothing.
#include <memory>

#include "engine/rx/disposable.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/gameplay/core/i_quests_pool_model.hpp"
#include "game/gameplay/core/i_received_item_presenter.hpp"
#include "game/progression/quests/quest_element_view.hpp"
#include "game/progression/quests/quests_config.hpp"
#include "game/services/ads/i_ads_service.hpp"

namespace quests {

struct QuestRowServices {
    IQuestsPoolModel& pool;
    const IQuestsConfig& config;
    const boosters::IBoosterConfig& boosterConfig;
    ads::IAdsService& ads;
    savegame::ISavegameService& savegameService;
    const rewards::IReceivedItemPresenter& receivedItems;
    engine::rx::MessageBroker& broker;
    engine::tween::TweenManager& tweens;
    engine::assets::ArtKit& art;
};

class QuestElementController final {
public:
    static constexpr double KSlideTime = 0.5;

    QuestElementController(int questIndex, QuestElementView& view, QuestRowServices services,
                           lifetime::IDisposer& disposer);

private:
    void SetupView(const QuestModelPtr& questModel);
    void ClaimReward(const QuestModelPtr& questModel, uint32_t rewardMultiplier);
    void ClaimDoubleReward(const QuestModelPtr& questModel);
    void Replace(const QuestModelPtr& newQuest);

    QuestElementView& _view;
    QuestRowServices _services;
    std::shared_ptr<engine::rx::SerialDisposable> _serialDisposable = std::make_shared<engine::rx::SerialDisposable>();
    std::shared_ptr<engine::rx::SerialDisposable> _animationDisposable =
        std::make_shared<engine::rx::SerialDisposable>();
    bool _claimPending = false;
};

}  // namespace quests
