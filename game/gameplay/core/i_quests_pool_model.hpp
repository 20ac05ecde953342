#pragma once
// The three active quests, as the screens that show them read them: the HUD's and
// the map's quest buttons, and the quests popup.
#include <cstdint>
#include <memory>

#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/time/time_span.hpp"
#include "game/gameplay/core/quest_type.hpp"

namespace quests {

class IQuestModel {
public:
    virtual ~IQuestModel() = default;
    // The id of the quest's catalogue entry.
    virtual int Id() const = 0;
    virtual QuestType Type() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& Progress() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Claimable() const = 0;
    virtual int TargetRequired() const = 0;
    virtual uint32_t SpinRewardAmount() const = 0;
    // Cooling down after the slot's previous claim.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Locked() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<engine::time::TimeSpan>& RemainingTime() const = 0;
    // Ends the quest's subscriptions and timer.
    virtual void Dispose() = 0;
};

using QuestModelPtr = std::shared_ptr<IQuestModel>;

class IQuestsPoolModel {
public:
    virtual ~IQuestsPoolModel() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Unlocked() const = 0;
    virtual const engine::rx::ReactiveCollection<QuestModelPtr>& ActiveQuests() const = 0;
    virtual engine::rx::Subject<engine::rx::Unit>& OpenPopupCommand() = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& AnyQuestsClaimable() const = 0;
    // Pays the quest (times `rewardMultiplier`) and puts its replacement in its slot;
    // returns the replacement, or null for a quest that is no longer active.
    virtual QuestModelPtr ClaimQuest(const QuestModelPtr& questModel, uint32_t rewardMultiplier) = 0;
};

}  // namespace quests
