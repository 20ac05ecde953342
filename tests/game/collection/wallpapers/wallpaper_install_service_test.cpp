/*
 * Runs the install service against hand-driven fakes of the device, gallery, loader and frame
 * loop. On Android and desktop a live wallpaper is started at once, whereas a picture is loaded,
 * handed to the device a frame later and then reported. On iPhone both kinds go to the photo
 * gallery, and the result waits for a callback that the test fires itself. Tests step time with
 * Frames and then look at messages, analytics, popups and the holders of the busy indicator, which
 * must be back at zero however an install ends.
 */
#include "game/collection/wallpapers/wallpaper_install_service.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_loader.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/platform/platform_info.hpp"
#include "game/collection/wallpapers/wallpaper_service.hpp"
#include "game/frame/busy/activity_indicator_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/message/generic_message_model.hpp"
#include "tests/support/headless_world.hpp"

namespace wallpapers {
namespace {

using engine::platform::GalleryPermission;
using engine::platform::RuntimePlatform;

// Counts the attempts separately from their result, so a test can tell a start that failed from
// one that was never tried.
class Starter final : public engine::platform::ILiveWallpaperStarter {
public:
    bool Start() override {
        ++starts;
        return works;
    }
    bool works = true;
    int starts = 0;
};

class DeviceWallpaper final : public engine::platform::IDeviceWallpaper {
public:
    bool SetWallpaper(std::span<const uint8_t> png) override {
        // The span only views the caller's bytes, so they are copied to be readable after the
        // call. A refused picture is recorded too.
        pictures.emplace_back(png.begin(), png.end());
        return takes;
    }
    bool takes = true;
    std::vector<std::vector<uint8_t>> pictures;
};

// Answers each save when the test says so.
class Gallery final : public engine::platform::IPhotoGallery {
public:
    GalleryPermission CheckWritePermission() override { return permission; }
    void SaveImage(std::vector<uint8_t>, const std::string&, const std::string& fileName,
                   SaveCallback done) override {
        saved.push_back(fileName);
        // Keeping the callback instead of calling it leaves the install open, which lets a test
        // look at the state between the save and its answer.
        answers.push_back(std::move(done));
    }
    void OpenAppSettings() override {}
    // Takes the whole list out before calling, so a save begun inside the callback lands in a
    // fresh list. At least one save must be pending, because front on an empty vector is
    // undefined. Only the first callback runs and the others are dropped.
    void Answer(bool success) { std::exchange(answers, {}).front()(success, success ? "photo.png" : ""); }

