/*
 * Builds the album's chapter and welcome containers over a real catalogue and checks what their
 * slots show and what their buttons do. The tests change the unlocked level or add wallpapers
 * through the models, then read the views, which follow without a rebuild or a frame. Taps go
 * through the click helper, and their effects show up in the recorded installs, the recorded
 * sounds and the saved spins. Expected names come from the same level config the containers use,
 * while level numbers, counts and rewards are written out.
 */
#include "game/collection/wallpaper_slots/wallpaper_containers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/collection/wallpapers/wallpaper_config.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/frame/views/view_builder.hpp"
#include "tests/game/collection/wallpapers/catalogue_fixture.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace wallpaper_slots {
namespace {

using popups::testing::Click;

// Stands in for the install service by noting each request in order. Installing stays false
// throughout, so no slot ever sees an install under way.
class RecordingInstalls final : public wallpapers::IWallpaperInstallService {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& Installing() const override { return _installing; }
    void Install(wallpapers::WallpaperItemData wallpaper) override { installs.push_back(wallpaper); }
    std::vector<wallpapers::WallpaperItemData> installs;

private:
    engine::rx::ReactiveProperty<bool> _installing{false};
};

struct SlotsFixture : wallpapers::testing::CatalogueFixture {
    SlotsFixture() {
        // The catalogue has to start first: it creates the pool and the chapters that the next
        // statement dereferences.
        StartCatalogue();
        containers.emplace(WallpaperContainers::Services{
            *pool, *chapters, levels, {installs, sprites, audio, *art, disposer}});
    }
    // The container's slot showing the wallpaper (chapter, level index).
    WallpaperItemView& Slot(engine::scene::Node& container, int levelIndex) {
        // Slots are made in the catalogue's order: live, level 0 … level 6.
        return *container.GetComponent<WallpaperChapterContainerView>()->WallpaperItems()[levelIndex + 1];
    }
    static bool Shown(const engine::scene::Node& node) { return node.ActiveSelf(); }
    // On a canvas, where taps find the buttons.
    std::shared_ptr<engine::scene::Node> Placed(std::shared_ptr<engine::scene::Node> container) {
        // Returns the same container, so a test can build and place it in one expression. The test
        // of the live wallpaper's position taps nothing and leaves this step out.
        canvas->AddChild(container);
        return container;
    }

