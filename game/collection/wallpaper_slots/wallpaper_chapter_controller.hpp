#pragma once
// Wires one chapter's completion reward to its container: the title with the
// chapter's progress ("COMPLETE" once all its wallpapers are collected), the
// ribbon, and the claim button, live while the reward can be claimed.
#include "engine/assets/art_kit.hpp"
#include "game/collection/wallpaper_slots/wallpaper_chapter_container_view.hpp"
#include "game/collection/wallpapers/wallpaper_chapter_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/config/level_config.hpp"

namespace wallpaper_slots {

class WallpaperChapterController final {
public:
    static constexpr const char* KDefaultRibbon = "ribbon/default";
    static constexpr const char* KCompleteRibbon = "ribbon/complete";

    WallpaperChapterController(wallpapers::IWallpaperChapterModel& model, WallpaperChapterContainerView& view,
                               const configs::LevelConfig& levelConfig, engine::assets::ArtKit& artKit,
                               lifetime::IDisposer& disposer);
    WallpaperChapterController(const WallpaperChapterController&) = delete;
    WallpaperChapterController& operator=(const WallpaperChapterController&) = delete;

private:
    void OnCollectedAmountChanged(int collected);

    wallpapers::IWallpaperChapterModel& _model;
    WallpaperChapterContainerView& _view;
    const configs::ChapterSettings& _settings;
    engine::assets::ArtKit& _artKit;
};

}  // namespace wallpaper_slots