    GalleryPermission permission = GalleryPermission::Granted;
    std::vector<std::string> saved;
    std::vector<SaveCallback> answers;
};

// Records installs alone, as chapter and level index pairs in the order they were reported.
class Analytics final : public analytics::IAnalyticsService {
public:
    void LogLevelStart(int) override {}
    void LogAWatched(ads::AdPlacement) override {}
    void LogWallpaperInstalled(int chapter, int levelIndex) override { installed.emplace_back(chapter, levelIndex); }
    std::vector<std::pair<int, int>> installed;
};

// Full pictures are small bitmaps named "wallpaper/<chapter>/<level index>";
// chapter 9 has none.
class Pictures final : public IWallpaperSpriteService {
public:
    explicit Pictures(engine::assets::AssetLoader& loader) : _loader(loader) {}
    const engine::assets::AssetReference& GetPreviewSprite(WallpaperItemData) const override { return _none; }
    // The id is built from the key, so (1, 3) loads "wallpaper/1/3". The provider in InstallWorld
    // gives the sprite that same id as its name, and the gallery file name is later derived from
    // it.
    engine::assets::AsyncLoadHandle<engine::gfx::Sprite> GetSpriteWallpaper(WallpaperItemData data) const override {
        return _loader.LoadAsync<engine::gfx::Sprite>(engine::assets::AssetReference(
            "wallpaper/" + std::to_string(data.Chapter) + "/" + std::to_string(data.LevelIndex)));
    }
    const engine::assets::AssetReference& GetSimpleWallpaperPreviewSprite(int) const override { return _none; }
    const engine::assets::AssetReference& GetLiveWallpaperPreviewSprite(int) const override { return _none; }
    std::string GetWallpaperName(WallpaperItemData) const override { return {}; }
    std::string GetSimpleWallpaperName(int) const override { return {}; }
    std::string GetLiveWallpaperName(int) const override { return {}; }

private:
    engine::assets::AssetLoader& _loader;
    // The preview getters return a reference, so the empty asset they hand out has to live as long
    // as this object.
    engine::assets::AssetReference _none;
};

// One complete game around the service, with a scratch folder named after the running test.
// Members are built in the order they are declared, so whatever the service is handed stands above
// it, and the folder and platform come before the device service that uses them. The subscriptions
// capture this, so a world must stay where it was built.
struct InstallWorld {
    explicit InstallWorld(RuntimePlatform onPlatform)
        : folder(test_support::ScratchFolder("wallpaper-install",
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          platform(onPlatform, false) {
        loader.RegisterProvider<engine::gfx::Sprite>(
            "wallpaper/", [](const std::string& id) -> std::optional<engine::gfx::Sprite> {
                // An empty result is how a load fails here, which gives the tests a picture that
                // never arrives.
                if (id.starts_with("wallpaper/9/")) return std::nullopt;
                return engine::gfx::Sprite::FromBitmap(std::make_shared<engine::gfx::Bitmap>(4, 8, 0xFF336699), id);
            });
        disposer.Add(messageModel.ShowMessageCommand().Subscribe(
            [this](const message::GenericMessageVto& vto) { messages.emplace_back(vto.Title, vto.Message); }));
        disposer.Add(permission.OpenPermissionPopup().Subscribe([this](engine::rx::Unit) { ++permissionPopups; }));
        // Counts only the times the indicator goes up. A test can thus prove it was never shown,
        // even if it is down again by the time it looks.
        disposer.Add(busy.ShowCommand().Subscribe([this](bool shown) { busyShown += shown ? 1 : 0; }));
    }

    // Loads are finished before scheduled work runs, as the tests count on: a picture needs one
    // frame to arrive and a second one to be handed to the device. Swapping the two calls could
    // shift those counts.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(1.0 / 60);
            loader.Update();
            scheduler.RunUpdate();
        }
    }
    int Chapter() { return device.LiveWallpaperChapter(); }

