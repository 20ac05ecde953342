/*
 * Exposes a chapter's progress as reactive properties and its reward as a single claim action.
 * Collected and claimed are held as writable properties that the constructor's subscriptions
 * refresh, while claimable is derived from them. Callers receive read-only views of all three.
 */
#pragma once
// A chapter's completion reward: once all its wallpapers are collected it pays
// spins, once.
#include <cstdint>

#include "engine/rx/message_broker.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/collection/wallpapers/wallpaper_model_pool.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_collection_persistence.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"

namespace wallpapers {

// The chapter as its users see it: state to observe, and ClaimReward as the one call that changes
// it.
class IWallpaperChapterModel {
public:
    virtual ~IWallpaperChapterModel() = default;
    virtual int ChapterNumber() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Claimed() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& CollectedAmount() const = 0;
    virtual int NumberOfWallpapers() const = 0;
    // In spins; it depends on the chapter number alone, not on how many wallpapers the chapter
    // has.
    virtual uint32_t RewardAmount() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Claimable() const = 0;
    // Pays the spins at once and saves; a claimed chapter pays nothing.
    virtual void ClaimReward() = 0;
};

class WallpaperChapterModel final : public IWallpaperChapterModel {
public:
    // References only, so each service must outlive the model. The disposer holds subscriptions
    // that capture the model and must release them before it is destroyed.
    struct Services {
        persistence::ICollectionPersistence& collection;
        persistence::ISlotsPersistence& slots;
        const IWallpaperModelPool& wallpapers;
        savegame::ISavegameService& savegameService;
        engine::rx::MessageBroker& messageBroker;
        lifetime::IDisposer& disposer;
    };

    // `services.wallpapers` must be built first, so its models see a new entry
    // before this chapter counts them.
    WallpaperChapterModel(int chapterNumber, Services services);
    // Not copyable, because the subscriptions and the claimable function capture this; a copy's
    // would still point at the first object.
    WallpaperChapterModel(const WallpaperChapterModel&) = delete;
    WallpaperChapterModel& operator=(const WallpaperChapterModel&) = delete;

    int ChapterNumber() const override { return _chapterNumber; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& Claimed() const override { return _claimed; }
    const engine::rx::IReadOnlyReactiveProperty<int>& CollectedAmount() const override { return _collectedAmount; }
    int NumberOfWallpapers() const override;
    uint32_t RewardAmount() const override;
    const engine::rx::IReadOnlyReactiveProperty<bool>& Claimable() const override { return _claimable; }
    void ClaimReward() override;

private:
    // Walks the chapter's models and counts those whose IsCollected is true at this moment.
    int CountCollected() const;
    bool IsClaimedInRecord() const;

    // The declaration order matters, as members are initialized in it: the number and the services
    // feed both counts, and _claimable reads the two properties before it.
    int _chapterNumber;
    Services _services;
    engine::rx::ReactiveProperty<int> _collectedAmount;
    // Mirrors the saved list of claimed chapters, so a chapter claimed in an earlier session
    // starts as true.
    engine::rx::ReactiveProperty<bool> _claimed;
    engine::rx::ReadOnlyReactiveProperty<bool> _claimable;
};

}  // namespace wallpapers
