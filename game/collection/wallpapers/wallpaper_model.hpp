#pragma once
// One wallpaper of the catalogue: unlocked once the highest unlocked level reaches
// its unlock level, collected with its first copy.
#include "engine/rx/reactive_property.hpp"
#include "game/collection/wallpapers/wallpaper_item_data.hpp"
#include "game/collection/wallpapers/wallpaper_state.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/core/i_collection_model.hpp"

namespace wallpapers {

class IWallpaperModel {
public:
    virtual ~IWallpaperModel() = default;
    bool IsLive() const { return LevelIndex() < 0; }
    bool IsWelcomeWallpaper() const { return Chapter() == 0; }
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& IsCollected() const = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<WallpaperState>& State() const = 0;
    int Chapter() const { return Data().Chapter; }
    int LevelIndex() const { return Data().LevelIndex; }
    virtual const WallpaperItemData& Data() const = 0;
    // Copies received, 0 when never collected.
    virtual int Amount() const = 0;
    virtual int UnlockLevel() const = 0;
    virtual bool IsLiveSupported() const = 0;
    // One copy more; the file is saved.
    virtual void AddWallpaper() = 0;
};

class WallpaperModel final : public IWallpaperModel {
public:
    WallpaperModel(WallpaperItemData data, const engine::rx::IReadOnlyReactiveProperty<int>& highestUnlockedLevel,
                   album::ICollectionModel& collectionModel, bool liveSupported, lifetime::IDisposer& disposer);
    WallpaperModel(const WallpaperModel&) = delete;
    WallpaperModel& operator=(const WallpaperModel&) = delete;

    // The highest-unlocked-level value from which a wallpaper is unlocked: a level's
    // wallpaper once that level is won, a chapter's live wallpaper once its last
    // level is won, the welcome wallpaper always.
    static int UnlockLevelOf(const WallpaperItemData& data);

    const engine::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& IsCollected() const override { return _isCollected; }
    const engine::rx::IReadOnlyReactiveProperty<WallpaperState>& State() const override { return _state; }
    const WallpaperItemData& Data() const override { return _data; }
    int Amount() const override;
    int UnlockLevel() const override { return UnlockLevelOf(_data); }
    bool IsLiveSupported() const override { return _liveSupported; }
    void AddWallpaper() override;

private:
    WallpaperItemData _data;
    album::ICollectionModel& _collectionModel;
    bool _liveSupported;
    engine::rx::ReadOnlyReactiveProperty<bool> _isUnlocked;
    engine::rx::ReactiveProperty<bool> _isCollected;
    engine::rx::ReadOnlyReactiveProperty<WallpaperState> _state;
};

}  // namespace wallpapers
