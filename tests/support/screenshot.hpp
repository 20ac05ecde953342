#pragma once
// Pictures of the scene drawn by the SDL software renderer on the offscreen driver,
// for the tests that look at pixels.
#include <cmath>
#include <filesystem>
#include <span>
#include <string>

#include "engine/gfx/bitmap.hpp"
#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/render/screen_fit.hpp"
#include "engine/render/sdl/sdl_renderer.hpp"
#include "engine/scene/node.hpp"

namespace test_support {

// How far apart two colours are: the sum of their red, green and blue differences.
inline float ColorDistance(engine::gfx::Color a, engine::gfx::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The roots drawn once into a 540 x 960 window, half the reference screen. The PNG
// is kept in the build folder's screenshots/ for a person to look at.
class Screenshot {
public:
    Screenshot(std::span<engine::scene::Node* const> roots, const std::string& fileName)
        : _renderer(Settings()), _saved(DrawAndSave(_renderer, roots, fileName)), _pixels(_renderer.ReadPixels()) {}

    // Whether the PNG was written.
    bool Saved() const { return _saved; }
    const engine::gfx::Bitmap& Pixels() const { return _pixels; }
    engine::render::ScreenFit Fit() const { return _renderer.Fit(); }
    // The colour of a window pixel.
    engine::gfx::Color At(int x, int y) const { return engine::gfx::Color::FromArgb(_pixels.At(x, y)); }
    // The colour where a point of the reference screen lands in the window.
    engine::gfx::Color AtReference(engine::gfx::Vec2 reference) const {
        const auto window = Fit().ReferenceToWindow(reference);
        return At(static_cast<int>(window.x), static_cast<int>(window.y));
    }

private:
    static engine::render::sdl::WindowSettings Settings() {
        engine::render::sdl::WindowSettings settings;
        settings.offscreen = true;
        settings.width = 540;
        settings.height = 960;
        return settings;
    }
    // Draws one frame and writes it out; false when the PNG could not be written.
    static bool DrawAndSave(engine::render::sdl::SdlRenderer& renderer, std::span<engine::scene::Node* const> roots,
                            const std::string& fileName) {
        renderer.BeginFrame();
        renderer.Draw(roots);
        renderer.EndFrame();
        const auto path = std::filesystem::path(FERNWICK_BINARY_DIR) / "screenshots" / fileName;
        std::filesystem::create_directories(path.parent_path());
        return renderer.SaveScreenshot(path);
    }

    engine::render::sdl::SdlRenderer _renderer;
    bool _saved;
    engine::gfx::Bitmap _pixels;
};

}  // namespace test_support
