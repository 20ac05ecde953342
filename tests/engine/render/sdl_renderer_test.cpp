/*
 * Draws small scenes into an offscreen SDL window and compares pixels read back from it with
 * expected colours. The fixture owns the renderer, a camera node for world sprites and a canvas
 * for UI; a test adds nodes to these and calls DrawFrame, which begins, draws and ends a frame and
 * returns its pixels. Positions are given in the 1080 by 1920 reference space and halved to find
 * the window pixel. Other tests follow the text and texture caches, the screenshot file and the
 * check for whether a new frame is needed at all. The last one uses the null renderer and opens no
 * SDL window itself.
 */
#include "engine/render/sdl/sdl_renderer.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/input/input_script_player.hpp"
#include "engine/input/ui_dump.hpp"
#include "engine/render/null/null_renderer.hpp"
#include "engine/ui/sprite_mask.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/input/test_scene.hpp"

namespace engine::render {
namespace {

// The layout is 0xAARRGGBB with full alpha, so KGreen is FF for alpha, 00 for red, FF for green
// and 00 for blue.
constexpr uint32_t KRed = 0xFFFF0000;
constexpr uint32_t KGreen = 0xFF00FF00;
constexpr uint32_t KBlue = 0xFF0000FF;
constexpr uint32_t KYellow = 0xFFFFFF00;
constexpr uint32_t KBlack = 0xFF000000;

// An offscreen window at half the reference size: one window pixel is two
// reference pixels.
class SdlRendererTest : public ::testing::Test {
protected:
    // Raw pointers into trees the fixture owns. The canvas stands first here, yet the world is
    // still drawn beneath it, because the order comes from the draw list.
    std::vector<scene::Node*> Roots() { return {canvas.get(), world.get()}; }

    // Stops before Present, so a test that depends on a presented frame has to call that itself.
    gfx::Bitmap DrawFrame() {
        const auto roots = Roots();
        renderer->BeginFrame();
        renderer->Draw(roots);
        renderer->EndFrame();
        return renderer->ReadPixels();
    }

    // Reference (540, 960) becomes window pixel (270, 480). The halving holds for the fixture's
    // 540 by 960 window; the letterbox test indexes the bitmap directly instead.
    static uint32_t AtReference(const gfx::Bitmap& pixels, gfx::Vec2 reference) {
        return pixels.At(static_cast<int>(reference.x / 2), static_cast<int>(reference.y / 2));
    }

