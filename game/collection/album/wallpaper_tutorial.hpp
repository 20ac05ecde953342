#pragma once
// The wallpapers tutorial on the album's Wallpapers tab. The mascot slides in and
// explains installing; a tap turns its bubble to the chest, whose button then shows
// through the overlay with the panel's arrow; once that turn has played, a tap
// opens the chest, free while the tutorial runs, and the first chest ends the
// tutorial. Taps while the bubble turns do nothing. Everything runs on unscaled time
// and ends with the album scene.
#include "engine/tween/tween_manager.hpp"
#include "game/collection/album/album_panel_view.hpp"
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/tutorial/i_tutorial_config.hpp"

namespace album {

class WallpaperTutorial final {
public:
    static constexpr double KMascotSlideTime = 0.5;
    static constexpr double KBubbleScaleTime = 0.3;
    static constexpr const char* KTapToContinue = "<size=70%>\nTap to continue";

    // The mascot says the tutorial configuration's install and chest texts.
    WallpaperTutorial(AlbumPanelView& view, wallpapers::IChestModel& chestModel,
                      const tutorial::ITutorialConfig& texts,
                      engine::tween::TweenManager& tweens, lifetime::IDisposer& disposer);
    WallpaperTutorial(const WallpaperTutorial&) = delete;
    WallpaperTutorial& operator=(const WallpaperTutorial&) = delete;

    // Shows the install step.
    void Start();

private:
    enum class Step { Install, TurningToChest, Chest };

    void OnOverlayTapped();
    void Run(engine::tween::Sequence sequence);
    engine::tween::Tween BubbleScaleTo(float scale);

    AlbumPanelView& _view;
    wallpapers::IChestModel& _chestModel;
    const tutorial::ITutorialConfig& _texts;
    engine::tween::TweenManager& _tweens;
    lifetime::IDisposer& _disposer;
    Step _step = Step::Install;
};

}  // namespace album