    std::filesystem::path folder;
    engine::platform::PlatformInfo platform;
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    engine::assets::AssetLoader loader;
    lifetime::Disposer disposer;
    Starter starter;
    DeviceWallpaper deviceWallpaper;
    Gallery gallery;
    WallpaperService device{false, platform, WallpaperSettingsFile(folder), {starter, deviceWallpaper, gallery}};
    Pictures pictures{loader};
    busy::ActivityIndicatorModel busy;
    message::GenericMessageModel messageModel{disposer};
    Analytics analytics;
    WallpaperPermissionModel permission;
    WallpaperInstallService service{{device, pictures, gallery, platform, busy, messageModel, analytics, permission,
                                     scheduler, disposer}};
    std::vector<std::pair<std::string, std::string>> messages;
    int permissionPopups = 0;
    int busyShown = 0;
};

const std::pair<std::string, std::string> KInstalled{"Success!", "Wallpaper was installed"};
const std::pair<std::string, std::string> KSaved{"Success!", "Wallpaper was saved to Photos"};

TEST(WallpaperInstallServiceTest, OnAndroidALiveWallpaperBecomesTheLiveWallpaperWithoutAWord) {
    for (const WallpaperItemData live : {WallpaperItemData{2, -1}, WallpaperItemData{0, -1}}) {
        InstallWorld world(RuntimePlatform::Android);
        // A new world already reports chapter 0, so the welcome case starts from 3. Otherwise the
        // check below would pass even if Install changed nothing.
        if (live.Chapter == 0) world.device.SetLiveWallpaperChapter(3);
        world.service.Install(live);
        EXPECT_EQ(world.Chapter(), live.Chapter);
        EXPECT_EQ(world.starter.starts, 1);
        EXPECT_EQ(world.analytics.installed, (std::vector<std::pair<int, int>>{{live.Chapter, -1}}));
        EXPECT_EQ(world.busyShown, 0);
        world.Frames(3);
        EXPECT_TRUE(world.messages.empty());
        EXPECT_FALSE(world.service.Installing().Value());
    }
}

TEST(WallpaperInstallServiceTest, OnAndroidALiveWallpaperThatCannotStartLogsNoInstall) {
    // Desktop takes the same path as Android here, so the starter is asked on it too.
    InstallWorld world(RuntimePlatform::Desktop);
    world.starter.works = false;
    // The start is tried once and its failure stays silent: neither an install nor a message may
    // follow.
    world.service.Install({1, -1});
    EXPECT_EQ(world.starter.starts, 1);
    EXPECT_TRUE(world.analytics.installed.empty());
    EXPECT_TRUE(world.messages.empty());
}

TEST(WallpaperInstallServiceTest, OnAndroidAPictureIsInstalledAFrameAfterItLoadedAndOnlyThenReported) {
    struct Case {
        RuntimePlatform platform;
        bool deviceTakesIt;
    };
    // Desktop repeats the Android case, and the last entry has the device refuse the picture. The
    // refusal must still release the indicator and end the install, but report nothing.
    for (const Case c : {Case{RuntimePlatform::Android, true}, Case{RuntimePlatform::Desktop, true},
                         Case{RuntimePlatform::Android, false}}) {
        SCOPED_TRACE(c.deviceTakesIt);
        InstallWorld world(c.platform);
        world.deviceWallpaper.takes = c.deviceTakesIt;
        world.service.Install({1, 3});
        // The install counts as running from the tap itself, before any frame has passed. This is
        // what lets later taps be turned away.
        EXPECT_TRUE(world.service.Installing().Value());
        EXPECT_TRUE(world.busy.ShowCommand().Value());
        EXPECT_EQ(world.busy.Type(), busy::ActivityIndicatorType::Installing);
        world.Frames(1);  // the picture arrives
        EXPECT_TRUE(world.deviceWallpaper.pictures.empty()) << "handed over a frame later";
        EXPECT_TRUE(world.analytics.installed.empty()) << "nothing is reported before the device answered";
        world.Frames(1);
        EXPECT_EQ(world.deviceWallpaper.pictures.size(), 1U);
        EXPECT_FALSE(world.busy.ShowCommand().Value());
        EXPECT_EQ(world.busy.Holders(), 0);
        EXPECT_FALSE(world.service.Installing().Value());
        // The message list is empty exactly when the device refused, and the analytics count below
        // follows the same rule.
        EXPECT_EQ(world.messages.empty(), !c.deviceTakesIt);
        if (c.deviceTakesIt) {
            EXPECT_EQ(world.messages.front(), KInstalled);
        }
        EXPECT_EQ(world.analytics.installed.size(), c.deviceTakesIt ? 1U : 0U);
        EXPECT_EQ(world.Chapter(), 0) << "the live wallpaper is left alone";
    }
}

TEST(WallpaperInstallServiceTest, ASecondTapWhileInstallingIsIgnoredAndTheBusyIndicatorHeldOnce) {
    for (const auto platform : {RuntimePlatform::Android, RuntimePlatform::IPhone}) {
        InstallWorld world(platform);
        world.service.Install({1, 3});
        // Neither the repeated tap nor the one on another picture may take a second hold on the
        // indicator, since one finished install releases only one.
        world.service.Install({1, 3});
        world.service.Install({1, 4});
        EXPECT_EQ(world.busy.Holders(), 1);
        world.Frames(2);
        // On iPhone the two frames only get as far as the save, so the install stays open until
        // the gallery answers. One pending answer also shows that the extra taps started no save.
        if (platform == RuntimePlatform::IPhone) {
            ASSERT_EQ(world.gallery.answers.size(), 1U);
            world.gallery.Answer(true);
        }
        EXPECT_EQ(world.busy.Holders(), 0);
        EXPECT_EQ(world.messages.size(), 1U);
        // Only (1, 3) appears, so the tap on (1, 4) was dropped and not queued for later.
        EXPECT_EQ(world.analytics.installed, (std::vector<std::pair<int, int>>{{1, 3}}));
        world.service.Install({1, 4});
        EXPECT_TRUE(world.service.Installing().Value()) << "a tap after the install is taken";
    }
}

TEST(WallpaperInstallServiceTest, APictureThatCannotLoadEndsTheInstallWithoutSuccess) {
    InstallWorld world(RuntimePlatform::Android);
    world.service.Install({9, 0});
    // One frame more than a successful install needs, so a late message or a stuck indicator would
    // show up.
    world.Frames(3);
    EXPECT_EQ(world.busy.Holders(), 0);
    EXPECT_FALSE(world.service.Installing().Value());
    EXPECT_TRUE(world.messages.empty());
    EXPECT_TRUE(world.analytics.installed.empty());
}

TEST(WallpaperInstallServiceTest, OnIosEveryWallpaperIsSavedToPhotosAndReportedOnlyWhenTheGallerySaysSo) {
    // The second key is a live wallpaper. On iPhone it has to take the picture path too, which is
    // why the starter count and the live chapter are expected to stay at zero.
    for (const WallpaperItemData wallpaper : {WallpaperItemData{1, 3}, WallpaperItemData{2, -1}}) {
        // Ask must not stop the save: only Denied does, as the next test shows.
        for (const auto permission : {GalleryPermission::Granted, GalleryPermission::Ask}) {
            InstallWorld world(RuntimePlatform::IPhone);
            world.gallery.permission = permission;
            world.service.Install(wallpaper);
            world.Frames(2);
            ASSERT_EQ(world.gallery.saved.size(), 1U);
            // The name comes from the loaded sprite, so for (1, 3) "wallpaper/1/3" becomes
            // "wallpaper_1_3.png".
            EXPECT_EQ(world.gallery.saved[0], WallpaperService::GalleryFileName(
                                                  "wallpaper/" + std::to_string(wallpaper.Chapter) + "/" +
                                                  std::to_string(wallpaper.LevelIndex)));
            EXPECT_TRUE(world.busy.ShowCommand().Value()) << "held until the gallery answers";
            EXPECT_TRUE(world.messages.empty());
            EXPECT_TRUE(world.analytics.installed.empty());
            world.gallery.Answer(true);
            EXPECT_EQ(world.busy.Holders(), 0);
            EXPECT_EQ(world.messages, std::vector{KSaved});
            EXPECT_EQ(world.analytics.installed.size(), 1U);
            EXPECT_EQ(world.starter.starts, 0);
            EXPECT_EQ(world.Chapter(), 0);
        }
    }
}

TEST(WallpaperInstallServiceTest, OnIosADeniedPermissionOpensItsPopupInsteadOfSaving) {
    InstallWorld world(RuntimePlatform::IPhone);
    world.gallery.permission = GalleryPermission::Denied;
    world.service.Install({1, 3});
    world.Frames(3);
    EXPECT_EQ(world.permissionPopups, 1);
    EXPECT_TRUE(world.gallery.saved.empty());
    // The denial is noticed before the indicator goes up, so nothing flashes on screen behind the
    // popup.
    EXPECT_EQ(world.busyShown, 0);
    EXPECT_TRUE(world.messages.empty());
    EXPECT_TRUE(world.analytics.installed.empty());
}

TEST(WallpaperInstallServiceTest, OnIosAFailedSaveIsLoggedShowsNoSuccessAndAsksAgainWhenNowDenied) {
    for (const auto afterwards : {GalleryPermission::Granted, GalleryPermission::Denied}) {
        InstallWorld world(RuntimePlatform::IPhone);
        world.service.Install({1, 3});
        world.Frames(2);
        // Changed between the save and its answer, as when the player refuses in the system's own
        // prompt. The service has to look at the permission again after a failure: the value from
        // before the save would still say Granted and no popup would open.
        world.gallery.permission = afterwards;
        world.gallery.Answer(false);
        EXPECT_EQ(world.busy.Holders(), 0);
        EXPECT_FALSE(world.service.Installing().Value());
        EXPECT_TRUE(world.messages.empty());
        EXPECT_TRUE(world.analytics.installed.empty());
        EXPECT_EQ(world.permissionPopups, afterwards == GalleryPermission::Denied ? 1 : 0);
    }
}

TEST(WallpaperInstallServiceTest, AGalleryAnswerAfterTheGameEndedFindsNothing) {
    auto world = std::make_unique<InstallWorld>(RuntimePlatform::IPhone);
    world->service.Install({1, 3});
    world->Frames(2);
    // Taken out of the gallery so that it can be called directly, the way a platform may answer
    // long after the save was requested.
    auto answer = std::move(world->gallery.answers.front());
    // Ends the game's lifetime while the save is still pending. The world object itself stays
    // alive, so its lists can be read after the late answer, which reports success and must still
    // leave no trace.
    world->disposer.Dispose();
    answer(true, "photo.png");
    EXPECT_TRUE(world->messages.empty());
    EXPECT_TRUE(world->analytics.installed.empty());
}

}  // namespace
}  // namespace wallpapers
