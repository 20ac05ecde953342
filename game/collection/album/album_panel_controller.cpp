/*
 * Runs the album screen: Initialize wires the view to the models, and each tab's content is built
 * the first time that tab is shown. Tab clicks go to the collection model, whose active tab comes
 * back through a subscription to SwitchTab, so the model holds the choice. Subscriptions and
 * tweens go to the scene's disposer, and leaving passes through the cloud transition.
 */
#include "game/collection/album/album_panel_controller.hpp"

#include "engine/rx/combine_latest.hpp"
#include "game/frame/tweens/scroll_tweens.hpp"
#include "game/frame/tweens/tween_disposable.hpp"

namespace album {

using engine::rx::Unit;
using tutorial::TutorialProgressType;

namespace {

// A price of 0 gives "FREE"; 250 gives "<sprite index=0>250", with the icon as a text tag before
// the number.
std::string PriceText(uint32_t price) { return price == 0 ? "FREE" : "<sprite index=0>" + std::to_string(price); }

}  // namespace

AlbumPanelController::AlbumPanelController(AlbumPanelView& view, Services services)
    : _view(view),
      _services(services),
      _tutorial(view, services.chestModel, services.tutorialConfig, services.tweens, services.disposer) {
    // Handed over once, here, so that a scroll still waiting for its frame is dropped together
    // with the scene's other subscriptions.
    _services.disposer.Add(_pendingScroll);
}

bool AlbumPanelController::WallpapersTutorialRuns() const {
    return _services.tutorialModel.WallpapersTutorial().Value() == TutorialProgressType::InProgress;
}

void AlbumPanelController::Initialize() {
    auto& disposer = _services.disposer;
    auto& collection = _services.collectionModel;
    _view.Canvas().SetCamera(_services.overlayCameraView.GetCamera());
    // Hidden before the tab subscription below, whose handler can build the wallpapers tab and
    // start the tutorial; hiding them after that could undo what the tutorial shows.
    _view.WallpapersTab().TutorialOverlay().SetVisible(false);
    _view.SetTutorialArrowVisible(false);

    // Wraps a button so that the click sound comes before its action. The action is moved into the
    // subscription, since this local helper is gone when the click arrives.
    auto click = [this](engine::ui::Button& button, std::function<void()> action) {
        _services.disposer.Add(button.OnClick().Subscribe([this, action = std::move(action)](Unit) {
            _services.audioService.PlayButtonClickSfx();
            action();
        }));
    };
    click(_view.BackButton(), [this] { GoBack(); });
    click(_view.CollectionTabButton(), [&collection] { collection.SwitchTab(AlbumTab::Collection); });
    click(_view.WallpapersTabButton(), [&collection] { collection.SwitchTab(AlbumTab::Wallpapers); });

    disposer.Add(collection.ActiveTab().Subscribe([this](AlbumTab tab) { SwitchTab(tab); }));
    // Both tab buttons are set from the unlock flags as they stand now, with no subscription to
    // follow a later unlock.
    _view.SetWallpapersTabButtonVisible(collection.WallpapersTabUnlocked().Value());
    _view.SetCollectionTabButtonVisible(collection.CollectionTabUnlocked().Value());

    // The album leads the wallpapers tutorial: while it is here the tutorial counts as shown.
    disposer.Add(_services.tutorialModel.RegisterPresenter(_services.tutorialModel.WallpapersTutorial()));
    // The states are reduced to running or not, so a step between two states that both are not
    // InProgress does not reach the handler.
    disposer.Add(_services.tutorialModel.WallpapersTutorial()
                     .AsObservable()
                     .Select([](TutorialProgressType state) { return state == TutorialProgressType::InProgress; })
                     .DistinctUntilChanged()
                     .Subscribe([this](bool running) {
                         if (!running) {
                             _view.SetTutorialArrowVisible(false);
                             _view.WallpapersTab().TutorialOverlay().SetVisible(false);
                         }
                         // Outside the branch on purpose: the price label is refreshed when the
                         // tutorial starts as well as when it ends.
                         _view.WallpapersTab().SetChestButtonText(PriceText(_services.chestModel.Price()));
                     }));
    // Subscribed directly and not through the click helper, so no click sound is played from here.
    disposer.Add(_view.WallpapersTab().ChestBuyButton().OnClick().Subscribe(
        [this](Unit) { _services.chestModel.BuyChest(); }));
    // The badge is for rewards on the tab that is out of sight: it shows on the Collection tab and
    // goes out once the player switches to Wallpapers.
    disposer.Add(engine::rx::CombineLatest(_services.wallpaperChapterModelPool.AnyRewardsClaimable().AsObservable(),
                                           collection.ActiveTab().AsObservable(),
                                           [](bool claimable, AlbumTab tab) {
                                               return claimable && tab == AlbumTab::Collection;
                                           })
                     .Subscribe([this](bool shown) { _view.SetWallpaperTabNotificationVisible(shown); }));
}

// The requested tab is a wish that the unlocks and the tutorial can overrule. A locked Collection
// tab or a running tutorial turns it into Wallpapers, but a locked Wallpapers tab then has the
// last word: with both tabs locked, the collection is shown.
void AlbumPanelController::SwitchTab(AlbumTab tab) {
    const auto& collection = _services.collectionModel;
    if (!collection.CollectionTabUnlocked().Value() || WallpapersTutorialRuns()) tab = AlbumTab::Wallpapers;
    const bool showCollection = tab == AlbumTab::Collection || !collection.WallpapersTabUnlocked().Value();
    if (showCollection && !_collectionTabInitialized) BuildCollectionTab();
    if (!showCollection && !_wallpaperTabInitialized) BuildWallpapersTab();
    _view.CollectionTab().SetVisible(showCollection);
    _view.WallpapersTab().SetVisible(!showCollection);
}

void AlbumPanelController::BuildCollectionTab() {
    auto& tab = _view.CollectionTab();
    tab.PopulatePages(_services.elementsConfig.TierCount());
    for (size_t i = 0; i < tab.Pages().size(); ++i) {
        // Pages are indexed from 0 and tiers from 1, so page 0 gets the model of tier 1.
        auto model = _services.albumItemModelFactory.Create(static_cast<int>(i) + 1);
        auto controller = _services.albumItemControllerFactory.Create(*model, *tab.Pages()[i]);
        // Kept for the controller's lifetime: the page's claim click refers to the model by
        // reference, so the model must not go when this loop step ends.
        _pageParts.push_back(std::move(model));
        _pageParts.push_back(std::move(controller));
    }
    _collectionTabInitialized = true;
}

void AlbumPanelController::BuildWallpapersTab() {
    auto& tab = _view.WallpapersTab();
    _services.hudCoinsFactory.Create(tab.HudCoins(), _services.disposer);

    auto& exchange = _services.duplicatesExchangeModel;
    auto& bar = tab.ExchangeDuplicates();
    bar.SetRewardAmount("x" + std::to_string(exchange.SpinRewardAmount()));
    _services.disposer.Add(exchange.DuplicateWallpapers().Subscribe(
        [&bar, &exchange](int duplicates) { bar.SetTargetProgress(duplicates, exchange.DuplicatesRequired()); }));
    _services.disposer.Add(bar.Button().OnClick().Subscribe([&exchange](Unit) {
        // Clicks reach this handler whether or not there are enough duplicates, so the exchange is
        // checked first.
        if (exchange.CanExchange().Value()) exchange.ExchangeDuplicates();
    }));

    auto& containers = _services.wallpaperContainers;
    tab.AddWelcomeContainer(containers.BuildWelcomeContainer());
    const int chapters = static_cast<int>(_services.levelConfig.Chapters().size());
    for (int chapter = 1; chapter <= chapters; ++chapter) tab.AddChapterContainer(containers.BuildChapterContainer(chapter));
    tab.LayOutContainers();
    _services.disposer.Add(_services.wallpaperChapterModelPool.AnyRewardsClaimable().Subscribe([this](bool claimable) {
        if (!claimable) return;
        // The scroll waits one frame, as this can fire while the tab is still being built. The
        // timer is kept in _pendingScroll, which the disposer already holds.
        _pendingScroll->Set(_services.scheduler.TimerFrame(1).Subscribe(
            [this](Unit) { ScrollToFirstClaimableChapter(); }));
    }));
    // Comes after the containers are added and laid out, so the tutorial starts on a finished tab.
    if (WallpapersTutorialRuns()) _tutorial.Start();
    _wallpaperTabInitialized = true;
}

void AlbumPanelController::ScrollToFirstClaimableChapter() {
    const auto& chapters = _services.wallpaperChapterModelPool.Models();
    const auto& containers = _view.WallpapersTab().ChapterContainers();
    // Models and containers are paired by index, so both lists must keep chapter order; the double
    // bound stops at the shorter one.
    for (size_t i = 0; i < chapters.size() && i < containers.size(); ++i) {
        if (!chapters[i]->Claimable().Value()) continue;
        auto tween = tweens::DOScrollToChildVertical(_view.WallpapersTab().ScrollRect(), *containers[i],
                                                     static_cast<float>(KScrollTime), 0);
        // Unscaled time lets the scroll run at its normal pace even when game time is slowed or
        // stopped.
        tween.SetUnscaled(true);
        _services.disposer.Add(tweens::ToDisposable(tween, false));
        return;
    }
}

void AlbumPanelController::GoBack() {
    if (_leaving) return;
    _leaving = true;
    auto& transitions = _services.screenTransitionService;
    transitions.FadeOutToClouds([this, &transitions, alive = std::weak_ptr<int>(_alive)] {
        if (alive.expired()) return;
        // This callback captures the transition service alone, because the controller may no
        // longer exist when the previous scene is up.
        _services.sceneLoadingService.LoadPreviousScene([&transitions] { transitions.FadeIn({}); });
    });
}

}  // namespace album
