/*
 * Tracks one chapter's collected and claimed state by recomputing both from the collection record
 * whenever its lists change size. Claimable combines the two. A claim writes to that same record,
 * and the resulting notification updates the claimed state.
 */
#include "game/collection/wallpapers/wallpaper_chapter_model.hpp"

#include <algorithm>

#include "engine/rx/combine_latest.hpp"
#include "game/gameplay/core/item_received_event.hpp"

namespace wallpapers {

WallpaperChapterModel::WallpaperChapterModel(int chapterNumber, Services services)
    : _chapterNumber(chapterNumber),
      _services(services),
      _collectedAmount(CountCollected()),
      _claimed(IsClaimedInRecord()),
      _claimable(engine::rx::CombineLatest(_collectedAmount, _claimed, [this](int collected, bool claimed) {
          // With 5 wallpapers, 4 collected gives false and 5 gives true, until the chapter is
          // claimed.
          return collected == NumberOfWallpapers() && !claimed;
      })) {
    // Counts again from the models instead of adding one, so entries of other chapters leave the
    // number unchanged.
    _services.disposer.Add(_services.collection.CollectedWallpapers().ObserveCountChanged().Subscribe(
        [this](int) { _collectedAmount.SetValue(CountCollected()); }));
    _services.disposer.Add(_services.collection.ClaimedWallpaperChapters().ObserveCountChanged().Subscribe(
        [this](int) { _claimed.SetValue(IsClaimedInRecord()); }));
}

int WallpaperChapterModel::NumberOfWallpapers() const {
    return static_cast<int>(_services.wallpapers.GetChapterModels(_chapterNumber).size());
}

// Grows by 5 spins a chapter: chapter 1 pays 20, chapter 4 pays 35.
uint32_t WallpaperChapterModel::RewardAmount() const { return 5 * static_cast<uint32_t>(_chapterNumber) + 15; }

int WallpaperChapterModel::CountCollected() const {
    const auto& models = _services.wallpapers.GetChapterModels(_chapterNumber);
    return static_cast<int>(
        std::count_if(models.begin(), models.end(), [](const IWallpaperModel* model) { return model->IsCollected().Value(); }));
}

bool WallpaperChapterModel::IsClaimedInRecord() const {
    // IndexOf gives a negative index for a chapter that is not in the list.
    return _services.collection.ClaimedWallpaperChapters().IndexOf(_chapterNumber) >= 0;
}

void WallpaperChapterModel::ClaimReward() {
    if (_claimed.Value()) return;
    // Adding the entry fires the count subscription, which sets _claimed, so a repeated call stops
    // at the check above.
    _services.collection.ClaimedWallpaperChapters().Add(_chapterNumber);
    _services.slots.AddSpins(RewardAmount(), false);
    _services.messageBroker.Publish(rewards::ItemReceivedEvent::Spins(rewards::ItemSource::Reward, RewardAmount()));
    _services.savegameService.Save(false);
}

}  // namespace wallpapers
