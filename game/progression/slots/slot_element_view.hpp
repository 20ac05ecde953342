#pragma once
#include <memory>
#include <string>

#include "engine/gfx/math.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/sprite_renderer.hpp"

namespace slots {

// One symbol on one reel: a sprite seen only through the machine's window.
class SlotElementView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 1;

    // A node `name` under `parent`, drawn only inside the scene's sprite masks.
    static SlotElementView& Create(engine::scene::Node& parent, std::string name);

    explicit SlotElementView(engine::ui::SpriteRenderer& renderer) : _renderer(renderer) {}

    void SetSprite(engine::gfx::Sprite sprite) { _renderer.sprite = std::move(sprite); }
    void SetAlpha(float alpha) { _renderer.color = _renderer.color.WithAlpha(alpha); }
    // Its height on the reel, from the column's anchor.
    void SetLocalY(float y) { GetNode().GetTransform().SetLocalPosition({0, y, 0}); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }

private:
    engine::ui::SpriteRenderer& _renderer;
};

}  // namespace slots
