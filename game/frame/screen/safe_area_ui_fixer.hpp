#pragma once
#include <memory>

#include "engine/gfx/math.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_scaler.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/rect_transform.hpp"
#include "game/frame/screen/height_increase_tracker.hpp"

namespace screen {

struct SafeAreaUIFixerSettings {
    // The rectangle kept clear of the notch and the home bar; none leaves insets alone.
    engine::scene::RectTransform* contentRectTransform = nullptr;
    bool adjustTop = true;
    bool adjustBottom = true;
};

// On the node of a canvas with a canvas scaler: fits the canvas's height like
// CanvasScaleFixer (a world-space canvas resizes its own rectangle to the screen's
// shape instead), then moves the content's top edge down below the notch and its
// bottom edge up above the home bar, converted to canvas units. Only the vertical
// offsets are the fixer's: the content's authored horizontal offsets stay. Both
// follow every change of the main screen, a resize included, each frame.
class SafeAreaUIFixer final : public engine::scene::Component {
public:
    static constexpr float KFloatEpsilon = HeightIncreaseTracker::KFloatEpsilon;

    explicit SafeAreaUIFixer(SafeAreaUIFixerSettings settings);

    // The first enable takes the canvas and its scaler and remembers the authored
    // size; it adjusts nothing yet. Throws std::logic_error naming the node when it
    // has no canvas scaler or no canvas.
    void OnEnable() override;
    void Update(float scaledDelta, float unscaledDelta) override;

    // Screen pixels as canvas units at the scaler's current reference height.
    float GetSafeHeight(float pixels) const;

private:
    void FitHeight(float factor);
    void Inset();

    std::weak_ptr<engine::scene::RectTransform> _contentRectTransform;
    bool _adjustTop;
    bool _adjustBottom;
    engine::scene::CanvasScaler* _canvasScaler = nullptr;
    engine::scene::Canvas* _canvas = nullptr;
    // The canvas's own rectangle when it sits in the world.
    engine::scene::RectTransform* _canvasRect = nullptr;
    engine::gfx::Vec2 _originalSize;
    HeightIncreaseTracker _heightIncrease{0};
    // The insets last applied, canvas units.
    float _previousTopInset = 0;
    float _previousBottomInset = 0;
};

}  // namespace screen
