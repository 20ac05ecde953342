/*
 * Tests the consent notice together with the start-up of the first scene. Start puts fakes for
 * preferences, links and scene loading into an application context, then opens a child context
 * whose installer decides where to go. Stored consent or live wallpaper mode leads straight to a
 * scene request; otherwise the notice appears and its accept button makes the request. Scene loads
 * finish only when a test calls CompleteLatest, so the steps between two loads can be checked.
 * Stored values have to be in place before Start.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/platform/recording_link_opener.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/consent/gdpr_installer.hpp"
#include "game/frame/consent/gdpr_model.hpp"
#include "game/frame/consent/gdpr_popup_view.hpp"
#include "game/frame/consent/i_live_wallpaper_mode.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace consent {
namespace {

using engine::di::Context;
using engine::scene::Node;
using scenes::SceneIndex;

class FakePlayerPrefs final : public engine::platform::IPlayerPrefs {
public:
    // The transparent comparator lets the lookups take a string_view key without building a string
    // first.
    std::map<std::string, int, std::less<>> ints;
    int saves = 0;
    // The value last flushed, if any.
    std::optional<int> saved;

    bool HasKey(std::string_view key) const override { return ints.contains(key); }
    int GetInt(std::string_view key, int defaultValue) const override {
        auto found = ints.find(key);
        return found == ints.end() ? defaultValue : found->second;
    }
    // Strings are not kept: SetString drops its value and a read returns the default.
    std::string GetString(std::string_view, std::string_view defaultValue) const override {
        return std::string(defaultValue);
    }
    void SetInt(std::string_view key, int value) override { ints[std::string(key)] = value; }
    void SetString(std::string_view, std::string_view) override {}
    void DeleteKey(std::string_view key) override { ints.erase(std::string(key)); }
    bool Save() override {
        ++saves;
        // Reads the consent value at the moment of the flush. A Save that came before the SetInt
        // would record the old value, or -100 if the key was absent, so a later check of saved
        // also proves the order of the two calls.
        saved = GetInt(GdprModel::KGdprConsentProvided, -100);
        return true;
    }
};

// Records each request; the test completes them.
class FakeSceneLoading final : public scenes::ISceneLoadingService {
public:
    std::vector<int> requests;
    std::vector<Callback> callbacks;

    const engine::rx::IReadOnlyReactiveProperty<int>& CurrentSceneIndex() const override { return _current; }
    void LoadScene(int sceneIndex, Callback callback) override {
        requests.push_back(sceneIndex);
        callbacks.push_back(std::move(callback));
    }
    void LoadPreviousScene(Callback) override {}
    void ResetToInitScene() override {}

    // Finishes the newest request. At least one LoadScene must have come before, since back()
    // needs a non-empty list. The scene index changes first, so the callback already sees the new
    // scene as current.
    void CompleteLatest() {
        _current.SetValue(requests.back());
        // The callback is moved out before it runs. It may call LoadScene, which appends to the
        // same vector and can reallocate it, and the function being executed must not sit inside
        // that storage. The emptied slot also keeps a repeated completion from running it again.
        if (auto callback = std::exchange(callbacks.back(), nullptr)) callback();
    }

private:
    engine::rx::ReactiveProperty<int> _current{0};
};

// The application context's consent and scene 0's start-up, over fakes.
class ConsentTest : public ::testing::Test {
protected:
    // Builds everything in the order the code needs: bindings, application start, then the child
    // that holds the start-up scene. The decision about the notice is made during this call, so
    // the tests can check its result right after it.
    void Start(bool liveWallpaper) {
        app->BindInstance(prefs).As<engine::platform::IPlayerPrefs>();
        app->BindInstance(links).As<engine::platform::LinkOpener>();
        app->BindInstance(std::make_shared<lifetime::Disposer>()).As<lifetime::IDisposer>();
        app->BindInstance(test_support::SharedArtKit()).AsSelf();
        app->BindInstance(sceneLoading).As<scenes::ISceneLoadingService>();
        app->BindInstance(std::make_shared<LiveWallpaperMode>(liveWallpaper)).As<ILiveWallpaperMode>();
        app->BindInstance(loop).AsSelf();
        views::BindViewTemplate<GdprPopupView>(*app, viewsRoot);
        app->Install(GdprInstaller{});
        app->Start();
        initScene = app->CreateChild();
        initScene->Install(InitSceneInstaller{camera});
        initScene->Start();
    }
    ~ConsentTest() override { app->End(); }

    bool PopupShown() const {
        auto* view = viewsRoot->Find("GdprPopupView");
        return view && view->ActiveSelf();
    }
    // Resolves the view from the context, so it also works while the notice is hidden, as after
    // accepting.
    GdprPopupView& View() { return *app->Resolve<GdprPopupView>(); }

    // A point of the notice over a link, or outside every link.
    std::optional<engine::gfx::Vec2> PointOnText(bool onLink) {
        auto& text = *View().Text();
        const auto rect = text.GetNode().GetComponent<engine::scene::RectTransform>()->ScreenRect();
        // Probes a grid with steps of 4, starting 1 inside the edges, and returns the first point
        // whose link state matches. A link smaller than a step can fall between the points; the
        // result is then empty, which is why callers assert on it.
        for (float y = rect.y + 1; y < rect.y + rect.height; y += 4) {
            for (float x = rect.x + 1; x < rect.x + rect.width; x += 4) {
                if (text.LinkAt({x, y}).has_value() == onLink) return engine::gfx::Vec2{x, y};
            }
        }
        return std::nullopt;
    }
    // Press and release at the same point, not marked as dragged, so the button takes it as a
    // click.
    void Tap(engine::gfx::Vec2 point) {
        engine::ui::PointerEvent event{.position = point, .delta = {}, .pressPosition = point, .dragged = false};
        View().TextButton()->HandlePointerDown(event);
        View().TextButton()->HandlePointerUp(event);
    }

    std::shared_ptr<FakePlayerPrefs> prefs = std::make_shared<FakePlayerPrefs>();
    std::shared_ptr<engine::platform::RecordingLinkOpener> links =
        std::make_shared<engine::platform::RecordingLinkOpener>();
    std::shared_ptr<FakeSceneLoading> sceneLoading = std::make_shared<FakeSceneLoading>();
    std::shared_ptr<engine::loop::FrameLoop> loop = std::make_shared<engine::loop::FrameLoop>();
    std::shared_ptr<Node> viewsRoot = Node::Create("Views");
    std::shared_ptr<Node> camera = Node::Create("InitCamera");
    std::shared_ptr<Context> app = Context::CreateRoot();
    std::shared_ptr<Context> initScene;
};

struct StoredConsent {
    // Empty means that the key is not written at all, which is a different case from a stored 0.
    std::optional<int> value;
    bool given;
};

class StoredConsentTest : public ConsentTest, public ::testing::WithParamInterface<StoredConsent> {};

TEST_P(StoredConsentTest, OnlyAStoredValueAboveZeroSkipsTheNotice) {
    // Written straight into the map, without a Save, and before Start, because the start-up reads
    // it.
    if (GetParam().value) prefs->ints[std::string(GdprModel::KGdprConsentProvided)] = *GetParam().value;
    Start(false);
    EXPECT_EQ(app->Resolve<IGdprModel>()->GdprConsentProvided(), GetParam().given);
    EXPECT_EQ(PopupShown(), !GetParam().given);
    EXPECT_EQ(sceneLoading->requests, GetParam().given ? std::vector<int>{SceneIndex::GAMECONTEXT} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Values, StoredConsentTest,
                         ::testing::Values(StoredConsent{std::nullopt, false}, StoredConsent{0, false},
                                           StoredConsent{-1, false}, StoredConsent{1, true},
                                           StoredConsent{7, true}));

TEST_F(ConsentTest, AcceptingStoresAndFlushesConsentThenLoadsTheGameOnce) {
    Start(false);
    ASSERT_TRUE(PopupShown());
    // Set to a value that differs from the expected 60, so the check after the click shows that
    // accepting changed the rate.
    loop->SetTargetFrameRate(25);

    popups::testing::Click(*View().AcceptButton());
    EXPECT_EQ(prefs->saved, 1);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(loop->TargetFrameRate(), 60);
    EXPECT_EQ(sceneLoading->requests, (std::vector<int>{SceneIndex::GAMECONTEXT}));

    popups::testing::Click(*View().AcceptButton());  // the action ran already
    EXPECT_EQ(sceneLoading->requests.size(), 1u);

    // The loads form a chain: finishing the game context requests the welcome scene, and the
    // start-up camera lives until that second load is done. Destroying it after the first one
    // would fail the check between the two completions.
    sceneLoading->CompleteLatest();
    EXPECT_EQ(sceneLoading->requests, (std::vector<int>{SceneIndex::GAMECONTEXT, SceneIndex::WELCOME}));
    EXPECT_FALSE(camera->IsDestroyed());
    sceneLoading->CompleteLatest();
    EXPECT_TRUE(camera->IsDestroyed());
}

// No consent is stored here, so the wallpaper flag alone suppresses the notice. This route needs a
// single load, after which the camera goes at once, and it runs at 30 frames per second and not
// 60.
TEST_F(ConsentTest, TheLiveWallpaperNeverAsksForConsent) {
    Start(true);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(loop->TargetFrameRate(), 30);
    EXPECT_EQ(sceneLoading->requests, (std::vector<int>{SceneIndex::WALLPAPER}));
    sceneLoading->CompleteLatest();
    EXPECT_TRUE(camera->IsDestroyed());
}

TEST_F(ConsentTest, ATapOnALinkOpensItAndLeavesTheNoticeUpWhileATapBesideLinksDoesNothing) {
    Start(false);
    auto beside = PointOnText(false);
    // Fatal, because the point is dereferenced next. The tap beside the links comes first, so the
    // one opened link below can only come from the second tap.
    ASSERT_TRUE(beside);
    Tap(*beside);
    EXPECT_TRUE(links->Opened().empty());

    auto onLink = PointOnText(true);
    ASSERT_TRUE(onLink);
    Tap(*onLink);
    ASSERT_EQ(links->Opened().size(), 1u);
    // A search for the prefix limited to position 0: the result is 0 if the address begins with it
    // and npos otherwise.
    EXPECT_EQ(links->Opened()[0].rfind("https://", 0), 0u);
    EXPECT_TRUE(PopupShown());
}

// The first two addresses are refused for their scheme. The third has an accepted scheme but
// contains a space, so the scheme is not the sole condition.
TEST_F(ConsentTest, ALinkWithAnUnsafeSchemeIsNotOpened) {
    Start(false);
    for (const char* markup : {"<link=\"file:///etc/passwd\">local file</link>",
                               "<link=\"javascript:run()\">script</link>",
                               "<link=\"https://x.example/a b\">two words</link>"}) {
        View().Text()->SetText(markup);
        auto onLink = PointOnText(true);
        // Shows that the text really has a link at the tapped point. Without this, an empty list
        // of opened links could just mean that the tap missed.
        ASSERT_TRUE(onLink) << markup;
        Tap(*onLink);
    }
    EXPECT_TRUE(links->Opened().empty());
}

}  // namespace
}  // namespace consent
