/*
 * Checks how cameras and canvases are fitted to the window: both gain height on screens taller
 * than 9:16, and a popup's content also gives way to the safe area. Every test first creates a
 * Screen, which the fixers read as the main screen, and then builds nodes that carry a component
 * and its fixer. Resizing that screen and calling Update plays the next frame. FittedScene serves
 * the plain fixers, and a fixture with one content child serves the safe area fixer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_scaler.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/screen.hpp"
#include "game/frame/screen/aspect_ratio_helper.hpp"
#include "game/frame/screen/camera_aspect_ratio_fixer.hpp"
#include "game/frame/screen/canvas_scale_fixer.hpp"
#include "game/frame/screen/safe_area_helper.hpp"
#include "game/frame/screen/safe_area_ui_fixer.hpp"

using engine::gfx::Vec2;
using engine::scene::Node;
using engine::scene::Screen;

namespace {

struct Window {
    const char* name;
    int width;
    int height;
    // Height over width, divided by 1920/1080 and held at 1 or more: 2400/1080 gives 2.2222 /
    // 1.7778 = 1.25, while 2048/1536 gives 0.75 and counts as 1.
    float heightFactor;  // what the fitted height grows by
};

// Phones taller than 9:16 gain height; 9:16 itself, tablets and landscape windows keep the authored size.
constexpr Window KWindows[] = {
    {"9:16 phone", 1080, 1920, 1.0f}, {"tall phone", 1080, 2400, 1.25f}, {"taller phone", 1170, 2532, 1.2173077f},
    {"tablet", 1536, 2048, 1.0f},     {"landscape", 1920, 1080, 1.0f},
};

// A camera and a canvas fitted to the main screen, which is the test's own.
struct FittedScene {
    // The authored size and resolution are set before each fixer is added, because adding it
    // already fits the component, with these values as the base.
    FittedScene() {
        camera = &cameraNode->AddComponent<engine::scene::Camera>();
        camera->orthographicSize = 5;
        cameraFixer = &cameraNode->AddComponent<screen::CameraAspectRatioFixer>();
        scaler = &canvasNode->AddComponent<engine::scene::CanvasScaler>();
        scaler->referenceResolution = {1080, 1920};
        canvasFixer = &canvasNode->AddComponent<screen::CanvasScaleFixer>();
    }
    void Frame() {
        cameraFixer->Update(0, 0);
        canvasFixer->Update(0, 0);
    }

    std::shared_ptr<Node> cameraNode = Node::Create("GameplayCamera");
    std::shared_ptr<Node> canvasNode = Node::Create("HudCanvas");
    engine::scene::Camera* camera;
    engine::scene::CanvasScaler* scaler;
    screen::CameraAspectRatioFixer* cameraFixer;
    screen::CanvasScaleFixer* canvasFixer;
};

TEST(ScreenFittingTest, CameraAndCanvasShowMoreHeightOnlyOnScreensTallerThanNineBySixteen) {
    for (const Window& window : KWindows) {
        Screen screen(window.width, window.height);
        FittedScene scene;  // fitted as it starts
        EXPECT_NEAR(scene.camera->orthographicSize, 5 * window.heightFactor, 1e-4) << window.name;
        EXPECT_EQ(scene.scaler->referenceResolution.x, 1080) << window.name;
        EXPECT_NEAR(scene.scaler->referenceResolution.y, 1920 * window.heightFactor, 1e-2) << window.name;
        // A second pass over an unchanged screen must not apply the factor again: on the tall
        // phone 6.25 would become 7.8125.
        scene.Frame();
        EXPECT_NEAR(scene.camera->orthographicSize, 5 * window.heightFactor, 1e-4) << window.name;
    }
}

TEST(ScreenFittingTest, RefitsAfterAResizeButNotForAShapeChangeBelowTheEpsilonNorAZeroHeightWindow) {
    Screen screen(1080, 1920);
    FittedScene scene;
    screen.Resize(1080, 2400);
    scene.Frame();
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 6.25f);

    screen.Resize(1084, 2400);  // factor 1.2454: less than 0.01 away
    scene.Frame();
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 6.25f);

    screen.Resize(1080, 0);  // minimised
    scene.Frame();
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 6.25f);
    EXPECT_FLOAT_EQ(scene.scaler->referenceResolution.y, 2400);
    // A zero height yields no factor at all. A factor of 1 would instead have pulled the camera
    // back to 5.
    EXPECT_FALSE(screen::AspectRatioHelper::HeightIncreaseFactor(screen).has_value());

    screen.Resize(1920, 1080);
    // The fit starts again from the authored 5 and 1920, not from the enlarged values, so a wide
    // window restores them exactly.
    scene.Frame();
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 5);
    EXPECT_EQ(scene.scaler->referenceResolution, (Vec2{1080, 1920}));
}

TEST(ScreenFittingTest, AFitterWithoutItsComponentNamesTheNode) {
    Screen screen(1080, 2400);
    auto lonely = Node::Create("PopupCanvas");
    // EXPECT_THROW would check only the type; the catch is needed to compare the message.
    try {
        lonely->AddComponent<screen::CanvasScaleFixer>();
        ADD_FAILURE() << "accepted a canvas without a scaler";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "No canvas scaler found on PopupCanvas");
    }
    auto cameraless = Node::Create("MainCamera");
    EXPECT_THROW(cameraless->AddComponent<screen::CameraAspectRatioFixer>(), std::logic_error);
}

// Holds a tall screen and a popup canvas. Tests set renderMode and useContent before they call
// Make, which reads both once.
class SafeAreaUIFixerTest : public ::testing::Test {
protected:
    screen::SafeAreaUIFixer& Make(screen::SafeAreaUIFixerSettings settings) {
        auto& rect = canvasNode->AddComponent<engine::scene::RectTransform>();
        rect.sizeDelta = {1080, 1920};
        canvasNode->AddComponent<engine::scene::Canvas>().renderMode = renderMode;
        canvasNode->AddComponent<engine::scene::CanvasScaler>().referenceResolution = {1080, 1920};
        content = &canvasNode->CreateChild("SafeArea")->AddComponent<engine::scene::RectTransform>();
        content->Stretch();
        // The margins of 20 left, 30 right and 5 top differ, so it shows which offsets the fixer
        // replaces and which it leaves.
        content->SetOffsetMin({20, 0});
        content->SetOffsetMax({-30, -5});
        if (settings.contentRectTransform == nullptr && useContent) settings.contentRectTransform = content;
        return canvasNode->AddComponent<screen::SafeAreaUIFixer>(settings);
    }

    // Declared before the node, so the main screen exists first and is destroyed last.
    Screen screen{1080, 2400};
    std::shared_ptr<Node> canvasNode = Node::Create("PopupCanvas");
    engine::scene::RenderMode renderMode = engine::scene::RenderMode::ScreenOverlay;
    bool useContent = true;
    engine::scene::RectTransform* content = nullptr;
};

// The reference height is still 1920 after the fixer is added and becomes 2400 with the first
// Update, unlike CanvasScaleFixer, which fits as it starts.
TEST_F(SafeAreaUIFixerTest, WithoutInsetsTheContentKeepsItsOffsetsAndNothingMovesAtStart) {
    auto& fixer = Make({});
    EXPECT_EQ(canvasNode->GetComponent<engine::scene::CanvasScaler>()->referenceResolution, (Vec2{1080, 1920}));
    fixer.Update(0, 0);
    EXPECT_FLOAT_EQ(canvasNode->GetComponent<engine::scene::CanvasScaler>()->referenceResolution.y, 2400);
    EXPECT_EQ(content->OffsetMin(), (Vec2{20, 0}));
    EXPECT_EQ(content->OffsetMax(), (Vec2{-30, -5}));
}

TEST_F(SafeAreaUIFixerTest, TheTestSafeAreaInsetsTopAndBottomAndKeepsTheAuthoredSides) {
    screen.SetTestSafeAreaEnabled(true);
    EXPECT_FLOAT_EQ(screen::SafeAreaHelper::TopSafeAreaHeight(screen), Screen::KTestNotchHeight);
    EXPECT_FLOAT_EQ(screen::SafeAreaHelper::BottomSafeAreaHeight(screen), Screen::KTestHomeBarHeight);
    EXPECT_TRUE(screen::SafeAreaHelper::VerticalSafeAreaIsPresent(screen));
    // The inset replaces the authored top offset of -5: the result is -100, not -105.
    auto& fixer = Make({});
    fixer.Update(0, 0);
    // Reference height 2400 over 2400 pixels: one canvas unit per pixel.
    EXPECT_EQ(content->OffsetMax(), (Vec2{-30, -100}));
    EXPECT_EQ(content->OffsetMin(), (Vec2{20, 60}));

    screen.Resize(540, 1200);  // the same shape at half the pixels: the notch now covers twice the canvas
    // The factor stays 1.25, so the changed pixel height must be enough to cause this refit: 2400
    // units over 1200 pixels turn a 100 pixel notch into 200 units.
    fixer.Update(0, 0);
    EXPECT_EQ(content->OffsetMax(), (Vec2{-30, -200}));
    EXPECT_EQ(content->OffsetMin(), (Vec2{20, 120}));

    screen.SetTestSafeAreaEnabled(false);
    fixer.Update(0, 0);
    // With the inset gone the top goes to 0, not back to the authored -5.
    EXPECT_EQ(content->OffsetMax(), (Vec2{-30, 0}));
    EXPECT_EQ(content->OffsetMin(), (Vec2{20, 0}));
}

TEST_F(SafeAreaUIFixerTest, EachEdgeIsAdjustedOnlyWhenAsked) {
    screen.SetTestSafeAreaEnabled(true);
    auto& fixer = Make({.adjustTop = false});
    fixer.Update(0, 0);
    EXPECT_EQ(content->OffsetMax(), (Vec2{-30, -5}));
    EXPECT_EQ(content->OffsetMin(), (Vec2{20, 60}));
}

TEST_F(SafeAreaUIFixerTest, WithoutContentOnlyTheHeightIsFitted) {
    screen.SetTestSafeAreaEnabled(true);
    useContent = false;
    auto& fixer = Make({});
    fixer.Update(0, 0);
    EXPECT_EQ(content->OffsetMax(), (Vec2{-30, -5}));
    EXPECT_FLOAT_EQ(canvasNode->GetComponent<engine::scene::CanvasScaler>()->referenceResolution.y, 2400);
}

TEST_F(SafeAreaUIFixerTest, AWorldCanvasTakesTheScreensShapeAtTheFittedHeight) {
    renderMode = engine::scene::RenderMode::WorldCamera;
    auto& fixer = Make({});
    auto* rect = canvasNode->GetComponent<engine::scene::RectTransform>();
    for (const Window& window : KWindows) {
        // One fixer goes through all the windows, so each size must be worked out from the
        // authored 1920 and not from the previous window.
        screen.Resize(window.width, window.height);
        fixer.Update(0, 0);
        const float height = 1920 * window.heightFactor;
        EXPECT_NEAR(rect->sizeDelta.y, height, 1e-2) << window.name;
        // On the tablet this is 1920 * 1536 / 2048 = 1440. The float comes first, so no step
        // divides whole numbers.
        EXPECT_NEAR(rect->sizeDelta.x, height * window.width / window.height, 1e-2) << window.name;
    }
    EXPECT_EQ(canvasNode->GetComponent<engine::scene::CanvasScaler>()->referenceResolution, (Vec2{1080, 1920}));
}

}  // namespace
