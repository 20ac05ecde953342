/*
 * Turns show requests into calls on the rewarded or interstitial service and wraps each one in the
 * busy indicator, pause, mute and frame rate changes. A request travels from BeginRequest to the
 * ad service, and its result comes back through ExecuteCallback. Opening and closing arrive
 * separately, through the subscriptions made in Initialize, so Initialize has to run before the
 * first ad is shown. The close may come before or after the result, and the shared Request object
 * keeps the two paths from releasing the indicator twice.
 */
#include "game/services/ads/ads_service.hpp"

#include "engine/platform/log.hpp"

namespace ads {

using engine::rx::Unit;

AdsService::AdsService(IInterstitialAdsService& interstitialAds, IRewardedAdsService& rewardedAds,
                       const AdsConfig& config, audio::IAudioService& audio, pausing::IPauseService& pause,
                       analytics::IAnalyticsService& analytics, busy::IActivityIndicatorModel& activityIndicator,
                       engine::loop::FrameLoop& frameLoop, lifetime::IDisposer& disposer)
    : _interstitialAds(interstitialAds),
      _rewardedAds(rewardedAds),
      _config(config),
      _audio(audio),
      _pause(pause),
      _analytics(analytics),
      _activityIndicator(activityIndicator),
      _frameLoop(frameLoop),
      _disposer(disposer),
      _isRewardedAdReady(rewardedAds.IsReadyRx().AsObservable(), false) {
    // The timer's callback captures this, so a pending interval must end with the scope.
    _disposer.Add(_intervalSlot);
}

void AdsService::Initialize() {
    const auto opened = _rewardedAds.VideoOpened().Merge(_interstitialAds.VideoOpened());
    const auto closed = _rewardedAds.VideoClosed().Merge(_interstitialAds.VideoClosed());
    _disposer.Add(opened.Subscribe([this](Unit) { OnVideoOpened(); }));
    _disposer.Add(closed.Subscribe([this](Unit) { OnVideoClosed(); }));
}

void AdsService::ShowRewardedAd(AdCallback adCallback, AdPlacement adPlacement) {
    engine::platform::Log::Info("AdsService: Showing Rewarded Ad");
    auto request = BeginRequest(std::move(adCallback), adPlacement);
    _rewardedAds.ShowRewardVideo([this, request](VideoResult result) { ExecuteCallback(result, *request); });
}

void AdsService::ShowInterstitial(AdCallback adCallback, AdPlacement adPlacement) {
    engine::platform::Log::Info("AdsService: Showing Interstitial");
    auto request = BeginRequest(std::move(adCallback), adPlacement);
    _interstitialAds.ShowInterstitialVideo([this, request](VideoResult result) {
        // The caller hears the result first; the interval then starts after any result, a failure
        // included.
        ExecuteCallback(result, *request);
        StartInterstitialInterval();
    });
}

std::shared_ptr<AdsService::Request> AdsService::BeginRequest(AdCallback adCallback, AdPlacement adPlacement) {
    _activityIndicator.Show(busy::ActivityIndicatorType::Loading);
    // Stored before the ad service is called, because an ad that is not ready is answered inside
    // that call.
    _latest = std::make_shared<Request>(Request{std::move(adCallback), adPlacement});
    return _latest;
}

void AdsService::ExecuteCallback(VideoResult result, Request& request) {
    ReleaseIndicator(request);
    // When a newer request replaces this one, _latest already points to the newer one and must
    // stay. Clearing it before the callback also lets the callback start a new request without
    // losing it.
    if (_latest.get() == &request) _latest.reset();  // its callback keeps nothing alive afterwards
    if (request.callback) request.callback(result);
    if (result != VideoResult::Finished) return;
    _adWatched.OnNext(request.placement);
    _analytics.LogAWatched(request.placement);
}

// Each request holds the indicator once and lets go of it once, whichever of its
// result and its ad's close comes first, so other holders keep theirs.
void AdsService::ReleaseIndicator(Request& request) {
    // For example, an interstitial's close releases the indicator first, and the result that
    // follows finds the flag false and does not hide it again.
    if (!request.holdsIndicator) return;
    request.holdsIndicator = false;
    _activityIndicator.Hide();
}

void AdsService::OnVideoOpened() {
    // A second open would otherwise save the ad's own paused state and 30 frames per second as the
    // values to restore.
    if (_adOnScreen) return;
    _adOnScreen = true;
    _pausedBeforeAd = _pause.Paused().Value();
    _frameRateBeforeAd = _frameLoop.TargetFrameRate();
    _audio.SetMuteAll(true);
    _frameLoop.SetTargetFrameRate(KAdFrameRate);
    _pause.Pause();
}

void AdsService::OnVideoClosed() {
    if (_latest) ReleaseIndicator(*_latest);
    // A display failure closes an ad that never opened: nothing to restore.
    if (!_adOnScreen) return;
    _adOnScreen = false;
    _audio.SetMuteAll(false);
    // A game that was already paused before the ad stays paused after it.
    if (!_pausedBeforeAd) _pause.Unpause();
    _frameLoop.SetTargetFrameRate(_frameRateBeforeAd);
}

void AdsService::StartInterstitialInterval() {
    _intervalElapsed.SetValue(false);
    const double seconds = _config.IntervalBetweenInterstitialsInSeconds();
    // Setting the slot drops an earlier timer, so only the latest interval can raise the flag.
    // Unscaled time keeps it running while the game is paused.
    _intervalSlot->Set(_frameLoop.Scheduler().Timer(seconds, engine::loop::TimeKind::Unscaled).Subscribe([this](Unit) {
        engine::platform::Log::Info("AdsService: Interstitial Interval Elapsed");
        _intervalElapsed.SetValue(true);
    }));
}

}  // namespace ads
