/*
 * Watches level-ups for the one that opens a new album tier, then fills and opens the popup when
 * the board's animations finish. The flag _isAnimating ties the popup together: both open and
 * close raise it, the button handlers check it, and it falls when the opening ends or the popup
 * has closed. Leaving through the album runs in a chain, from clouds to closing the popup to
 * loading the scene to clearing the clouds.
 */
#include "game/gameplay/element_discovered/element_discovered_popup_controller.hpp"

#include "game/frame/scenes/scene_index.hpp"

namespace element_discovered {

using engine::rx::Unit;

ElementDiscoveredPopupController::ElementDiscoveredPopupController(
    popups::PopupParts<ElementDiscoveredPopupView> parts, Services services)
    : AbstractPopupController(std::move(parts)), _services(services) {
    // Registers the holder once; whatever subscription it contains later is dropped together with
    // the controller's disposer.
    Disposer().Add(_pendingPopup);
}

void ElementDiscoveredPopupController::Initialize() {
    Disposer().Add(_services.messageBroker.Receive<selection::ElementLevelUpdatedEvent>().Subscribe(
        [this](const selection::ElementLevelUpdatedEvent& event) { OnElementLevelUpdated(event); }));
}

void ElementDiscoveredPopupController::OnElementLevelUpdated(const selection::ElementLevelUpdatedEvent& event) {
    const int level = event.ElementLevel;
    // Only an exact match counts, so repeated merges to an already discovered level, or any other
    // level, pass without effect.
    if (level != _services.collectionModel.NextElementLevelToDiscover().Value()) return;
    // Past the catalogue's last tier there is no page to discover.
    if (configs::ElementsConfig::GetElementTier(level) > _services.elementsConfig.TierCount()) return;
    _services.collectionModel.UpdateHighestDiscoveredTier();
    // Take(1) opens the popup for one settling of the board, not for each later one. Set disposes
    // the previous wait, so two discoveries before the board settles open one popup, for the newer
    // level. The level is captured by value because the event reference does not outlast this
    // call.
    _pendingPopup->Set(_services.boardAnimations.AnimationFinished().Take(1).Subscribe([this, level](Unit) {
        SetupView(level);
        OpenPopup();
    }));
}

// Fills the view before OpenPopup is called, so the opening shows the new tier. Photo and name
// come from the tier, the icon from the level itself; a sprite that cannot be found becomes an
// empty one.
void ElementDiscoveredPopupController::SetupView(int elementLevel) {
    const int tier = configs::ElementsConfig::GetElementTier(elementLevel);
    const auto& settings = _services.elementsConfig.GetTierSettings(tier);
    auto& view = View();
    auto sprite = [this](const engine::assets::AssetReference& reference) {
        return _services.art.Sprite(reference.Id()).value_or(engine::gfx::Sprite{});
    };
    view.SetElementPhoto(sprite(settings.Photo()));
    view.SetElementIcon(sprite(_services.elementsConfig.GetElementSprite(elementLevel)));
    view.SetElementName(settings.Name());
    view.SetTutorialArrowVisible(tier == 1);
}

void ElementDiscoveredPopupController::InitializeView() {
    auto& view = View();
    DrawThroughOverlayCamera(_services.overlayCameraView);
    auto& disposer = Disposer();
    disposer.Add(view.ContinueButton().OnClick().Subscribe([this](Unit) {
        if (!_isAnimating) OnContinueClicked();
    }));
    disposer.Add(view.AlbumButton().OnClick().Subscribe([this](Unit) {
        if (!_isAnimating) OnAlbumClicked();
    }));
    // The flag falls before OpenAnimationEnded runs, so IsAnimating() already answers false there.
    disposer.Add(view.OpenAnimationFinishedCallback().Subscribe([this](Unit) {
        _isAnimating = false;
        OpenAnimationEnded();
    }));
    // The flag stays raised here; OnPopupClosed lowers it, which keeps the buttons dead until the
    // popup has closed.
    disposer.Add(view.CloseAnimationFinishedCallback().Subscribe([this](Unit) { CloseAnimationEnded(); }));
}

void ElementDiscoveredPopupController::AnimateOpen() {
    _isAnimating = true;
    View().PlayOpen();
}

void ElementDiscoveredPopupController::AnimateClose() {
    _isAnimating = true;
    View().Close();
}

void ElementDiscoveredPopupController::OnContinueClicked() {
    AudioService().PlayButtonClickSfx();
    ClosePopup();
}

void ElementDiscoveredPopupController::OnAlbumClicked() {
    // Nothing more is pressed while the clouds come: the album is on its way.
    _isAnimating = true;
    AudioService().PlayButtonClickSfx();
    // The clouds finish later, so the callback goes through the alive token instead of relying on
    // a bare `this`.
    _services.screenTransitionService.FadeOutToClouds(_alive.Guard([this] { LoadCollection(); }));
}

void ElementDiscoveredPopupController::LoadCollection() {
    ClosePopup();
    // The tab is chosen before the scene is loaded, so the album finds it already set.
    _services.collectionModel.SwitchTab(album::AlbumTab::Collection);
    auto& transitions = _services.screenTransitionService;
    // Captures the transition service alone, so clearing the clouds does not depend on this
    // controller still existing after the scene change.
    _services.sceneLoadingService.LoadScene(scenes::SceneIndex::COLLECTION, [&transitions] { transitions.FadeIn({}); });
}

}  // namespace element_discovered
