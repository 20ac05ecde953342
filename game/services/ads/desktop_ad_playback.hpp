#pragma once
#include <functional>
#include <memory>

#include "engine/loop/frame_loop.hpp"
#include "engine/rx/disposable.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/services/ads/ad_overlay_view.hpp"
#include "game/services/ads/i_mediation_sdk.hpp"

namespace ads {

// One ad of the desktop stand-in on the full-screen overlay. As an ad's activity on
// a phone does, it suspends the game while it shows: nothing of the game advances
// until the ad closes. It counts down on the device's time, which goes on; a
// rewarded ad earns its reward when the count ends. The close button ends the ad at
// any time, before the end without the reward. An ad still on screen when the
// scope ends is taken down.
class DesktopAdPlayback final {
public:
    static constexpr int KRewardedSeconds = 5;
    static constexpr int KInterstitialSeconds = 3;

    struct Listener {
        std::function<void()> clicked;
        std::function<void()> watched;  // the count has ended
        std::function<void()> closed;
    };

    DesktopAdPlayback(std::function<std::shared_ptr<AdOverlayView>()> overlay, engine::loop::FrameLoop& loop,
                      lifetime::IDisposer& disposer);
    DesktopAdPlayback(const DesktopAdPlayback&) = delete;
    DesktopAdPlayback& operator=(const DesktopAdPlayback&) = delete;

    void Play(AdKind kind, Listener listener);
    bool Playing() const { return _playing; }

private:
    void ShowRemaining(AdKind kind, int seconds);
    void Close();

    std::function<std::shared_ptr<AdOverlayView>()> _overlay;
    engine::loop::FrameLoop& _loop;
    std::shared_ptr<engine::rx::SerialDisposable> _current = std::make_shared<engine::rx::SerialDisposable>();
    Listener _listener;
    bool _playing = false;
};

}  // namespace ads