    // Declared before the trees, so it is built first and destroyed last. Texts in those trees use
    // this renderer's layout as their default, and it therefore outlives them.
    std::unique_ptr<sdl::SdlRenderer> renderer =
        std::make_unique<sdl::SdlRenderer>(sdl::WindowSettings{.width = 540, .height = 960, .offscreen = true});
    std::shared_ptr<scene::Node> world = testing::MakeCamera();
    std::shared_ptr<scene::Node> canvas = testing::MakeCanvas("Canvas");
};

TEST_F(SdlRendererTest, DrawsTheWorldUnderTheCanvasesInTheirColours) {
    world->GetComponent<scene::Camera>()->backgroundColor = gfx::Color::FromArgb(KRed);
    testing::AddWorldSprite(*world, "element", {0, 0, 0}, gfx::Color::FromArgb(KGreen));
    testing::AddImage(*canvas, "panel", {0, 0, 1080, 400}, gfx::Color::FromArgb(KBlue));
    testing::AddImage(*canvas, "faded", {0, 1500, 1080, 400}, gfx::Color::FromArgb(KYellow))
        .GetNode()
        .SetActive(false);

    const gfx::Bitmap pixels = DrawFrame();
    EXPECT_EQ(pixels.Width(), 540);
    EXPECT_EQ(AtReference(pixels, {540, 960}), KGreen);   // the sprite, a unit square at the centre
    EXPECT_EQ(AtReference(pixels, {540, 1030}), KRed);    // just below it: the camera's background
    EXPECT_EQ(AtReference(pixels, {100, 100}), KBlue);    // the panel
    EXPECT_EQ(AtReference(pixels, {100, 1700}), KRed);    // the inactive image is not drawn
}

TEST_F(SdlRendererTest, SpritesShowOnlyInsideMasksAndImagesFillPartly) {
    auto& masked = testing::AddWorldSprite(*world, "falling", {0, 0, 0}, gfx::Color::FromArgb(KGreen));
    masked.maskInteraction = ui::SpriteMaskInteraction::VisibleInsideMask;
    // Centred on (540, 960), the sprite covers 760 to 1160 vertically and the mask 910 to 1010.
    // The sample at 1100 lies in the sprite but outside the mask.
    masked.GetNode().GetTransform().SetLocalScale({4, 4, 1});  // 400 pixels square
    auto mask = world->CreateChild("BoardMask");
    mask->AddComponent<ui::SpriteMask>().sprite = testing::SolidSprite(gfx::Color::White());  // 100 pixels square
    auto& bar = testing::AddImage(*canvas, "progressBar", {0, 0, 1000, 100}, gfx::Color::FromArgb(KBlue));
    bar.type = ui::ImageType::Filled;
    // Half of 1000 pixels fills x from 0 to 500, so 200 is blue and 800 shows the background.
    bar.SetFillAmount(0.5f);

    const gfx::Bitmap pixels = DrawFrame();
    EXPECT_EQ(AtReference(pixels, {540, 960}), KGreen);
    EXPECT_EQ(AtReference(pixels, {540, 1100}), KBlack);  // inside the sprite, outside the mask
    EXPECT_EQ(AtReference(pixels, {200, 50}), KBlue);
    EXPECT_EQ(AtReference(pixels, {800, 50}), KBlack);  // beyond the fill
}

TEST_F(SdlRendererTest, ATextureOffsetShiftsThePictureAndWrapsItAround) {
    // A picture red in its left half and green in its right half, across the screen.
    auto bitmap = std::make_shared<gfx::Bitmap>(4, 2, KRed);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) bitmap->Set(x, y, KGreen);
    // A white tint leaves the bitmap's own red and green unchanged, so they can be compared
    // exactly.
    auto& image = testing::AddImage(*canvas, "scrolled", {0, 0, 1080, 1920}, gfx::Color::White());
    image.sprite = gfx::Sprite::FromBitmap(bitmap, "halves");
    image.material = std::make_shared<scene::Material>("scroll");

    // The unshifted picture is the baseline: red up to x = 540, green beyond it.
    image.material->SetFloat("_OffsetX", 0);
    auto pixels = DrawFrame();
    EXPECT_EQ(AtReference(pixels, {100, 960}), KRed);
    EXPECT_EQ(AtReference(pixels, {1000, 960}), KGreen);

    // A quarter of a texture width: the picture moves left, its left quarter wraps in on the right.
    image.material->SetFloat("_OffsetX", 0.25f);
    pixels = DrawFrame();
    EXPECT_EQ(AtReference(pixels, {100, 960}), KRed);
    EXPECT_EQ(AtReference(pixels, {400, 960}), KGreen);
    EXPECT_EQ(AtReference(pixels, {1000, 960}), KRed);

