/*
 * Stretches the canvas scaler's reference height by the tracker's factor, on the first enable and
 * whenever Update finds a new one.
 */
#include "game/frame/screen/canvas_scale_fixer.hpp"

#include <stdexcept>

#include "engine/scene/node.hpp"
#include "engine/scene/screen.hpp"

namespace screen {

void CanvasScaleFixer::OnEnable() {
    // A later enable must not take the already stretched resolution as the authored one.
    if (_canvasScaler != nullptr) return;
    _canvasScaler = GetNode().GetComponent<engine::scene::CanvasScaler>();
    if (_canvasScaler == nullptr) throw std::logic_error("No canvas scaler found on " + GetNode().Name());
    _originalSize = _canvasScaler->referenceResolution;
    Fit();
}

void CanvasScaleFixer::Update(float, float) { Fit(); }

void CanvasScaleFixer::Fit() {
    if (const auto factor = _heightIncrease.Next(engine::scene::Screen::Main()))
        _canvasScaler->referenceResolution = {_originalSize.x, *factor * _originalSize.y};
}

}  // namespace screen
