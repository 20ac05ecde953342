/*
 * Imitates an ad network on the desktop. Requests and playback callbacks put closures in _queue,
 * and the scheduler's update runs them, so results reach subscribers later rather than inside the
 * call that caused them. The unit ids are captured by value because the closures outlive the
 * arguments.
 */
#include "game/services/ads/desktop_mediation_sdk.hpp"

namespace ads {

using engine::rx::Unit;

namespace {

constexpr const char* KNoFillCode = "NoFill";
constexpr const char* KDisplayFailedCode = "AdDisplayFailed";
constexpr const char* KRewardText = "1 reward";

}  // namespace

DesktopMediationSdk::DesktopMediationSdk(engine::loop::FrameLoop& loop, const DesktopAdsDebugSwitch& debugSwitch,
                                         std::function<std::shared_ptr<AdOverlayView>()> overlay,
                                         lifetime::IDisposer& disposer)
    : _scheduler(loop.Scheduler()), _debugSwitch(debugSwitch), _playback(std::move(overlay), loop, disposer) {
    // LoadAd dereferences the slot for its kind without a check, so both are created up front.
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        _loads[kind] = std::make_shared<engine::rx::SerialDisposable>();
        disposer.Add(_loads[kind]);
    }
    disposer.Add(_scheduler.EveryUpdate().Subscribe([this](int64_t) { DeliverQueued(); }));
}

void DesktopMediationSdk::InitializeSdk() {
    Post([this] {
        // Checked on delivery, not on the call: two calls in one frame queue two closures, and the
        // second finds the flag set and announces nothing.
        if (_initialized) return;
        _initialized = true;
        _sdkInitialized.OnNext(Unit{});
    });
}

void DesktopMediationSdk::LoadAd(AdKind kind, const std::string& unitId) {
    // A new load of the same kind replaces the timer still running, so the wait starts again and
    // the earlier load reports nothing. The other kind has its own slot.
    _loads[kind]->Set(
        _scheduler.Timer(KLoadSeconds, engine::loop::TimeKind::Unscaled).Subscribe([this, kind, unitId](Unit) {
            // The switch is read when the wait ends, so a change made during that second still
            // counts.
            if (_debugSwitch.Outcome() == DesktopAdOutcome::NoFill) {
                Post([this, kind, unitId] { _events[kind].loadFailed.OnNext({unitId, KNoFillCode, "No ad to show"}); });
                return;
            }
            Post([this, kind, unitId] {
                // Set before the event goes out, so a subscriber to loaded already finds the ad
                // ready.
                _readyUnit[kind] = unitId;
                _events[kind].loaded.OnNext(unitId);
            });
        }));
}

// One unit is remembered per kind, so a later load with another unit id takes the place of the
// first.
bool DesktopMediationSdk::IsAdReady(AdKind kind, const std::string& unitId) const {
    const auto found = _readyUnit.find(kind);
    return found != _readyUnit.end() && found->second == unitId;
}

void DesktopMediationSdk::ShowAd(AdKind kind, const std::string& unitId) {
    // The ad is taken at once, as a network does: it is no longer ready for another show.
    const bool playable =
        IsAdReady(kind, unitId) && !_playback.Playing() && _debugSwitch.Outcome() != DesktopAdOutcome::DisplayFailure;
    // Must follow the check above, which reads this entry. It is erased even when the show will
    // fail, so another load is needed either way.
    _readyUnit.erase(kind);
    Post([this, kind, unitId, playable] {
        // Playing() is asked again because a rewarded ad and an interstitial shown in the same
        // frame both pass the first check; the first delivered plays and the second gets
        // displayFailed.
        if (!playable || _playback.Playing()) {
            _events[kind].displayFailed.OnNext({unitId, KDisplayFailedCode, "The ad could not be shown"});
            return;
        }
        Play(kind, unitId);
    });
}

void DesktopMediationSdk::Play(AdKind kind, const std::string& unitId) {
    DesktopAdPlayback::Listener listener;
    listener.clicked = [this, kind, unitId] { Post([this, kind, unitId] { _events[kind].clicked.OnNext(unitId); }); };
    // An interstitial leaves watched empty, and playback tests for that before calling it.
    if (kind == AdKind::Rewarded) {
        listener.watched = [this, unitId] {
            Post([this, unitId] { _events[AdKind::Rewarded].rewardReceived.OnNext({unitId, KRewardText}); });
        };
    }
    listener.closed = [this, kind, unitId] { Post([this, kind, unitId] { _events[kind].hidden.OnNext(unitId); }); };
    _playback.Play(kind, std::move(listener));
    // Sent directly, since this already runs during delivery. Clicks, reward and close go through
    // the queue, so displayed comes before them.
    _events[kind].displayed.OnNext(unitId);
}

void DesktopMediationSdk::Post(std::function<void()> event) { _queue.push_back(std::move(event)); }

void DesktopMediationSdk::DeliverQueued() {
    // Events posted while these are delivered wait for the next frame.
    auto due = std::exchange(_queue, {});
    // The loop walks a local vector, so an event that calls Post cannot disturb it.
    for (auto& event : due) event();
}

}  // namespace ads
