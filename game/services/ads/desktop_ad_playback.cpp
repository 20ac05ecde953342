/*
 * Plays one pretend ad at a time on the overlay. Play gathers the suspension, both click
 * subscriptions and the countdown in one scope held by _current, so Close or the disposer ends
 * them together.
 */
#include "game/services/ads/desktop_ad_playback.hpp"

#include <string>

namespace ads {

using engine::rx::Unit;

DesktopAdPlayback::DesktopAdPlayback(std::function<std::shared_ptr<AdOverlayView>()> overlay,
                                     engine::loop::FrameLoop& loop, lifetime::IDisposer& disposer)
    : _overlay(std::move(overlay)), _loop(loop) {
    disposer.Add(_current);
    lifetime::OnDisposal(disposer, [this] {
        // The overlay is asked for only while an ad plays, so a scope that showed none does not
        // create it. The listener's closed is not called on this path.
        if (_playing) _overlay()->SetVisible(false);
        _playing = false;
    });
}

// Does not check for a running ad itself; the caller must ask Playing() first.
void DesktopAdPlayback::Play(AdKind kind, Listener listener) {
    auto view = _overlay();
    _listener = std::move(listener);
    _playing = true;
    const int length = kind == AdKind::Rewarded ? KRewardedSeconds : KInterstitialSeconds;
    view->SetTitle(kind == AdKind::Rewarded ? "Rewarded ad" : "Ad");
    // Written before the overlay shows, so the last ad's closing text never appears.
    ShowRemaining(kind, length);
    view->SetVisible(true);

    auto scope = std::make_shared<engine::rx::CompositeDisposable>();
    scope->Add(_loop.Suspend());
    scope->Add(view->AdButton()->OnClick().Subscribe([this](Unit) {
        if (_listener.clicked) _listener.clicked();
    }));
    scope->Add(view->CloseButton()->OnClick().Subscribe([this](Unit) { Close(); }));
    scope->Add(_loop.DeviceScheduler().Interval(1, engine::loop::TimeKind::Unscaled)
                   .Take(length)
                   .Subscribe([this, kind, length](int64_t tick) {
                       // Ticks count from 0: with a length of 5, ticks 0 to 4 leave 4, 3, 2, 1 and
                       // 0 seconds, and the last one reports the ad as watched. The game stays
                       // suspended until Close.
                       const int remaining = length - static_cast<int>(tick) - 1;
                       ShowRemaining(kind, remaining);
                       if (remaining == 0 && _listener.watched) _listener.watched();
                   }));
    _current->Set(scope);
}

void DesktopAdPlayback::ShowRemaining(AdKind kind, int seconds) {
    const bool rewarded = kind == AdKind::Rewarded;
    std::string text;
    if (seconds > 0) {
        text = (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s";
    } else {
        text = rewarded ? "Reward earned - close the ad" : "Ad finished - close it";
    }
    _overlay()->SetCountdown(std::move(text));
}

void DesktopAdPlayback::Close() {
    if (!_playing) return;
    _playing = false;
    // Lifts the suspension and stops the countdown before the listener hears of the close.
    _current->Set(nullptr);
    _overlay()->SetVisible(false);
    // The listener is emptied before the call, so a new Play started from closed keeps its own
    // listener.
    auto closed = std::exchange(_listener, {}).closed;
    if (closed) closed();
}

}  // namespace ads
