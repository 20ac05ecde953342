/*
 * Runs one quest from subscriptions made in the constructor: its own progress, the app's return to
 * the foreground, and the incoming steps. Steps raise the progress, and the progress subscription
 * then saves it and derives claimability, so no other code sets either.
 */
#include "game/progression/quests/quest_model.hpp"

#include <algorithm>

namespace quests {

using engine::time::TimeSpan;

// Record() already runs in this list, so _questsSavegame and _slot must stay declared before
// _progress. The clamp fits a saved value to the current target: 25 saved against a target of 20
// starts at 20.
QuestModel::QuestModel(savegame::QuestsSavegame& questsSavegame, int slot, const QuestSettings& settings,
                       engine::rx::Observable<int> progressSteps, Clocks clocks)
    : _questsSavegame(questsSavegame),
      _slot(slot),
      _settings(settings),
      _clocks(clocks),
      _progress(std::clamp(Record().Progress, 0, settings.TargetAmount)) {
    _scope.Add(_progress.Subscribe([this](int progress) {
        Record().Progress = progress;
        _claimable.SetValue(progress >= _settings.TargetAmount);
    }));
    _scope.Add(_timerDisposable);
    // StartWith(false) comes after the filter and runs UpdateState once during construction.
    _scope.Add(_clocks.lifecycle.OnApplicationPause()
                   .Where([](bool paused) { return !paused; })
                   .StartWith(false)
                   .Subscribe([this](bool) { UpdateState(); }));
    // Subscribed last, so the lock is already settled when a source emits at once, and such a step
    // is dropped during a cool-down.
    _scope.Add(progressSteps.Subscribe([this](int step) { UpdateQuestProgress(step); }));
}

engine::time::DateTime QuestModel::CooldownEnd() {
    const auto now = _clocks.clock.UtcNow();
    // A claim stamped in the future (the clock was set back) counts as made now.
    const auto claimed = std::min(Record().ClaimedDateTime.UtcDateTime(), now);
    return claimed + TimeSpan::FromMinutes(QuestTimerDurationInMinutes);
}

void QuestModel::UpdateState() {
    if (CooldownEnd() < _clocks.clock.UtcNow()) {
        _locked.SetValue(false);
        _timerDisposable->Set(engine::rx::EmptyDisposable());
        _remainingSeconds.SetValue(TimeSpan::Zero());
        return;
    }
    // Only the change to locked starts the ticker; later ticks skip this and just refresh the
    // remaining time.
    if (!_locked.Value()) {
        _locked.SetValue(true);
        _timerDisposable->Set(_clocks.scheduler.Interval(1, engine::loop::TimeKind::Unscaled).Subscribe([this](int64_t) {
            UpdateState();
        }));
    }
    _remainingSeconds.SetValue(CooldownEnd() - _clocks.clock.UtcNow());
}

void QuestModel::UpdateQuestProgress(int progressDelta) {
    if (_locked.Value() || progressDelta <= 0) return;
    // Added in 64 bits so a huge step cannot overflow: 8 plus 5 against a target of 10 stops at
    // 10.
    const int64_t next = static_cast<int64_t>(_progress.Value()) + progressDelta;
    _progress.SetValue(static_cast<int>(std::min<int64_t>(next, _settings.TargetAmount)));
}

}  // namespace quests
