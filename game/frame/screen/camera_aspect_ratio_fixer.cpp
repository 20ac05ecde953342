/*
 * Scales an orthographic camera's size by the height factor the tracker hands out, asked for on
 * the first enable and then in every Update.
 */
#include "game/frame/screen/camera_aspect_ratio_fixer.hpp"

#include <stdexcept>

#include "engine/scene/node.hpp"
#include "engine/scene/screen.hpp"

namespace screen {

void CameraAspectRatioFixer::OnEnable() {
    if (_camera != nullptr) return;
    _camera = GetNode().GetComponent<engine::scene::Camera>();
    if (_camera == nullptr) throw std::logic_error("No camera found on " + GetNode().Name());
    _originalOrthographicSize = _camera->orthographicSize;
    Fit();
}

void CameraAspectRatioFixer::Update(float, float) { Fit(); }

// Multiplies the authored size, not the current one, so factors never compound: 5 at 1.2 gives 6.
void CameraAspectRatioFixer::Fit() {
    if (const auto factor = _heightIncrease.Next(engine::scene::Screen::Main()))
        _camera->orthographicSize = *factor * _originalOrthographicSize;
}

}  // namespace screen
