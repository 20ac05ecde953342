#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/subject.hpp"
#include "game/services/ads/ad_overlay_view.hpp"
#include "game/services/ads/desktop_ad_playback.hpp"
#include "game/services/ads/desktop_ads_debug_switch.hpp"
#include "game/services/ads/i_mediation_sdk.hpp"

namespace ads {

// The ad network off the phone, for a person at the desktop: the network starts on
// the next frame, a load fills after a short wait on unscaled time, and a shown ad
// plays on the full-screen overlay, the game suspended meanwhile. The debug switch
// decides the outcome of the loads and shows that follow. Every event is queued and
// delivered at the start of a later frame's update, so what happens while the ad
// shows (its reward, its close) reaches the game as the game comes back.
class DesktopMediationSdk final : public IMediationSdk {
public:
    static constexpr double KLoadSeconds = 1;

    DesktopMediationSdk(engine::loop::FrameLoop& loop, const DesktopAdsDebugSwitch& debugSwitch,
                        std::function<std::shared_ptr<AdOverlayView>()> overlay, lifetime::IDisposer& disposer);
    DesktopMediationSdk(const DesktopMediationSdk&) = delete;
    DesktopMediationSdk& operator=(const DesktopMediationSdk&) = delete;

    bool IsInitialized() const override { return _initialized; }
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override;
    void SetUserId(const std::string&) override {}
    void SetHasUserConsent(bool) override {}
    engine::rx::Observable<engine::rx::Unit> SdkInitialized() const override { return _sdkInitialized.AsObservable(); }

    void LoadAd(AdKind kind, const std::string& unitId) override;
    bool IsAdReady(AdKind kind, const std::string& unitId) const override;
    void ShowAd(AdKind kind, const std::string& unitId) override;
    MediationAdEvents& Events(AdKind kind) override { return _events[kind]; }

private:
    void Post(std::function<void()> event);
    void DeliverQueued();
    void Play(AdKind kind, const std::string& unitId);

    const engine::loop::FrameScheduler& _scheduler;
    const DesktopAdsDebugSwitch& _debugSwitch;
    DesktopAdPlayback _playback;
    std::map<AdKind, MediationAdEvents> _events;
    std::map<AdKind, std::string> _readyUnit;
    std::map<AdKind, std::shared_ptr<engine::rx::SerialDisposable>> _loads;
    engine::rx::Subject<engine::rx::Unit> _sdkInitialized;
    std::vector<std::function<void()>> _queue;
    bool _initialized = false;
};

}  // namespace ads
