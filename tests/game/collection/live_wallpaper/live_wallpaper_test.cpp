/*
 * Runs the live wallpaper as a scene without a window: a test writes a chapter number to the
 * settings file, the manager reads it on Tick, and the loader finishes the pictures on Update.
 * Keeping those two calls apart lets a test look at the moment between request and load. The
 * remaining tests cover focus, screen orientation and the texture offsets of ScrollShaderAnimator.
 * State passes from the game to the wallpaper through the file in the scratch folder, which is
 * written in one step so that a reader does not see half of it.
 */
#include <gtest/gtest.h>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/live_wallpaper_starter.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/platform/platform_info.hpp"
#include "game/collection/live_wallpaper/live_wallpaper_templates.hpp"
#include "game/collection/live_wallpaper/scroll_shader_animator.hpp"
#include "game/collection/live_wallpaper/wallpaper_manager.hpp"
#include "game/collection/wallpapers/wallpaper_service.hpp"
#include "game/frame/controls/shader_hash.hpp"
#include "tests/support/headless_world.hpp"

namespace live_wallpaper {
namespace {

// Two chapters of seven levels, with pictures live-wallpaper/1 and live-wallpaper/2. Chapter 0 is
// the welcome wallpaper from the config, and anything above 2 is outside the catalogue.
configs::LevelConfig TwoChapters() {
    std::vector<configs::ChapterSettings> chapters;
    for (int chapter = 1; chapter <= 2; ++chapter)
        chapters.emplace_back("Chapter " + std::to_string(chapter),
                              configs::ChapterAssets{"", "live-wallpaper/" + std::to_string(chapter), "", "", ""},
                              std::vector<configs::LevelSettings>(7, configs::LevelSettings("", 3, 10, "", "")));
    return configs::LevelConfig(std::move(chapters));
}

// The live-wallpaper scene over small pictures, its settings file in a scratch folder.
class WallpaperManagerTest : public ::testing::Test {
protected:
    WallpaperManagerTest() {
        // The templates have to be known to the loader before Start, since the manager loads its
        // views through it.
        RegisterLiveWallpaperTemplates(loader, Art());
        camera = &root->CreateChild("WallpaperCamera")->AddComponent<engine::scene::Camera>();
    }
    // Disposes while the manager, lifecycle and scene still exist. Left to the members' own
    // destruction, the manager would go first, being declared last, and its subscriptions would
    // outlive it.
    ~WallpaperManagerTest() override { disposer.Dispose(); }

    // Separate from the constructor so that a test can write a chapter first and have the manager
    // find it on its first tick.
    void Start() {
        manager = std::make_unique<WallpaperManager>(WallpaperManager::Scene{*camera, *root, screen}, levels, config, service,
                                                     loader, lifecycle, disposer);
        manager->Initialize();
    }
    // One frame of the scene: the manager reads the file, then loads finish.
    void Frame() {
        // Tick comes first so that a chapter found in the file can be requested and finish loading
        // within the same frame.
        manager->Tick();
        loader.Update();
    }
    void WriteChapter(const char* text) {
        engine::platform::WriteFileAtomically(folder / wallpapers::WallpaperSettingsFile::KFileName, text);
    }
    // Goes by the name prefix, which leaves out the camera node under the same root, and skips
    // views that are destroyed but still in the list of children.
    int WallpapersShown() const {
        int count = 0;
        for (const auto& child : root->Children())
            if (child->Name().starts_with("LiveWallpaperView_") && !child->IsDestroyed()) ++count;
        return count;
    }

    static engine::assets::ArtKit& Art() {
        // Built once and shared by the tests. The pictures have the shape of the 1080 by 1920
        // screen at a twentieth of its size.
        static engine::assets::ArtKit kit({.pictureSize = {54, 96}});
        return kit;
    }

