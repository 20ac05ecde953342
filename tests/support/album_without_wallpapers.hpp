#pragma once
// For worlds built without the wallpaper catalogue: the album's real state over the
// save file, a notice that never lights, album buttons and a level-won panel that announces no
// wallpaper, so the scenes that read the album can be built.
#include <memory>

#include "engine/di/context.hpp"
#include "game/collection/album/album_button_installer.hpp"
#include "game/collection/album/collection_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_collection_persistence.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/core/i_album_notice.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/progression/level_won/i_wallpaper_unlocks.hpp"

namespace test_support {

class NoAlbumRewards final : public album::IAlbumNotice {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& RewardsWaiting() const override { return _false; }

private:
    engine::rx::ReactiveProperty<bool> _false{false};
};

class NoWallpaperUnlocks final : public level_won::IWallpaperUnlocks {
public:
    bool AlbumAvailable() const override { return false; }
    std::string SimpleWallpaperName(int) const override { return {}; }
    engine::gfx::Sprite SimpleWallpaperPreview(int) const override { return {}; }
    std::string LiveWallpaperName(int) const override { return {}; }
    engine::gfx::Sprite LiveWallpaperPreview(int) const override { return {}; }
    void SelectWallpapersTab() override {}
};

// Binds, in the game context `game` (which has the level progress and tutorials), the
// album's state with its wallpapers unlocking at `unlockWallpapersLevel`, and the
// album buttons' factory.
inline void BindAlbumWithoutWallpapers(engine::di::Context& game, int unlockWallpapersLevel = 4) {
    using engine::di::Context;
    game.Bind<album::CollectionModel>([unlockWallpapersLevel](Context& c) {
            auto gameModel = c.Resolve<level::GameModel>();
            return std::make_shared<album::CollectionModel>(
                *c.Resolve<persistence::ICollectionPersistence>(), *c.Resolve<savegame::ISavegameService>(),
                gameModel->CurrentLevel(), gameModel->StartLevel().AsObservable(), unlockWallpapersLevel,
                *c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<lifetime::IDisposer>());
        })
        .As<album::ICollectionModel>();
    game.Bind<NoAlbumRewards>().As<album::IAlbumNotice>();
    game.Bind<NoWallpaperUnlocks>().As<level_won::IWallpaperUnlocks>();
    game.Install(album::AlbumButtonInstaller());
}

}  // namespace test_support