    // Offsets are periodic: -0.75 is the same shift.
    image.material->SetFloat("_OffsetX", -0.75f);
    EXPECT_EQ(AtReference(DrawFrame(), {400, 960}), KGreen);
}

TEST_F(SdlRendererTest, EachMaskClipsOnItsOwnSoNothingShowsBetweenTwo) {
    // Two windows of 100 pixels, 400 pixels apart, and a tall sprite across the gap.
    for (const float x : {-2.0f, 2.0f}) {
        auto mask = world->CreateChild("Window");
        mask->GetTransform().SetLocalPosition({x, 0, 0});
        mask->AddComponent<ui::SpriteMask>().sprite = testing::SolidSprite(gfx::Color::White());
    }
    auto& masked = testing::AddWorldSprite(*world, "reel", {0, 0, 0}, gfx::Color::FromArgb(KGreen));
    masked.maskInteraction = ui::SpriteMaskInteraction::VisibleInsideMask;
    // The sprite covers x 240 to 840 and y 860 to 1060, the windows x 290 to 390 and 690 to 790 at
    // y 910 to 1010. Clipping to one rectangle around both masks would leave (540, 960) green.
    masked.GetNode().GetTransform().SetLocalScale({6, 2, 1});

    const gfx::Bitmap pixels = DrawFrame();
    EXPECT_EQ(AtReference(pixels, {340, 960}), KGreen);
    EXPECT_EQ(AtReference(pixels, {740, 960}), KGreen);
    EXPECT_EQ(AtReference(pixels, {540, 960}), KBlack) << "between the windows";
    EXPECT_EQ(AtReference(pixels, {340, 1040}), KBlack) << "below a window";
}

TEST_F(SdlRendererTest, TextIsDrawnWithTheMeasuredFont) {
    auto& text = testing::AddBox(*canvas, "titleText", {0, 0, 1080, 200}).AddComponent<ui::Text>();
    text.fontSize = 120;
    text.color = gfx::Color::FromArgb(KYellow);
    text.SetText("Fernwick");

    // Measured with the same layout the renderer draws with, so the size can serve as the bound
    // for the lit pixels below.
    const gfx::Vec2 size = renderer->TextLayout().Measure(text.fontId, 120, false, "Fernwick");
    EXPECT_GT(size.x, 300);
    EXPECT_GT(size.y, 100);
    EXPECT_LT(renderer->TextLayout().Measure(text.fontId, 60, false, "Fernwick").x, size.x);
    // Compares addresses: the text was given no layout of its own, and the default has to be this
    // very renderer's.
    EXPECT_EQ(&ui::Text::DefaultLayout(), &renderer->TextLayout());

    const gfx::Bitmap pixels = DrawFrame();
    int lit = 0;
    int outside = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) {
            // Drops the alpha byte. On the black background whatever colour is left belongs to a
            // glyph, including its faint edge pixels.
            if ((pixels.At(x, y) & 0xFFFFFF) == 0) continue;
            // The measured size is in reference pixels, hence x * 2 and y * 2. The extra 2 allows
            // one window pixel of rounding.
            const bool inBox = x * 2 < size.x + 2 && y * 2 < size.y + 2;
            (inBox ? lit : outside) += 1;
        }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(renderer->Painter().Texts().Count(), 1u);
    DrawFrame();
    EXPECT_EQ(renderer->Painter().Texts().Count(), 1u);  // drawn again from the cache
}

TEST_F(SdlRendererTest, AWideWindowLetterboxesTheScreen) {
    // Frees the old renderer and its window before the next is created. With the assignment alone
    // the new one would be built while the old one still existed.
    renderer.reset();
    renderer = std::make_unique<sdl::SdlRenderer>(sdl::WindowSettings{.width = 960, .height = 540, .offscreen = true});
    testing::AddImage(*canvas, "background", {0, 0, 1080, 1920}, gfx::Color::FromArgb(KBlue));

    const gfx::Bitmap pixels = DrawFrame();
    // The height decides the scale: 540 / 1920 = 0.28125, so the picture is about 304 pixels wide
    // and leaves a bar of about 328 on either side. Columns 10 and 950 fall in the bars, 480 in
    // the middle of the picture.
    const ScreenFit fit = renderer->Fit();
    EXPECT_EQ(pixels.At(10, 270), KBlack);    // the bar on the left
    EXPECT_EQ(pixels.At(950, 270), KBlack);   // and on the right
    EXPECT_EQ(pixels.At(480, 270), KBlue);
    const gfx::Vec2 centre = fit.WindowToReference({480, 270});
    EXPECT_NEAR(centre.x, 540, 1);
    EXPECT_NEAR(centre.y, 960, 1);
}

