#pragma once
// One active quest: its progress (kept in its slot's save record on every change),
// claimable at its target, and the two-hour cool-down after the slot's previous
// claim, measured on the device's UTC clock against the saved claim time (a claim
// time in the future counts as now), checked at construction, at every return to
// the app and once a second while it runs. Progress made during the cool-down is
// dropped. What advances a quest is its kind's stream of progress steps.
#include <memory>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/core/i_quests_pool_model.hpp"
#include "game/progression/quests/quests_config.hpp"

namespace quests {

class QuestModel final : public IQuestModel {
public:
    static constexpr int QuestTimerDurationInMinutes = 120;

    struct Clocks {
        const engine::time::IDeviceClock& clock;
        const engine::loop::FrameScheduler& scheduler;
        const engine::platform::AppLifecycle& lifecycle;
    };

    // `slot` is the quest's index in the saved list of active quests.
    QuestModel(savegame::QuestsSavegame& questsSavegame, int slot, const QuestSettings& settings,
               engine::rx::Observable<int> progressSteps, Clocks clocks);
    ~QuestModel() override { Dispose(); }

    int Id() const override { return _settings.Id; }
    QuestType Type() const override { return _settings.Type; }
    const engine::rx::IReadOnlyReactiveProperty<int>& Progress() const override { return _progress; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& Claimable() const override { return _claimable; }
    int TargetRequired() const override { return _settings.TargetAmount; }
    uint32_t SpinRewardAmount() const override { return _settings.SpinRewardAmount; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& Locked() const override { return _locked; }
    const engine::rx::IReadOnlyReactiveProperty<engine::time::TimeSpan>& RemainingTime() const override {
        return _remainingSeconds;
    }
    void Dispose() override { _scope.Dispose(); }

    const QuestSettings& Settings() const { return _settings; }

private:
    savegame::QuestDataSavegame& Record() { return _questsSavegame.ActiveQuests.at(static_cast<size_t>(_slot)); }
    engine::time::DateTime CooldownEnd();
    void UpdateState();
    void UpdateQuestProgress(int progressDelta);

    savegame::QuestsSavegame& _questsSavegame;
    int _slot;
    const QuestSettings& _settings;
    Clocks _clocks;
    engine::rx::ReactiveProperty<int> _progress;
    engine::rx::ReactiveProperty<bool> _claimable;
    engine::rx::ReactiveProperty<bool> _locked{false};
    engine::rx::ReactiveProperty<engine::time::TimeSpan> _remainingSeconds{engine::time::TimeSpan::Zero()};
    std::shared_ptr<engine::rx::SerialDisposable> _timerDisposable = std::make_shared<engine::rx::SerialDisposable>();
    engine::rx::CompositeDisposable _scope;
};

}  // namespace quests
