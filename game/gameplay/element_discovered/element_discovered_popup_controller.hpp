#pragma once
// The first element of the next album tier discovers that tier: the album records it
// at once, and once the board has settled this popup shows the tier (the first tier
// with an arrow at the album button) and pauses the game. Continue closes it and the
// game goes on; Album covers the screen with clouds and opens the album on its
// Collection tab. Presses during its opening and closing, and while the clouds come
// for the album, do nothing. A discovery waiting for the board is dropped with the
// scene, and so is one newer discovery replaced by the next; the tier stays recorded.
// Elements past the last tier of the catalogue discover nothing.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/di/initializable.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/frame/popups/popup_parts.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/core/element_level_updated_event.hpp"
#include "game/gameplay/core/i_collection_model.hpp"
#include "game/gameplay/core/i_game_board_animation_service.hpp"
#include "game/gameplay/element_discovered/element_discovered_popup_view.hpp"

namespace element_discovered {

class ElementDiscoveredPopupController final
    : public popups::AbstractPopupController<ElementDiscoveredPopupView>,
      public engine::di::IInitializable {
public:
    struct Services {
        const configs::ElementsConfig& elementsConfig;
        album::ICollectionModel& collectionModel;
        board::IGameBoardAnimationService& boardAnimations;
        scenes::ISceneLoadingService& sceneLoadingService;
        transitions::IScreenTransitionService& screenTransitionService;
        controls::OverlayCameraView& overlayCameraView;
        engine::rx::MessageBroker& messageBroker;
        engine::assets::ArtKit& art;
    };

    ElementDiscoveredPopupController(popups::PopupParts<ElementDiscoveredPopupView> parts, Services services);

    void Initialize() override;

private:
    bool IsAnimating() const override { return _isAnimating; }
    void InitializeView() override;
    void AnimateOpen() override;
    void AnimateClose() override;
    void OnPopupClosed() override { _isAnimating = false; }

    void OnElementLevelUpdated(const selection::ElementLevelUpdatedEvent& event);
    void SetupView(int elementLevel);
    void OnContinueClicked();
    void OnAlbumClicked();
    void LoadCollection();

    Services _services;
    std::shared_ptr<engine::rx::SerialDisposable> _pendingPopup = std::make_shared<engine::rx::SerialDisposable>();
    bool _isAnimating = false;
    lifetime::AliveToken _alive;
};

}  // namespace element_discovered
