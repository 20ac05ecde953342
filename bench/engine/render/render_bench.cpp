// One gameplay-like frame at 1080x1920 on SDL's software renderer: the engine
// drawing the scene tree, beside the bare SDL loop blitting the same textures.
// The ratio of the two is the engine's drawing overhead.
#include <benchmark/benchmark.h>

#include "bench/engine/render/bare_sdl_frame.hpp"
#include "bench/engine/render/frame_art.hpp"
#include "engine/render/sdl/sdl_renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_scaler.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace {

using engine::gfx::Rect;
using engine::gfx::Vec2;
using engine::scene::Node;

// Both benchmarks use these settings, so they draw to targets of equal size.
const engine::render::sdl::WindowSettings KWindow{.width = 1080, .height = 1920, .offscreen = true};

// Moves the origin to the screen's centre, flips y to point up and takes 100 pixels as one world
// unit. The centre of cell 0, (140, 660), becomes (-4, 3).
Vec2 ScreenToWorld(Vec2 screen) { return {(screen.x - 540) / 100, (960 - screen.y) / 100}; }

// Anchors and pivot sit at the parent's top left, where y grows upwards, so a rectangle at (140,
// 640) gets the position (140, -640). The returned reference relies on the parent holding the
// child.
Node& AddBox(Node& parent, const char* name, Rect rect) {
    auto child = parent.CreateChild(name);
    auto& transform = child->AddComponent<engine::scene::RectTransform>();
    transform.anchorMin = transform.anchorMax = transform.pivot = {0, 1};
    transform.anchoredPosition = {rect.x, -rect.y};
    transform.sizeDelta = {rect.width, rect.height};
    return *child;
}

// The order ranks whole canvases: the HUD gets 0 and the popup 10, so the popup lies above it.
std::shared_ptr<Node> MakeCanvas(const char* name, int order) {
    auto node = Node::Create(name);
    node->AddComponent<engine::scene::RectTransform>();
    node->AddComponent<engine::scene::Canvas>().sortingOrder = order;
    node->AddComponent<engine::scene::CanvasScaler>();
    return node;
}

void AddTexts(Node& canvas, const std::vector<bench::TextLine>& lines) {
    for (const auto& line : lines) {
        auto& text = AddBox(canvas, "text", line.rect).AddComponent<engine::ui::Text>();
        text.fontSize = line.fontSize;
        // Keeps each entry on one line, like the single-line textures of the bare loop.
        text.wrap = false;
        text.SetText(line.text);
    }
}

// The frame as the game would build it: a world of a background and 25 elements
// seen by a camera that need not clear, a HUD canvas and a popup canvas above it.
struct EngineScene {
    // The body can already use world, hud and popup, although they are declared below, because
    // their default initializers run before it.
    explicit EngineScene(const bench::FrameArt& art) {
        auto& camera = world->AddComponent<engine::scene::Camera>();
        // Half the view's height in world units: 1920 pixels at 100 per unit is 19.2, and half of
        // that is 9.6. It must change together with ScreenToWorld.
        camera.orthographicSize = 9.6f;
        camera.clearsBackground = false;
        auto background = world->CreateChild("background");
        auto& backgroundSprite = background->AddComponent<engine::ui::SpriteRenderer>();
        backgroundSprite.sprite = engine::gfx::Sprite::FromBitmap(art.background, "background");
        // Puts the background beneath the elements, which keep their default order.
        backgroundSprite.sortingOrder = -1;
        for (int cell = 0; cell < bench::FrameArt::KBoardSide * bench::FrameArt::KBoardSide; ++cell) {
            auto element = world->CreateChild("element");
            const Vec2 at = ScreenToWorld(art.CellRect(cell).Center());
            element->GetTransform().SetLocalPosition({at.x, at.y, 0});
            element->AddComponent<engine::ui::SpriteRenderer>().sprite = engine::gfx::Sprite::FromBitmap(
                art.elements[static_cast<size_t>(cell) % art.elements.size()], "element");
        }
        AddTexts(*hud, art.hud);
        // The dimmer, panel and texts are added back to front, the order in which the bare loop
        // draws them.
        AddBox(*popup, "dimmer", {0, 0, 1080, 1920}).AddComponent<engine::ui::Image>().color = art.dimmer;
        AddBox(*popup, "panel", art.panelRect).AddComponent<engine::ui::Image>().sprite =
            engine::gfx::Sprite::FromBitmap(art.panel, "panel");
        AddTexts(*popup, art.popupTexts);
    }

    // These are raw pointers, valid only while this scene lives.
    std::vector<Node*> Roots() const { return {world.get(), hud.get(), popup.get()}; }

    std::shared_ptr<Node> world = Node::Create("World");
    std::shared_ptr<Node> hud = MakeCanvas("HudView", 0);
    std::shared_ptr<Node> popup = MakeCanvas("LevelCompletePopup", 10);
};

// Building the art, renderer and scene stays outside the timed loop. Present is not called, so the
// figure covers drawing alone, as in the bare loop.
void BM_EngineFrame(benchmark::State& state) {
    const bench::FrameArt art;
    engine::render::sdl::SdlRenderer renderer(KWindow);
    const EngineScene scene(art);
    const auto roots = scene.Roots();
    for (auto _ : state) {
        renderer.BeginFrame();
        renderer.Draw(roots);
        renderer.EndFrame();
    }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
    const bench::FrameArt art;
    // The window is declared before the frame so that it is destroyed after it; the frame's
    // textures need a live renderer when they are released.
    engine::render::sdl::SdlWindow window(KWindow);
    bench::BareSdlFrame frame(window.Renderer(), art);
    for (auto _ : state) frame.Draw();
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace
