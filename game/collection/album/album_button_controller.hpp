#pragma once
// An album button: shown once the album unlocks, its badge lit while the album holds
// a reward to collect; a click covers the screen with clouds and opens the album,
// whose back button returns here. A second click while the clouds come does
// nothing. Everything lives in the scope of the scene that made the button.
#include <memory>

#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/gameplay/core/i_album_notice.hpp"
#include "game/gameplay/core/i_collection_model.hpp"
#include "game/gameplay/hud/album_button_view.hpp"

namespace album {

class AlbumButtonController final : public hud::IAlbumButtonController {
public:
    struct Services {
        audio::IAudioService& audioService;
        transitions::IScreenTransitionService& screenTransitionService;
        scenes::ISceneLoadingService& sceneLoadingService;
        const ICollectionModel& collectionModel;
        const IAlbumNotice& albumNotice;
    };

    AlbumButtonController(hud::AlbumButtonView& view, lifetime::IDisposer& disposer, Services services);

private:
    void OnClicked();

    Services _services;
    bool _leaving = false;
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace album
