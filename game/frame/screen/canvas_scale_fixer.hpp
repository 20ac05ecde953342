#pragma once
#include "engine/gfx/math.hpp"
#include "engine/scene/canvas_scaler.hpp"
#include "engine/scene/component.hpp"
#include "game/frame/screen/height_increase_tracker.hpp"

namespace screen {

// On the node of a canvas scaler: on screens taller than 9:16 the reference height
// grows with the screen, so a scaler that matches the height keeps the layout's
// width and gains height. Follows the main screen and refits each frame its shape
// has changed. Its node must carry a canvas scaler.
class CanvasScaleFixer final : public engine::scene::Component {
public:

    // The first enable takes the scaler and its authored reference resolution, then
    // fits once. Throws std::logic_error naming the node when it has no scaler.
    void OnEnable() override;
    void Update(float scaledDelta, float unscaledDelta) override;

private:
    void Fit();

    engine::scene::CanvasScaler* _canvasScaler = nullptr;
    engine::gfx::Vec2 _originalSize;
    HeightIncreaseTracker _heightIncrease{1};
};

}  // namespace screen
