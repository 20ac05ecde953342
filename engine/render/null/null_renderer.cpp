/*
 * Answers requests for a picture without having drawn one.
 */
#include "engine/render/null/null_renderer.hpp"

#include <spdlog/spdlog.h>

namespace engine::render {

// Made opaque, whatever alpha BeginFrame was given; black before the first BeginFrame.
gfx::Bitmap NullRenderer::ReadPixels() {
    return gfx::Bitmap(_windowWidth, _windowHeight, _clear.WithAlpha(1).ToArgb());
}

bool NullRenderer::SaveScreenshot(const std::filesystem::path& path) {
    spdlog::warn("render: no screenshot {}: the null renderer draws nothing", path.string());
    return false;
}

}  // namespace engine::render
