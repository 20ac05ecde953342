#pragma once
// A sprite drawn in the world at its node's transform, sized by its pixels per
// unit. Renderers draw by sorting layer, then order in layer (higher in front);
// a SortingGroup above takes the place of both for everything below it.
#include <memory>
#include <string>

#include "engine/gfx/color.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/material.hpp"

namespace engine::ui {

// VisibleInsideMask: only the parts inside a SpriteMask of the scene are drawn.
enum class SpriteMaskInteraction { None, VisibleInsideMask };

class SpriteRenderer final : public scene::Component {
public:
    gfx::Sprite sprite;
    gfx::Color color = gfx::Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // Painted after every canvas, screen overlays included, still through the
    // cameras that draw its layer: for what flies over the screens to a counter
    // shown on one of them.
    bool aboveCanvases = false;
    std::shared_ptr<scene::Material> material;  // none: plain sprite drawing

    // The sprite's size in world units before the node's scale.
    gfx::Vec2 Size() const;
};

}  // namespace engine::ui
