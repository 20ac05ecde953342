/*
 * Runs the life of one ad unit for either kind: load, become ready, show, report a result, load
 * again. Start subscribes to the network and begins the first load once the SDK has started; Show
 * stores the caller's handler in _pending, and Report answers it. Display failures, closes,
 * rewards and time-outs enter through the On... methods, whose arguments let the result differ by
 * kind. Waiting for a connection and waiting to retry share _slot, so at most one delayed Load is
 * pending.
 */
#include "game/services/ads/mediation_ad_unit.hpp"

#include <algorithm>
#include <utility>

#include "engine/platform/log.hpp"

namespace ads {

using engine::rx::Unit;

// The tables in TextsOf fill these fields by position, so a change of order here must be made
// there too. The two failure texts are prefixes that FailureLine completes.
struct MediationAdUnit::Texts {
    const char* startLoading;
    const char* unitIdEmpty;
    const char* notReady;
    const char* loaded;
    const char* loadFailed;
    const char* displayFailed;
    const char* displayed;
    const char* clicked;
    const char* hidden;
    const char* timedOut;
};

// The tables are function statics, so the reference kept in _texts stays valid for the life of the
// program.
const MediationAdUnit::Texts& MediationAdUnit::TextsOf(AdKind kind) {
    static const Texts KRewarded{
        "Start loading a Rewarded Ad",
        "Rewarded Ad Unit Id is empty.",
        "Trying to show Rewarded Video when it's not ready!",
        "Rewarded ad loaded",
        "Rewarded ad failed to load. Error code: ",
        "Rewarded ad failed to display. Error code: ",
        "Rewarded Video Ad Displayed",
        "Rewarded Video Ad Clicked",
        "Rewarded Video Dismissed",
        "Rewarded ad has timed out.",
    };
    static const Texts KInterstitial{
        "Start loading an Interstitial Ad",
        "Interstitial Ad Unit Id is empty.",
        "Trying to show Interstitial when it's not ready!",
        "Interstitial ad loaded",
        "Interstitial ad failed to load. Error code: ",
        "Interstitial ad failed to display. Error code: ",
        "Interstitial Video Ad Displayed",
        "Interstitial Video Ad Clicked",
        "Interstitial Video Dismissed",
        "Interstitial ad has timed out.",
    };
    return kind == AdKind::Rewarded ? KRewarded : KInterstitial;
}

namespace {

// With the code "NoFill" and the message "No ad to show", a rewarded load failure reads "Rewarded
// ad failed to load. Error code: NoFill Message: No ad to show".
std::string FailureLine(const char* prefix, const AdError& error) {
    return prefix + error.code + " Message: " + error.message;
}

}  // namespace

MediationAdUnit::MediationAdUnit(AdKind kind, IMediationSdk& sdk, const IMediationConfig& config,
                                 const IMediationSdkService& sdkService,
                                 const pausing::INetworkConnectionService& network,
                                 const engine::loop::FrameScheduler& scheduler,
                                 const engine::platform::AppLifecycle& lifecycle, lifetime::IDisposer& disposer)
    : _kind(kind),
      _texts(TextsOf(kind)),
      _sdk(sdk),
      _config(config),
      _sdkService(sdkService),
      _network(network),
      _scheduler(scheduler),
      _lifecycle(lifecycle),
      _disposer(disposer) {
    _disposer.Add(_slot);
}

// Returns false without subscribing when the settings turn this kind off, so nothing is ever
// loaded for it. The event subscriptions come before the one that starts loading, so no answer to
// the first load is missed.
bool MediationAdUnit::Start() {
    const bool enabled = _kind == AdKind::Rewarded ? _config.EnableRewardedAds() : _config.EnableInterstitials();
    if (!enabled) return false;
    auto& events = Events();
    _disposer.Add(events.loaded.Subscribe([this](const std::string&) {
        Info(_texts.loaded);
        _isReady.SetValue(true);
    }));
    _disposer.Add(events.loadFailed.Subscribe([this](const AdError& error) {
        Error(FailureLine(_texts.loadFailed, error));
        RetryLater();
    }));
    _disposer.Add(events.displayed.Subscribe([this](const std::string&) {
        Info(_texts.displayed);
        _opened.OnNext(Unit{});
    }));
    _disposer.Add(events.clicked.Subscribe([this](const std::string&) { Info(_texts.clicked); }));
    // The network may have dropped the ad while the app was in the background.
    _disposer.Add(_lifecycle.OnApplicationPause().Where([](bool paused) { return !paused; }).Subscribe([this](bool) {
        // Asks the network again on return to the foreground, so the published flag can go either
        // way.
        _isReady.SetValue(IsReady());
    }));
    _disposer.Add(_sdkService.Initialized()
                      .AsObservable()
                      .Where([](bool started) { return started; })
                      .First()
                      .Subscribe([this](bool) { Load(); }));
    return true;
}

void MediationAdUnit::Load() {
    if (!_network.IsConnected().Value()) {
        // Load runs again from the top at the first connection, and this wait replaces any retry
        // timer in the slot.
        _slot->Set(_network.IsConnected()
                       .AsObservable()
                       .Where([](bool connected) { return connected; })
                       .First()
                       .Subscribe([this](bool) { Load(); }));
        return;
    }
    Info(_texts.startLoading);
    _loadingUnitId = _kind == AdKind::Rewarded ? _config.RewardedAdUnitId() : _config.InterstitialAdUnitId();
    // An empty id ends the attempt without a retry, and IsReady stays false because it tests the
    // same field.
    if (_loadingUnitId.empty()) {
        Error(_texts.unitIdEmpty);
        return;
    }
    _sdk.LoadAd(_kind, _loadingUnitId);
}

void MediationAdUnit::RetryLater() {
    // A configured interval below the minimum, zero or negative included, is raised to it.
    const double seconds = std::max(_config.RetryInterval(), KMinimumRetrySeconds);
    // Unscaled, so ads come back while the game is paused.
    _slot->Set(_scheduler.Timer(seconds, engine::loop::TimeKind::Unscaled).Subscribe([this](Unit) { Load(); }));
}

// Asks the network rather than the published flag, which may be out of date.
bool MediationAdUnit::IsReady() const { return !_loadingUnitId.empty() && _sdk.IsAdReady(_kind, _loadingUnitId); }

void MediationAdUnit::Show(VideoResultHandler resultHandler) {
    // The new handler is in place before the old one is told it failed, so each request gets its
    // own answer.
    auto replaced = std::exchange(_pending, std::move(resultHandler));
    if (replaced) replaced(VideoResult::Failed);
    if (IsReady()) {
        // Lowered before the network takes the ad, so observers stop offering it.
        _isReady.SetValue(false);
        _sdk.ShowAd(_kind, _loadingUnitId);
        return;
    }
    Error(_texts.notReady);
    // This answer reaches the caller before Show returns.
    Report(VideoResult::Failed);
}

// The caller decides through closes whether the failure also counts as a close. As in OnHidden,
// the close goes out before the result, so AdsService has restored the game by the time the
// request's callback runs.
void MediationAdUnit::OnDisplayFailed(const AdError& error, bool closes) {
    Error(FailureLine(_texts.displayFailed, error));
    if (closes) _closed.OnNext(Unit{});
    Report(VideoResult::Failed);
    Load();
}

void MediationAdUnit::OnHidden(VideoResult result) {
    Info(_texts.hidden);
    _closed.OnNext(Unit{});
    // After a reward the handler is already gone, so a Dismissed passed here has no effect: the
    // caller has had Finished.
    Report(result);
    Load();
}

// Loads nothing yet, because the ad is still on screen; the next load follows in OnHidden.
void MediationAdUnit::OnReward(const AdReward& reward) {
    Info("Received Reward: " + reward.unitId + ". " + reward.text);
    Report(VideoResult::Finished);
}

void MediationAdUnit::OnTimeOut() {
    Error(_texts.timedOut);
    Report(VideoResult::Failed);
    Load();
}

// The handler is taken out before it is called, so it is answered at most once and may itself call
// Show without its new handler being erased.
void MediationAdUnit::Report(VideoResult result) {
    auto handler = std::exchange(_pending, nullptr);
    if (handler) handler(result);
}

void MediationAdUnit::Info(const std::string& text) const { engine::platform::Log::Info(KLogTag + text); }

void MediationAdUnit::Error(const std::string& text) const { engine::platform::Log::Error(KLogTag + text); }

}  // namespace ads
