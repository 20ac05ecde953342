/*
 * Drives the wallpaper permission popup from request to close without a real screen. A request
 * pushed through the model opens the popup, a tap on one of its buttons closes it, and the
 * gallery's counter tells whether the settings page was asked for. Opening and closing are
 * tweened, so the test advances the tween manager before it reads the popup's state.
 */
#include "game/collection/wallpaper_slots/wallpaper_permission_popup_controller.hpp"

#include <gtest/gtest.h>

#include "engine/di/context.hpp"
#include "engine/scene/camera.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/headless_world.hpp"
#include "tests/support/overlay_camera.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/shared_art_kit.hpp"
#include "tests/support/switchable_pause.hpp"

namespace wallpaper_slots {
namespace {

using popups::PopupState;

struct PermissionPopupHarness {
    PermissionPopupHarness() {
        // The factory keeps the node in the harness and leaves it inactive, so the popup starts
        // hidden. It is bound before Initialize, so that the controller's lazy view can be
        // resolved from then on.
        context->Bind<WallpaperPermissionPopupView>([this](engine::di::Context&) {
            root = WallpaperPermissionPopupView::Create(*test_support::SharedArtKit());
            root->SetActive(false);
            return views::ViewOf<WallpaperPermissionPopupView>(*root);
        }).AsSelf();
        popup.Initialize();
    }
    void Advance(double seconds) {
        // The small tolerance absorbs rounding in the summed steps: 0.6 seconds gives twelve
        // updates of 0.05, not a thirteenth.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) tweens.Update(0, 0.05);
    }

    lifetime::Disposer disposer;
    engine::platform::FolderPhotoGallery gallery{test_support::ScratchFolder("permission-popup", "gallery")};
    wallpapers::WallpaperPermissionModel model;
    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> root;
    test_support::OverlayCamera overlayCamera;
    controls::OverlayCameraView& overlay = overlayCamera.view;
    test_support::SwitchablePause pause{false};
    test_support::RecordingAudioService audio;
    popups::PopupService popupService{disposer};
    engine::tween::TweenManager tweens;
    // Declared last because it is handed the members above it, which must be built before it and
    // outlive it.
    WallpaperPermissionPopupController popup{engine::di::Lazy<WallpaperPermissionPopupView>(*context),
                                             pause,
                                             audio,
                                             popupService,
                                             disposer,
                                             tweens,
                                             {model, gallery, overlay}};
};

TEST(WallpaperPermissionPopupTest, ARequestOpensItSettingsLeadsToTheAppsPageAndCancelOnlyCloses) {
    // A new harness for each button starts the settings counter at zero, so the expected 1 or 0
    // comes from that single tap.
    for (const bool toSettings : {true, false}) {
        PermissionPopupHarness harness;
        harness.model.OpenPermissionPopup().OnNext({});
        harness.Advance(0.6);
        ASSERT_EQ(harness.popup.State(), PopupState::Open);
        auto& view = harness.popup.View();
        popups::testing::Click(toSettings ? view.SettingsButton() : *view.CloseButton());
        harness.Advance(0.6);
        EXPECT_EQ(harness.popup.State(), PopupState::Closed);
        EXPECT_EQ(harness.gallery.SettingsOpened(), toSettings ? 1 : 0);
    }
}

}  // namespace
}  // namespace wallpaper_slots
