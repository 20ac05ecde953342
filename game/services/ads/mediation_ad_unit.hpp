#pragma once
// What the rewarded and the interstitial ad services share: one ad of a kind kept
// loaded (a failed load retried on unscaled time, a load without network waiting
// for it), its readiness, the one pending result handler and the log lines.
#include <memory>
#include <string>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_network_connection_service.hpp"
#include "game/services/ads/i_mediation_config.hpp"
#include "game/services/ads/i_mediation_sdk.hpp"
#include "game/services/ads/i_mediation_sdk_service.hpp"
#include "game/services/ads/video_result_handler.hpp"

namespace ads {

class MediationAdUnit final {
public:
    // Every log line of the adapter starts with it.
    static constexpr const char* KLogTag = "[Mediation] ";
    // However short the configured interval, a failing network is not asked more often.
    static constexpr int KMinimumRetrySeconds = 1;

    MediationAdUnit(AdKind kind, IMediationSdk& sdk, const IMediationConfig& config,
                    const IMediationSdkService& sdkService, const pausing::INetworkConnectionService& network,
                    const engine::loop::FrameScheduler& scheduler, const engine::platform::AppLifecycle& lifecycle,
                    lifetime::IDisposer& disposer);
    MediationAdUnit(const MediationAdUnit&) = delete;
    MediationAdUnit& operator=(const MediationAdUnit&) = delete;

    // Loads once the network has started and handles the events both kinds share;
    // false, doing nothing, when the kind is disabled.
    bool Start();
    MediationAdEvents& Events() { return _sdk.Events(_kind); }

    bool IsReady() const;
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsReadyRx() const { return _isReady; }
    engine::rx::Observable<engine::rx::Unit> VideoOpened() const { return _opened.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> VideoClosed() const { return _closed.AsObservable(); }

    // The handler replaces a pending one, which is answered Failed at once.
    void Show(VideoResultHandler resultHandler);
    void OnDisplayFailed(const AdError& error, bool closes);
    void OnHidden(VideoResult result);
    void OnReward(const AdReward& reward);
    void OnTimeOut();

private:
    void Load();
    void RetryLater();
    void Report(VideoResult result);
    void Info(const std::string& text) const;
    void Error(const std::string& text) const;

    struct Texts;
    static const Texts& TextsOf(AdKind kind);

    AdKind _kind;
    const Texts& _texts;
    IMediationSdk& _sdk;
    const IMediationConfig& _config;
    const IMediationSdkService& _sdkService;
    const pausing::INetworkConnectionService& _network;
    const engine::loop::FrameScheduler& _scheduler;
    const engine::platform::AppLifecycle& _lifecycle;
    lifetime::IDisposer& _disposer;

    std::string _loadingUnitId;
    engine::rx::ReactiveProperty<bool> _isReady{false};
    engine::rx::Subject<engine::rx::Unit> _opened;
    engine::rx::Subject<engine::rx::Unit> _closed;
    VideoResultHandler _pending;
    // Either the wait for the network or the retry timer.
    std::shared_ptr<engine::rx::SerialDisposable> _slot = std::make_shared<engine::rx::SerialDisposable>();
};

}  // namespace ads