    std::filesystem::path folder = test_support::ScratchFolder("live-wallpaper",
                                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::platform::PlatformInfo platform{engine::platform::RuntimePlatform::Android, false};
    engine::platform::RecordingLiveWallpaperStarter starter;
    engine::platform::FileDeviceWallpaper deviceWallpaper{folder};
    engine::platform::FolderPhotoGallery gallery{folder / "gallery"};
    wallpapers::WallpaperService service{
        true, platform, wallpapers::WallpaperSettingsFile(folder), {starter, deviceWallpaper, gallery}};
    configs::LevelConfig levels = TwoChapters();
    wallpapers::WallpaperConfig config = wallpapers::WallpaperConfig::Parse(
        R"({"welcomeWallpaper": "live-wallpaper/0", "welcomeWallpaperBg": "", "welcomeWallpaperPreview": ""})");
    engine::assets::AssetLoader loader;
    engine::platform::AppLifecycle lifecycle;
    lifetime::Disposer disposer;
    engine::scene::Screen screen{1080, 1920};
    std::shared_ptr<engine::scene::Node> root = engine::scene::Node::Create("Wallpaper");
    engine::scene::Camera* camera = nullptr;
    std::unique_ptr<WallpaperManager> manager;
};

TEST_F(WallpaperManagerTest, AFreshDeviceShowsTheWelcomeWallpaper) {
    Start();
    Frame();
    EXPECT_EQ(manager->ShownChapter(), 0);
    EXPECT_NE(root->Find("LiveWallpaperView_0"), nullptr);
}

TEST_F(WallpaperManagerTest, AChapterWrittenByTheGameShowsOnceItHasLoadedAndReplacesTheOldOne) {
    WriteChapter("1\n");
    Start();
    Frame();
    ASSERT_EQ(manager->ShownChapter(), 1);

    WriteChapter("2\n");
    // Only the tick, without the loader's update, so chapter 2 is requested but not loaded.
    manager->Tick();
    EXPECT_EQ(manager->ShownChapter(), 1) << "the old one stays until the new one has loaded";
    EXPECT_NE(root->Find("LiveWallpaperView_1"), nullptr);
    loader.Update();
    EXPECT_EQ(manager->ShownChapter(), 2);
    EXPECT_EQ(WallpapersShown(), 1);
    EXPECT_NE(root->Find("LiveWallpaperView_2"), nullptr);
}

TEST_F(WallpaperManagerTest, TheNewestChapterWinsWhenLoadsOverlap) {
    WriteChapter("1\n");
    Start();
    Frame();
    WriteChapter("2\n");
    manager->Tick();
    // Chapter 2 is still loading when chapter 1 is asked for again. The two updates below give
    // both loads time to finish, and a late chapter 2 must neither replace the newer choice nor
    // leave a second view behind.
    WriteChapter("1\n");
    manager->Tick();
    loader.Update();
    loader.Update();
    EXPECT_EQ(manager->ShownChapter(), 1);
    EXPECT_EQ(WallpapersShown(), 1);
}

TEST_F(WallpaperManagerTest, AChapterTheGameDoesNotHaveOrAnUnreadableFileNeverBreaksTheWallpaper) {
    WriteChapter("7\n");
    Start();
    Frame();
    EXPECT_EQ(manager->ShownChapter(), 0) << "a chapter outside the catalogue shows the welcome wallpaper";
    WriteChapter("2\n");
    Frame();
    // Text that is not a plain chapter number keeps the last wallpaper. This differs from 7 above,
    // a valid number without a chapter, which falls back to the welcome wallpaper: -3 leaves
    // chapter 2 showing instead of 0.
    for (const char* torn : {"", "2x", "-3"}) {
        WriteChapter(torn);
        Frame();
        EXPECT_EQ(manager->ShownChapter(), 2) << '"' << torn << '"';
    }
    EXPECT_EQ(WallpapersShown(), 1);
}

TEST_F(WallpaperManagerTest, TheCameraDrawsOnlyWhileTheProgramHasTheFocus) {
    Start();
    EXPECT_TRUE(camera->enabled);
    lifecycle.SetFocused(false);
    EXPECT_FALSE(camera->enabled);
    lifecycle.SetFocused(true);
    EXPECT_TRUE(camera->enabled);
}

TEST_F(WallpaperManagerTest, EveryTurnOfTheScreenIsLoggedOnceTheFirstWayUpIncluded) {
    // Has to exist before Start, or the line for the first orientation could be missed.
    engine::platform::LogCapture capture;
    auto orientationLines = [&capture] {
        std::vector<std::string> lines;
        for (const auto& line : capture.Lines())
            if (line.text.starts_with("Orientation: ")) lines.push_back(line.text);
        return lines;
    };
    Start();
    Frame();
    // Only a change of orientation writes a line: the repeated frame and the step to 1600 by 1000,
    // still landscape, add none. A square of 1000 by 1000 counts as portrait, which gives the
    // third line.
    screen.Resize(1920, 1080);
    Frame();
    Frame();
    screen.Resize(1600, 1000);
    Frame();
    screen.Resize(1000, 1000);
    Frame();
    EXPECT_EQ(orientationLines(),
              (std::vector<std::string>{"Orientation: Portrait", "Orientation: Landscape", "Orientation: Portrait"}));
}

TEST(ScrollShaderAnimatorTest, OffsetsWrapWithinMinusOneAndOne) {
    // The range includes -1 but not 1. Values outside it move by whole steps of 2: 1.25 becomes
    // -0.75, 3.25 loses 4 and becomes -0.75, and -1.5 becomes 0.5.
    const std::pair<float, float> cases[] = {{0, 0},    {0.5f, 0.5f},  {1, -1},       {1.25f, -0.75f},
                                             {-1, -1},  {-1.5f, 0.5f}, {3.25f, -0.75f}, {-0.25f, -0.25f}};
    for (const auto& [value, wrapped] : cases) EXPECT_FLOAT_EQ(ScrollShaderAnimator::Wrap(value), wrapped) << value;
}

TEST(ScrollShaderAnimatorTest, ASpeedOfSixtyMovesOneTextureASecondOnTheImagesOwnMaterial) {
    auto node = engine::scene::Node::Create("drift");
    auto shared = std::make_shared<engine::scene::Material>("shared");
    auto& image = node->AddComponent<engine::ui::Image>();
    image.material = shared;
    auto& animator = node->AddComponent<ScrollShaderAnimator>(image, 60.0f, 30.0f);
    // The animator gives the image a material of its own, so that scrolling one image does not
    // move others drawn with the shared material.
    EXPECT_NE(image.material, shared);
    // Four steps of 0.25 make one second. Speed 60 moves x by 1, which wraps to -1, and speed 30
    // moves y by 0.5, so a speed is counted in textures per minute.
    for (int i = 0; i < 4; ++i) animator.Update(0, 0.25f);
    EXPECT_NEAR(animator.Offset().x, -1, 1e-5) << "one unit on from 0 continues from -1";
    EXPECT_NEAR(animator.Offset().y, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(image.material->GetFloat(controls::ShaderHash::OffsetY), animator.Offset().y);
    EXPECT_FALSE(shared->HasFloat(controls::ShaderHash::OffsetX));
}

}  // namespace
}  // namespace live_wallpaper