TEST_F(SdlRendererTest, ATappedButtonChangesColourInTheScreenshotAndTheDump) {
    auto& button = testing::AddButton(*canvas, "playButton", {200, 800, 400, 200}, gfx::Color::FromArgb(KBlue));
    auto& image = *button.GetNode().GetComponent<ui::Image>();
    rx::CompositeDisposable scope;
    int clicks = 0;
    // The handler changes the scene, not the window, so the green appears once a later frame is
    // drawn.
    scope.Add(button.OnClick().Subscribe([&](const rx::Unit&) {
        ++clicks;
        image.color = gfx::Color::FromArgb(KGreen);
    }));
    input::AppEvents events;
    input::PointerRouter router([this] { return Roots(); });
    // The script taps at frame 2 and finds the button by its node path. Router and player ask for
    // the roots through a function, so they see the trees as they are at the time of the call.
    input::InputScriptPlayer player(input::InputScript::Parse("2 tap Canvas/playButton\n"), router, events,
                                    [this] { return Roots(); });

    // The frames are injected before drawing, so the click has already recoloured the image when
    // the screenshot is taken.
    for (int frame = 1; frame <= 3; ++frame) player.InjectFrame(frame);
    EXPECT_EQ(clicks, 1);

    const auto roots = Roots();
    // The steps are written out because the screenshot is saved after EndFrame and before Present.
    renderer->BeginFrame();
    renderer->Draw(roots);
    renderer->EndFrame();
    const auto folder = std::filesystem::path(FERNWICK_BINARY_DIR) / "sdl_renderer_test";
    std::filesystem::create_directories(folder);
    const auto path = folder / "tapped.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    renderer->Present();

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // A PNG may load in another pixel format. Converting to ARGB8888 makes each pixel a 32-bit
    // value comparable with the colour constants. The result is a new surface, so the loaded one
    // can be freed at once.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 540);
    EXPECT_EQ(argb->h, 960);
    // The pitch is the length of a row in bytes and may include padding, so it is divided by 4 to
    // step in pixels and not replaced by the width.
    auto pixel = [&](int x, int y) { return static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]; };
    EXPECT_EQ(pixel(200, 450), KGreen);  // the button's centre (400, 900) in reference pixels
    EXPECT_EQ(pixel(20, 20), KBlack);
    SDL_FreeSurface(argb);

    // The dump is made from a list collected again from the same roots. Its rect stays in
    // reference pixels although the window is half that size.
    const auto dump = input::UiDump::ToJson(DrawList::Collect(roots), 3);
    EXPECT_EQ(dump["nodes"][1]["path"], "Canvas/playButton");
    EXPECT_EQ(dump["nodes"][1]["rect"], nlohmann::json::parse("[200, 800, 400, 200]"));
    EXPECT_EQ(dump["nodes"][1]["interactable"], true);
}

TEST_F(SdlRendererTest, AButtonThatCannotBePressedLooksIt) {
    world->GetComponent<scene::Camera>()->backgroundColor = gfx::Color::FromArgb(KBlack);
    auto& button = testing::AddButton(*canvas, "buyButton", {200, 800, 400, 200}, gfx::Color::FromArgb(KGreen));
    // The label covers (250, 850) to (350, 950) on the screen. (400, 950) therefore samples the
    // bare button and (300, 900) the label.
    testing::AddImage(button.GetNode(), "label", {50, 50, 100, 100}, gfx::Color::FromArgb(KBlue));
    EXPECT_EQ(AtReference(DrawFrame(), {400, 950}), KGreen);

    button.interactable = false;
    const auto pixels = DrawFrame();
    // Green at 0.78 of its strength, half covering the black behind it.
    const uint32_t tinted = AtReference(pixels, {400, 950});
    // Shifting by 8 picks out the green byte: 255 * 0.78 * 0.5 is about 99, with 2 allowed for
    // rounding.
    EXPECT_NEAR(static_cast<int>((tinted >> 8) & 0xFF), 0xFF * 0.78 * 0.5, 2) << std::hex << tinted;
    EXPECT_EQ(tinted & 0xFF00FF, 0u);
    EXPECT_EQ(AtReference(pixels, {300, 900}), KBlue) << "only the button's own image is tinted";

    button.interactable = true;
    EXPECT_EQ(AtReference(DrawFrame(), {400, 950}), KGreen);
}

