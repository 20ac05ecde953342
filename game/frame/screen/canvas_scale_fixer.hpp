#pragma once
#include "engine/gfx/math.hpp"
#include "engine/scene/canvas_scaler.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/screen.hpp"
#include "game/frame/screen/height_increase_tracker.hpp"

namespace screen {

// On the node of a canvas scaler: on screens taller than 9:16 the reference height
// grows with the screen, so the layout keeps its width and gains height. Refits
// each frame the screen's shape has changed. Its node must carry a canvas scaler.
class CanvasScaleFixer final : public engine::scene::Component {
public:
    explicit CanvasScaleFixer(const engine::scene::Screen& screen) : _screen(screen) {}

    // The first enable takes the scaler and its authored reference resolution, then
    // fits once. Throws std::logic_error naming the node when it has no scaler.
    void OnEnable() override;
    void Update(float scaledDelta, float unscaledDelta) override;

private:
    void Fit();

    const engine::scene::Screen& _screen;
    engine::scene::CanvasScaler* _canvasScaler = nullptr;
    engine::gfx::Vec2 _originalSize;
    HeightIncreaseTracker _heightIncrease{1};
};

}  // namespace screen
