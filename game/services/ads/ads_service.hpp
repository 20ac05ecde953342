#pragma once
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/busy/i_activity_indicator_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/services/ads/ads_config.hpp"
#include "game/services/ads/i_ads_service.hpp"
#include "game/services/ads/i_interstitial_ads_service.hpp"
#include "game/services/ads/i_rewarded_ads_service.hpp"
#include "game/services/analytics/i_analytics_service.hpp"

namespace ads {

// The game's one door to ads. While a request runs the busy indicator is up; while
// an ad is on screen the game is paused, muted and drawn at a lower frame rate, and
// when it closes the pause state and frame rate it found are restored. Every
// finished ad is announced by placement and logged to analytics.
class AdsService final : public IAdsService, public engine::di::IInitializable {
public:
    static constexpr int KAdFrameRate = 30;

    AdsService(IInterstitialAdsService& interstitialAds, IRewardedAdsService& rewardedAds, const AdsConfig& config,
               audio::IAudioService& audio, pausing::IPauseService& pause, analytics::IAnalyticsService& analytics,
               busy::IActivityIndicatorModel& activityIndicator, engine::loop::FrameLoop& frameLoop,
               lifetime::IDisposer& disposer);
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    void Initialize() override;

    const engine::rx::IReadOnlyReactiveProperty<bool>& IsRewardedAdReady() const override { return _isRewardedAdReady; }
    bool IsInterstitialReady() const override { return _interstitialAds.IsReady(); }
    bool ShouldShowInterstitial() const override { return IsInterstitialReady() && _intervalElapsed.Value(); }
    engine::rx::Observable<AdPlacement> AdWatched() const override { return _adWatched.AsObservable(); }
    void ShowRewardedAd(AdCallback adCallback, AdPlacement adPlacement) override;
    void ShowInterstitial(AdCallback adCallback, AdPlacement adPlacement) override;

private:
    struct Request {
        AdCallback callback;
        AdPlacement placement;
        bool holdsIndicator = true;
    };

    std::shared_ptr<Request> BeginRequest(AdCallback adCallback, AdPlacement adPlacement);
    void ExecuteCallback(VideoResult result, Request& request);
    void ReleaseIndicator(Request& request);
    void OnVideoOpened();
    void OnVideoClosed();
    void StartInterstitialInterval();

    IInterstitialAdsService& _interstitialAds;
    IRewardedAdsService& _rewardedAds;
    const AdsConfig& _config;
    audio::IAudioService& _audio;
    pausing::IPauseService& _pause;
    analytics::IAnalyticsService& _analytics;
    busy::IActivityIndicatorModel& _activityIndicator;
    engine::loop::FrameLoop& _frameLoop;
    lifetime::IDisposer& _disposer;

    engine::rx::ReadOnlyReactiveProperty<bool> _isRewardedAdReady;
    engine::rx::ReactiveProperty<bool> _intervalElapsed{false};
    std::shared_ptr<engine::rx::SerialDisposable> _intervalSlot = std::make_shared<engine::rx::SerialDisposable>();
    engine::rx::Subject<AdPlacement> _adWatched;
    // The latest request handed to an ad service: the one whose ad may be on screen.
    std::shared_ptr<Request> _latest;
    bool _adOnScreen = false;
    bool _pausedBeforeAd = false;
    int _frameRateBeforeAd = 0;
};

}  // namespace ads
