/*
 * Runs one row of the quest list: it binds a quest to the view, handles single and doubled claims,
 * and swaps in the next quest. A claim goes through the pool, announces the spins, waits for the
 * announcement to close and then slides the row out and back with the new quest bound.
 * _claimPending blocks further claims from the start of an ad or claim until the ad ends or the
 * new quest is set up. The two serial disposables hold the current bindings and the current wait
 * or slide, each new one replacing the last.
 */
#include "game/progression/quests/quest_element_controller.hpp"

#include <fmt/format.h>

#include "engine/rx/combine_latest.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/frame/views/view_tweens.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "game/progression/quests/quest_description.hpp"

namespace quests {

namespace {

// Whole hours, minutes and seconds, "hh:mm:ss"; a full cool-down reads "02:00:00".
std::string Countdown(engine::time::TimeSpan remaining) {
    // Fractions of a second are dropped and negative time reads as zero. 3725 seconds gives
    // "01:02:05"; hours do not wrap at 24.
    const auto seconds = std::max<int64_t>(0, remaining.Ticks() / engine::time::TimeSpan::KTicksPerSecond);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

QuestElementController::QuestElementController(int questIndex, QuestElementView& view, QuestRowServices services,
                                               lifetime::IDisposer& disposer)
    : _view(view), _services(services) {
    // Both holders are registered once here, so whatever is put in them later ends with the
    // disposer too.
    disposer.Add(_serialDisposable);
    disposer.Add(_animationDisposable);
    SetupView(_services.pool.ActiveQuests()[questIndex]);
}

void QuestElementController::SetupView(const QuestModelPtr& questModel) {
    // Reopens the row for claims, on first use and after each replacement.
    _claimPending = false;
    auto group = std::make_shared<engine::rx::CompositeDisposable>();
    const auto* settings = _services.config.FindQuestSettings(questModel->Id());
    group->Add(questModel->Progress().Subscribe(
        [this, required = questModel->TargetRequired()](int progress) { _view.SetTargetProgress(progress, required); }));
    group->Add(questModel->Claimable().Subscribe([this](bool claimable) { _view.ClaimButton().interactable = claimable; }));
    group->Add(_view.ClaimButton().OnClick().Subscribe([this, questModel](engine::rx::Unit) {
        // The state is checked again at the click, rather than relying on the button being
        // disabled.
        if (questModel->Claimable().Value()) ClaimReward(questModel, 1);
    }));
    group->Add(questModel->Locked().Subscribe([this](bool locked) { _view.SetLocked(locked); }));
    group->Add(questModel->RemainingTime().Subscribe(
        [this](engine::time::TimeSpan remaining) { _view.SetRemainingTime(Countdown(remaining)); }));
    // Either side changing updates the button, so an ad that becomes ready after the quest is
    // finished still enables it.
    group->Add(engine::rx::CombineLatest(_services.ads.IsRewardedAdReady().AsObservable(),
                                         questModel->Claimable().AsObservable(),
                                         [](bool ready, bool claimable) { return ready && claimable; })
                   .Subscribe([this](bool offered) { _view.ClaimDoubleButton().interactable = offered; }));
    group->Add(_view.ClaimDoubleButton().OnClick().Subscribe([this, questModel](engine::rx::Unit) {
        if (questModel->Claimable().Value() && _services.ads.IsRewardedAdReady().Value()) ClaimDoubleReward(questModel);
    }));
    _view.SetSkipButtonVisible(false);
    // Without settings for the quest's id the description and icon are left as they were, while
    // progress, reward and buttons still work.
    if (settings) {
        _view.SetDescription(FormatDescription(settings->Description, DescriptionValues(*settings, _services.boosterConfig)));
        _view.SetQuestIcon(_services.art.Sprite(settings->Icon).value_or(engine::gfx::Sprite{}));
    }
    _view.SetRewardAmount(fmt::format("X{}", questModel->SpinRewardAmount()));
    // Setting the new group disposes the previous quest's one, so the old quest stops driving the
    // view.
    _serialDisposable->Set(group);
}

void QuestElementController::ClaimReward(const QuestModelPtr& questModel, uint32_t rewardMultiplier) {
    if (_claimPending) return;
    // The pool returns the quest that takes this one's place; a null result ends the claim with no
    // reward, and the row stays open to another try.
    const auto newQuest = _services.pool.ClaimQuest(questModel, rewardMultiplier);
    if (!newQuest) return;
    _claimPending = true;
    // The amount comes from the claimed quest, not its replacement: 5 spins at a multiplier of 2
    // are announced as 10.
    _services.broker.Publish(
        rewards::ItemReceivedEvent::Spins(rewards::ItemSource::Quest, rewardMultiplier * questModel->SpinRewardAmount()));
    // First ends the wait after one closing, so later announcements do not replace the quest
    // again.
    _animationDisposable->Set(
        _services.receivedItems.AnnouncementClosed().First().Subscribe([this, newQuest](engine::rx::Unit) { Replace(newQuest); }));
    // Saves straight after the claim, without waiting for the announcement or the slide.
    _services.savegameService.Save(false);
}

void QuestElementController::ClaimDoubleReward(const QuestModelPtr& questModel) {
    if (_claimPending) return;
    // Set before the ad opens, so neither claim button can act while it is showing.
    _claimPending = true;
    _services.ads.ShowRewardedAd(
        [this, questModel](ads::VideoResult result) {
            // Cleared before the result is looked at: ClaimReward would return at once if it were
            // still set, and an ad that was not finished must leave the quest claimable.
            _claimPending = false;
            if (result == ads::VideoResult::Finished) ClaimReward(questModel, 2);
        },
        ads::AdPlacement::QuestDoubleReward);
}

void QuestElementController::Replace(const QuestModelPtr& newQuest) {
    // Held weakly, since the slide may outlast the row's node.
    auto rect = engine::scene::MakeWeak(_view.Transform());
    const float width = QuestElementView::KSize.x;
    auto sequence = _services.tweens.CreateSequence().SetUnscaled(true);
    sequence.Append(views::AnchoredXTo(_services.tweens, rect, -1.2f * width, KSlideTime)
                        .SetEase(engine::tween::Ease::OutBack));
    // Runs while the row is out of sight on the left: it jumps to the same distance on the right
    // and takes the new quest there, so the change of content is not seen.
    sequence.AppendCallback([this, rect, width, newQuest] {
        if (auto live = rect.lock()) live->anchoredPosition.x = 1.2f * width;
        SetupView(newQuest);
    });
    sequence.Append(views::AnchoredXTo(_services.tweens, rect, 0, KSlideTime).SetEase(engine::tween::Ease::OutBack));
    // Takes the place of the finished wait for the announcement and lets the disposer stop the
    // slide, whose callback uses this controller.
    _animationDisposable->Set(tweens::ToDisposable(sequence, false));
}

}  // namespace quests
