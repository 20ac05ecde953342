#pragma once
// The renderer of headless frames and tests: draws nothing, counts frames, and
// measures text with the font-free fixed-advance layout.
#include <cstdint>

#include "engine/render/renderer.hpp"
#include "engine/scene/screen.hpp"
#include "engine/ui/fixed_advance_text_layout.hpp"

namespace engine::render {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(int windowWidth = 1080, int windowHeight = 1920)
        : _windowWidth(windowWidth), _windowHeight(windowHeight) {}

    bool WouldChange(std::span<scene::Node* const>) override { return true; }
    void BeginFrame(gfx::Color clear = gfx::Color::Black()) override { _clear = clear; }
    void Draw(std::span<scene::Node* const>) override {}
    void EndFrame() override { ++_frames; }
    void Present() override {}
    // The clear colour everywhere: nothing else was drawn.
    gfx::Bitmap ReadPixels() override;
    // Saves nothing and says so: a blank picture must not pass for a screenshot.
    bool SaveScreenshot(const std::filesystem::path& path) override;
    ScreenFit Fit() const override {
        return ScreenFit(_windowWidth, _windowHeight, scene::Screen::Main().ReferenceSize());
    }
    const ui::ITextLayout& TextLayout() const override { return _layout; }

    int64_t FramesEnded() const { return _frames; }

private:
    int _windowWidth;
    int _windowHeight;
    ui::FixedAdvanceTextLayout _layout;
    gfx::Color _clear = gfx::Color::Black();
    int64_t _frames = 0;
};

}  // namespace engine::render