    configs::LevelConfig levels = configs::ConfigLoader::LoadLevelConfig(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content");
    wallpapers::WallpaperConfig config = wallpapers::WallpaperConfig::Parse(
        R"({"welcomeWallpaper": "live-wallpaper/0", "welcomeWallpaperBg": "wallpaper/0/-1", "welcomeWallpaperPreview": "wallpaper/0/-1"})");
    engine::assets::AssetLoader loader;
    // Takes the config, the levels and the loader, so it has to stay below all three.
    wallpapers::WallpaperSpriteService sprites{config, levels, loader};
    std::shared_ptr<engine::assets::ArtKit> art = test_support::SharedArtKit();
    test_support::RecordingAudioService audio;
    RecordingInstalls installs;
    std::optional<WallpaperContainers> containers;
    std::shared_ptr<engine::scene::Node> canvas = views::CreateCanvasRoot("Album", 0);
};

TEST(WallpaperSlotsTest, ASlotShowsLockedUnlockedAndOwnedAndFollowsAChest) {
    SlotsFixture fixture;
    // A level's wallpaper unlocks once the highest unlocked level is two above its zero-based
    // index. With 3, indices 0 and 1 are open; index 2 waits for level 4, the number its text
    // shows.
    fixture.highestUnlockedLevel.SetValue(3);  // (1, 0) and (1, 1) unlocked
    auto container = fixture.Placed(fixture.containers->BuildChapterContainer(1));
    auto& locked = fixture.Slot(*container, 2);
    EXPECT_TRUE(SlotsFixture::Shown(locked.GetParts().lockImage));
    EXPECT_EQ(locked.GetParts().unlockText.GetText(), "Unlocks at Level 4");
    EXPECT_FALSE(SlotsFixture::Shown(locked.Button().GetNode()));
    EXPECT_FALSE(SlotsFixture::Shown(locked.GetParts().nameGameObject));

    // Unlocked but not yet owned is a state of its own: the lock is gone and a text stands where
    // the button would be, but the preview keeps its locked tint.
    auto& unlocked = fixture.Slot(*container, 1);
    EXPECT_FALSE(SlotsFixture::Shown(unlocked.GetParts().lockImage));
    EXPECT_TRUE(SlotsFixture::Shown(unlocked.GetParts().buttonText.GetNode()));
    EXPECT_FALSE(SlotsFixture::Shown(unlocked.Button().GetNode()));
    EXPECT_EQ(unlocked.GetParts().previewImage.color, WallpaperItemController::KLockedTint);

    // Entry 0 of the chapter's models is the live wallpaper, so level index 1 is entry 2. The slot
    // was built before this call and has to change in place.
    fixture.pool->GetChapterModels(1)[2]->AddWallpaper();  // (1, 1) from a chest, while the tab is open
    EXPECT_TRUE(SlotsFixture::Shown(unlocked.Button().GetNode()));
    EXPECT_FALSE(SlotsFixture::Shown(unlocked.GetParts().buttonText.GetNode()));
    EXPECT_TRUE(SlotsFixture::Shown(unlocked.GetParts().nameGameObject));
    EXPECT_EQ(unlocked.GetParts().previewImage.color, engine::gfx::Color::White());
    EXPECT_EQ(unlocked.GetParts().nameText.GetText(), fixture.levels.GetChapterSettings(1).GetLevelSettings(1).LevelName());
}

TEST(WallpaperSlotsTest, OnlyAnOwnedWallpapersButtonInstallsAndEveryTapClicks) {
    SlotsFixture fixture;
    // Level 8 is just enough to unlock the last wallpaper of chapter 1, whose index is 6, so slot
    // 3 below is unlocked and lacks only ownership.
    fixture.highestUnlockedLevel.SetValue(8);
    auto container = fixture.Placed(fixture.containers->BuildChapterContainer(1));
    fixture.pool->GetChapterModels(1)[0]->AddWallpaper();  // the live wallpaper
    Click(fixture.Slot(*container, -1).Button());
    Click(fixture.Slot(*container, 3).Button());  // hidden, not owned: a click does nothing more
    // Two taps give two sounds but one install, that of the owned live wallpaper; the tap on slot
    // 3 is heard and goes no further.
    EXPECT_EQ(fixture.installs.installs, (std::vector<wallpapers::WallpaperItemData>{{1, -1}}));
    EXPECT_EQ(fixture.audio.played.size(), 2U);
}

TEST(WallpaperSlotsTest, TheLiveWallpaperSitsLastAndCarriesItsLabel) {
    SlotsFixture fixture;
    auto container = fixture.containers->BuildChapterContainer(2);
    auto& live = fixture.Slot(*container, -1);
    // The live slot is entry 0 of the item list but must be the last child of its parent, so the
    // node order is checked apart from the list order.
    const auto siblings = live.GetNode().Parent()->Children();
    EXPECT_EQ(siblings.back().get(), &live.GetNode());
    EXPECT_TRUE(SlotsFixture::Shown(live.GetParts().liveLabel));
    EXPECT_FALSE(SlotsFixture::Shown(fixture.Slot(*container, 0).GetParts().liveLabel));
    EXPECT_EQ(live.GetParts().nameText.GetText(), fixture.levels.GetChapterSettings(2).ChapterName());
}

TEST(WallpaperSlotsTest, AChapterShowsItsProgressThenCompleteAndItsClaim) {
    SlotsFixture fixture;
    fixture.highestUnlockedLevel.SetValue(8);
    auto container = fixture.Placed(fixture.containers->BuildChapterContainer(1));
    auto& view = *container->GetComponent<WallpaperChapterContainerView>();
    const auto& models = fixture.pool->GetChapterModels(1);
    // The first five entries are the live wallpaper and levels 0 to 3. With seven levels and one
    // live wallpaper in the chapter, the title reads 5/8.
    for (int i = 0; i < 5; ++i) models[static_cast<size_t>(i)]->AddWallpaper();
    const std::string name = fixture.levels.GetChapterSettings(1).ChapterName();
    EXPECT_EQ(view.GetParts().chapterNameText.GetText(), "Chapter 1: " + name + " - 5/8");
    EXPECT_FALSE(view.ClaimButton().interactable);
    EXPECT_EQ(view.GetParts().rewardAmount.GetText(), "x20");
    const uint32_t spins = fixture.savegame.Slots.Spins;
    // The tap is sent although the button is not interactable, to check that an early claim leaves
    // the saved spins alone.
    Click(view.ClaimButton());
    EXPECT_EQ(fixture.savegame.Slots.Spins, spins) << "nothing to claim yet";

    // Adds the remaining three entries, 5 to 7. The title then drops the count for COMPLETE and
    // the claim opens, but the 20 spins are paid only on the tap.
    for (size_t i = 5; i < models.size(); ++i) models[i]->AddWallpaper();
    EXPECT_EQ(view.GetParts().chapterNameText.GetText(), "Chapter 1: " + name + " - COMPLETE");
    EXPECT_TRUE(view.ClaimButton().interactable);
    EXPECT_TRUE(SlotsFixture::Shown(view.GetParts().claimableGameObject));
    Click(view.ClaimButton());
    EXPECT_EQ(fixture.savegame.Slots.Spins, spins + 20);
    EXPECT_TRUE(SlotsFixture::Shown(view.GetParts().claimedGameObject));
    EXPECT_FALSE(SlotsFixture::Shown(view.GetParts().claimableGameObject));
}

TEST(WallpaperSlotsTest, TheWelcomeContainerHoldsTheOwnedWelcomeGiftAlone) {
    SlotsFixture fixture;
    auto container = fixture.Placed(fixture.containers->BuildWelcomeContainer());
    auto& view = *container->GetComponent<WallpaperChapterContainerView>();
    // The gift is owned from the start: this test sets no level and adds no wallpaper, yet the
    // single slot already shows its button and installs {0, -1}.
    ASSERT_EQ(view.WallpaperItems().size(), 1U);
    EXPECT_EQ(view.GetParts().chapterNameText.GetText(), "Welcome Gift");
    EXPECT_FALSE(SlotsFixture::Shown(view.GetParts().claimableGameObject));
    auto& slot = *view.WallpaperItems()[0];
    EXPECT_TRUE(SlotsFixture::Shown(slot.Button().GetNode()));
    Click(slot.Button());
    EXPECT_EQ(fixture.installs.installs, (std::vector<wallpapers::WallpaperItemData>{{0, -1}}));
}

}  // namespace
}  // namespace wallpaper_slots
