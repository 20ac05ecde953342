/*
 * Combines two reactive flags of the wallpaper models into one read-only flag, worked out afresh
 * when either of them changes.
 */
#pragma once
// Lit while a chapter reward can be claimed or the duplicates can be exchanged.
#include "engine/rx/combine_latest.hpp"
#include "game/collection/wallpapers/duplicates_exchange_model.hpp"
#include "game/collection/wallpapers/wallpaper_chapter_model_pool.hpp"
#include "game/gameplay/core/i_album_notice.hpp"

namespace album {

class AlbumNotice final : public IAlbumNotice {
public:
    AlbumNotice(const wallpapers::IWallpaperChapterModelPool& chapters,
                const wallpapers::IDuplicatesExchangeModel& duplicates)
        : _rewardsWaiting(engine::rx::CombineLatest(chapters.AnyRewardsClaimable(), duplicates.CanExchange(),
                                                    [](bool claimable, bool exchange) { return claimable || exchange; })) {}

    // Returns a reference to the member, so it is valid only as long as the notice lives.
    const engine::rx::IReadOnlyReactiveProperty<bool>& RewardsWaiting() const override { return _rewardsWaiting; }

private:
    // Read-only even inside the class: its value comes from the two sources alone, and no method
    // here sets it.
    engine::rx::ReadOnlyReactiveProperty<bool> _rewardsWaiting;
};

}  // namespace album