TEST_F(SdlRendererTest, OnlyAFrameThatAsksForOtherDrawingChangesTheWindow) {
    // A pending bitmap has its size but not yet its picture, which arrives later through Complete
    // on the same object.
    auto painted = std::make_shared<gfx::Bitmap>(gfx::Bitmap::Pending(100, 100));
    auto& sprite = testing::AddWorldSprite(*world, "element", {0, 0, 0}, gfx::Color::White());
    sprite.sprite = gfx::Sprite::FromBitmap(painted, "painting");
    auto& label = testing::AddBox(*canvas, "label", {0, 0, 400, 100}).AddComponent<ui::Text>();
    label.SetText("1/3");
    const auto roots = Roots();
    // Draws and presents just when the renderer says the scene would look different, and passes
    // that answer on. Presenting a changed frame is what lets the following call return false.
    auto present = [&] {
        const bool changes = renderer->WouldChange(roots);
        if (changes) {
            DrawFrame();
            renderer->Present();
        }
        return changes;
    };

    EXPECT_TRUE(present()) << "the first frame";
    EXPECT_FALSE(present()) << "nothing moved";
    // The steps run in order on one scene and build on each other. At the end the sprite is tinted
    // red, moved one unit right and painted white, which is why the later sample at x = 640
    // expects red.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a text", [&] { label.SetText("2/3"); }},
        {"a tint", [&] { sprite.color = gfx::Color::FromArgb(KRed); }},
        {"a place", [&] { sprite.GetNode().GetTransform().SetLocalPosition({1, 0, 0}); }},
        {"a picture painted", [&] { painted->Complete(gfx::Bitmap(100, 100, 0xFFFFFFFF)); }},
        {"a node hidden", [&] { label.GetNode().SetActive(false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(present()) << what;
        EXPECT_FALSE(present()) << what << ", then nothing more";
    }
    EXPECT_EQ(AtReference(renderer->ReadPixels(), {640, 960}), KRed) << "the last frame drawn is still shown";

    // A window uncovered or resized needs its picture again.
    SDL_SetWindowSize(renderer->Window(), 600, 960);
    // Lets SDL handle the resize before the renderer is asked again. The scene has not changed
    // since the last frame, so the window alone has to cause the true.
    SDL_PumpEvents();
    EXPECT_TRUE(present());
}

TEST_F(SdlRendererTest, TexturesOfBitmapsNobodyHoldsAreFreed) {
    auto& sprite = testing::AddWorldSprite(*world, "element", {}, gfx::Color::FromArgb(KGreen));
    DrawFrame();
    EXPECT_EQ(renderer->Painter().Textures().Count(), 1u);
    // The next frame needs a texture for the new bitmap and drops the one whose bitmap is gone, so
    // the count stays at 1; keeping both would give 2.
    sprite.sprite = testing::SolidSprite(gfx::Color::FromArgb(KRed));  // the first bitmap is released
    const gfx::Bitmap pixels = DrawFrame();
    EXPECT_EQ(renderer->Painter().Textures().Count(), 1u);
    EXPECT_EQ(AtReference(pixels, {540, 960}), KRed);
}

TEST(NullRendererTest, DrawsNothingAndRefusesToSaveAScreenshot) {
    NullRenderer renderer(270, 480);
    // The clear colour is passed in here, and ReadPixels gives it back even though nothing is
    // painted.
    renderer.BeginFrame(gfx::Color::FromArgb(KRed));
    renderer.Draw({});
    renderer.EndFrame();
    EXPECT_EQ(renderer.FramesEnded(), 1);
    EXPECT_EQ(renderer.ReadPixels().At(100, 100), KRed);
    // The refusal has to be visible in two ways: a false result and no file left on disk.
    EXPECT_FALSE(renderer.SaveScreenshot(std::filesystem::path(FERNWICK_BINARY_DIR) / "null.png"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(FERNWICK_BINARY_DIR) / "null.png"));
}

}  // namespace
}  // namespace engine::render
