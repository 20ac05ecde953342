/*
 * Ties an album button's view to two album flags and turns its click into a scene change. The
 * subscriptions go to the disposer, while the click's later steps run as callbacks of the
 * transition and loading services.
 */
#include "game/collection/album/album_button_controller.hpp"

#include "game/frame/scenes/scene_index.hpp"

namespace album {

AlbumButtonController::AlbumButtonController(hud::AlbumButtonView& view, lifetime::IDisposer& disposer,
                                             Services services)
    : _services(services) {
    disposer.Add(_services.collectionModel.AlbumUnlocked().Subscribe(
        [&view](bool unlocked) { view.SetButtonVisible(unlocked); }));
    disposer.Add(_services.albumNotice.RewardsWaiting().Subscribe(
        [&view](bool waiting) { view.SetNotificationVisible(waiting); }));
    disposer.Add(view.Button().OnClick().Subscribe([this](engine::rx::Unit) { OnClicked(); }));
}

void AlbumButtonController::OnClicked() {
    if (_leaving) return;
    _leaving = true;
    _services.audioService.PlayButtonClickSfx();
    // The scene may have gone by the time the clouds cover it.
    _services.screenTransitionService.FadeOutToClouds([this, alive = std::weak_ptr<int>(_alive)] {
        if (alive.expired()) return;
        auto& transitions = _services.screenTransitionService;
        // The inner callback holds the transition service and not this, because the controller may
        // be gone once the new scene has loaded.
        _services.sceneLoadingService.LoadScene(scenes::SceneIndex::COLLECTION, [&transitions] {
            transitions.FadeIn({});
        });
    });
}

}  // namespace album
