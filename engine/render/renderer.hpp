#pragma once
// Drawing the scene tree. A frame is BeginFrame, Draw (once per group of roots,
// later draws on top), EndFrame, then ReadPixels or SaveScreenshot if wanted, then
// Present. Draw order: world space first (each enabled camera by depth, the
// layers of its culling mask; sprite renderers, lines and particles by sorting
// layer, then order in layer, a sorting group standing for everything below it),
// then canvases by sort order with
// screen-overlay canvases on top, children in sibling order. Inactive nodes and
// canvas groups at alpha 0 are skipped. Everything is laid out in reference pixels
// of the main screen (scene::Screen), scaled into the window (ScreenFit): a window
// the main screen's shape is filled, any other gets bars.
// Backends: SdlRenderer (a window, or the offscreen driver for headless pixels)
// and NullRenderer (draws nothing, for tests and headless frames without a
// screenshot).
#include <filesystem>
#include <span>

#include "engine/gfx/bitmap.hpp"
#include "engine/gfx/color.hpp"
#include "engine/render/screen_fit.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine::scene {
class Node;
}

namespace engine::render {

class Renderer {
public:
    virtual ~Renderer() = default;

    // Whether drawing `roots` now would change what the window shows: false when
    // the frame last presented asked for the very same drawing and the window
    // still shows it. A frame that would not change need not be drawn at all.
    virtual bool WouldChange(std::span<scene::Node* const> roots) = 0;

    virtual void BeginFrame(gfx::Color clear = gfx::Color::Black()) = 0;
    virtual void Draw(std::span<scene::Node* const> roots) = 0;
    virtual void EndFrame() = 0;
    virtual void Present() = 0;

    // The window's pixels as drawn since BeginFrame.
    virtual gfx::Bitmap ReadPixels() = 0;
    // Writes ReadPixels() as a PNG; false when there is nothing real to save.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;

    // How the reference screen sits in the window, for pointer input.
    virtual ScreenFit Fit() const = 0;
    // The measuring that matches this backend's drawing.
    virtual const ui::ITextLayout& TextLayout() const = 0;
};

}  // namespace engine::render
