#pragma once
// The on-screen element: a node holding the backdrop and the picture, the link
// line back to the previous chain element, the trail shown while the Combine
// booster pulls it, an animator ("Selected" pulse, "Evolve" pop) and a collider
// whose press, enter and release become the three touch streams. The view only
// shows what its controller tells it.
#include <cmath>
#include <memory>
#include <string>

#include "engine/gfx/math.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/sprite_renderer.hpp"

namespace engine::ui {
class Animator;
class LineRenderer;
class ParticleSystem;
class SortingGroup;
}  // namespace engine::ui

namespace elements {

// The template's look, chosen by whoever builds the scene.
struct ElementViewLook {
    engine::gfx::Sprite background;  // the soft backdrop behind the picture
    engine::gfx::Sprite trail;       // one particle of the Combine trail
    float pictureSize = 1.8f;        // world units across
    float backgroundScale = 1.15f;   // the backdrop's size to the picture's
    float pixelsPerUnit = 100;       // of the camera that shows the elements
    engine::gfx::Color lineColor = engine::gfx::Color::FromRgb(0xFFF6D5);

    // The whole pixels `worldSize` spans on screen: the width to paint a picture
    // at, so that it is shown pixel for pixel.
    int PixelsAcross(float worldSize) const { return static_cast<int>(std::lround(worldSize * pixelsPerUnit)); }
};

class ElementView final : public engine::scene::Component, public engine::input::IPointerHandler {
public:
    static constexpr const char* SelectedHash = "Selected";
    static constexpr const char* EvolveHash = "Evolve";
    // The name of the node that is tapped; an input script names it as
    // "ElementView_<x>_<y>/elementSprite".
    static constexpr const char* KPictureNode = "elementSprite";

    struct Parts {
        engine::ui::SortingGroup* sortingGroup;
        engine::ui::Animator* animator;
        engine::ui::SpriteRenderer* backgroundSprite;
        engine::ui::SpriteRenderer* elementSprite;
        engine::ui::LineRenderer* lineRenderer;
        engine::ui::ParticleSystem* particlesTrail;
    };

    // A fresh view template instance, inactive until spawned.
    static std::shared_ptr<engine::scene::Node> Create(const ElementViewLook& look);

    // Every picture spans the look's picture size.
    ElementView(Parts parts, const ElementViewLook& look);

    engine::gfx::Vec2 Position() const;
    // Places the view at z = 0.
    void SetPosition(engine::gfx::Vec2 position);
    engine::scene::Transform& GetTransform() { return GetNode().GetTransform(); }

    void SetSelected(bool selected);
    void TriggerEvolveAnimation();
    void SetLinePositions(engine::gfx::Vec2 startPosition, engine::gfx::Vec2 endPosition);
    void SetLineVisible(bool visible);
    bool LineVisible() const;
    void SetTrailVisible(bool visible);
    bool TrailVisible() const;
    // Each renderer's alpha = its authored alpha x value.
    void SetAlpha(float alpha);
    float Alpha() const { return _alpha; }
    void SetVisible(bool visible);
    void SetMaskInteraction(engine::ui::SpriteMaskInteraction interaction);
    void SetElementSprite(const engine::gfx::Sprite& sprite);
    const engine::gfx::Sprite& ElementSprite() const;
    void SetSortingOrder(int order);
    int SortingOrder() const;
    const Parts& GetParts() const { return _parts; }

    // Pool hooks: at first creation the view remembers the template's sorting and
    // mask settings; every spawn puts them back, hides line and trail, scale 1.
    void RememberTemplateSettings();
    void ResetForSpawn();

    engine::rx::Observable<engine::rx::Unit> OnMouseDownObservable() const { return _onMouseDown.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> OnMouseUpObservable() const { return _onMouseUp.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> OnMouseEnterObservable() const { return _onMouseEnter.AsObservable(); }

    void OnPointerDown(const engine::input::WorldPointerEvent&) override;
    void OnPointerUp(const engine::input::WorldPointerEvent&) override;
    void OnPointerEnter(const engine::input::WorldPointerEvent&) override;

private:
    Parts _parts;
    float _pictureSize;
    float _pixelsPerUnit;
    engine::gfx::Color _defaultBackgroundColor;
    engine::gfx::Color _defaultSpriteColor;
    float _alpha = 1;
    std::string _originalSortingLayer;
    int _originalSortingOrder = 0;
    engine::ui::SpriteMaskInteraction _originalMaskInteraction = engine::ui::SpriteMaskInteraction::None;
    engine::rx::Subject<engine::rx::Unit> _onMouseDown;
    engine::rx::Subject<engine::rx::Unit> _onMouseUp;
    engine::rx::Subject<engine::rx::Unit> _onMouseEnter;
};

}  // namespace elements
