#pragma once
// The root of a UI tree. A ScreenOverlay canvas covers the main screen (its
// reference pixels, scaled by a CanvasScaler on the same node) and is
// drawn above every camera; a WorldCamera canvas sits in the world at its node's
// transform, sized by its RectTransform, and is drawn and hit-tested through its
// camera (without a camera it behaves as an overlay). Nested canvases belong to
// the root canvas above them; with overrideSorting they draw at their own
// sortingOrder, otherwise at the order of the canvas above.
#include <memory>

#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"

namespace engine::scene {

class Camera;

enum class RenderMode { ScreenOverlay, WorldCamera };

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Held weakly: a destroyed camera reads as none.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);

    bool IsRootCanvas() const;
    // The topmost canvas at or above this one.
    const Canvas& RootCanvas() const;
    // Reference pixels per canvas unit (from the root's CanvasScaler, else 1).
    float ScaleFactor() const;
    // Whether the root draws as a screen overlay (WorldCamera without a camera does).
    bool IsOverlay() const;
    // The root canvas's rectangle in its own local space, centred on its node.
    gfx::Rect CanvasRect() const;
    int EffectiveSortingOrder() const;

    // The canvas that holds `node` (itself included), or nullptr.
    static const Canvas* Of(const Node& node);

private:
    std::weak_ptr<Component> _camera;
};

}  // namespace engine::scene
