/*
 * Keeps a chapter's title, ribbon and claim button in step with its model. The collected amount
 * drives the title, the ribbon and whether the button is live, the claimed flag swaps the two
 * reward groups, and a click goes back to the model.
 */
#include "game/collection/wallpaper_slots/wallpaper_chapter_controller.hpp"

#include <fmt/format.h>

#include <string>

namespace wallpaper_slots {

// The callbacks capture this, so the controller must stay alive and in place until the disposer
// ends the subscriptions.
WallpaperChapterController::WallpaperChapterController(wallpapers::IWallpaperChapterModel& model,
                                                       WallpaperChapterContainerView& view,
                                                       const configs::LevelConfig& levelConfig,
                                                       engine::assets::ArtKit& artKit, lifetime::IDisposer& disposer)
    : _model(model), _view(view), _settings(levelConfig.GetChapterSettings(model.ChapterNumber())), _artKit(artKit) {
    disposer.Add(_model.CollectedAmount().Subscribe([this](int collected) { OnCollectedAmountChanged(collected); }));
    disposer.Add(_model.Claimed().Subscribe([this](bool claimed) { _view.SetClaimed(claimed); }));
    _view.SetRewardAmount(fmt::format("x{}", _model.RewardAmount()));
    disposer.Add(_view.ClaimButton().OnClick().Subscribe([this](engine::rx::Unit) {
        // Asks the model again at the click, because the button's live state follows the collected
        // amount and not Claimable itself.
        if (_model.Claimable().Value()) _model.ClaimReward();
    }));
}

void WallpaperChapterController::OnCollectedAmountChanged(int collected) {
    // With 9 wallpapers, 3 collected reads "3/9" and 9 reads "COMPLETE"; only an exact match
    // counts as complete.
    const bool complete = collected == _model.NumberOfWallpapers();
    const std::string progress =
        complete ? "COMPLETE" : std::to_string(collected) + "/" + std::to_string(_model.NumberOfWallpapers());
    _view.SetChapterName("Chapter " + std::to_string(_model.ChapterNumber()) + ": " + _settings.ChapterName() + " - " +
                         progress);
    _view.SetRibbonSprite(_artKit.Sprite(complete ? KCompleteRibbon : KDefaultRibbon).value_or(engine::gfx::Sprite{}));
    _view.SetClaimable(complete);
}

}  // namespace wallpaper_slots
