#pragma once
// The board on screen: the board sprite, whose size and the view's position define
// where every cell lies, and the outline drawn over its edge. Cell (x, y) has its
// centre at fraction (x + 0.5) / 5, (y + 0.5) / 5 of the sprite measured from its
// lower left corner; rows 5 and up continue the grid above the board, where new
// elements start their fall.
#include <memory>

#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "game/gameplay/core/cell_coord.hpp"

namespace engine::assets {
class ArtKit;
}

namespace engine::ui {
class SpriteRenderer;
}

namespace board {

class BoardView final : public engine::scene::Component {
public:
    // Reads the two renderers' authored colours.
    BoardView(engine::ui::SpriteRenderer& spriteRenderer, engine::ui::SpriteRenderer& outlineRenderer);

    // The board template: the tray's sprite, a mask of the same size that elements
    // show inside, and the outline, `size` world units across, their pictures
    // painted for `pixelsPerUnit` of the camera that shows them.
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, float size, float pixelsPerUnit);

    // The centre of a cell in world units.
    engine::gfx::Vec2 CellCenter(CellCoord cell) const;
    // Width and height of one cell in world units.
    engine::gfx::Vec2 CellSize() const;

    float Alpha() const { return _alpha; }
    // Each renderer's alpha = its authored alpha x value.
    void SetAlpha(float alpha);
    void SetVisible(bool visible);

private:
    engine::ui::SpriteRenderer& _spriteRenderer;
    engine::ui::SpriteRenderer& _outlineRenderer;
    engine::gfx::Color _defaultSpriteColor;
    engine::gfx::Color _defaultOutlineColor;
    float _alpha = 1;
};

}  // namespace board
