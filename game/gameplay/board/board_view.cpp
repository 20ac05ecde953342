/*
 * Builds the board's node tree and turns cell coordinates into world positions. Create paints the
 * tray and the outline for the same width and hands both renderers to the view. Cell geometry is
 * never stored: it is worked out on each call from the tray sprite's size and the node's position,
 * so it follows the board when either changes.
 */
#include "game/gameplay/board/board_view.hpp"

#include <cmath>

#include "engine/assets/art_kit.hpp"
#include "engine/ui/sprite_mask.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "game/gameplay/board/board.hpp"

namespace board {

namespace {

// The kit's picture painted as many pixels across as the board spans on screen,
// so it is shown pixel for pixel.
engine::gfx::Sprite SpriteOf(engine::assets::ArtKit& art, const char* id, float size, float pixelsPerUnit) {
    // value() throws when the kit yields no picture, so a board cannot be built without its art. A
    // width of 5.12 units at 100 pixels per unit asks for 512 pixels.
    auto sprite = art.Sprite(id, static_cast<int>(std::lround(size * pixelsPerUnit))).value();
    // Has to match the density used for the pixel count above, or the picture would not span
    // `size` units: 512 pixels / 100 = 5.12 units.
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace

BoardView::BoardView(engine::ui::SpriteRenderer& spriteRenderer, engine::ui::SpriteRenderer& outlineRenderer)
    : _spriteRenderer(spriteRenderer),
      _outlineRenderer(outlineRenderer),
      _defaultSpriteColor(spriteRenderer.color),
      _defaultOutlineColor(outlineRenderer.color) {}

std::shared_ptr<engine::scene::Node> BoardView::Create(engine::assets::ArtKit& art, float size, float pixelsPerUnit) {
    auto root = engine::scene::Node::Create("BoardView");
    auto board = root->CreateChild("spriteRenderer");
    auto& sprite = board->AddComponent<engine::ui::SpriteRenderer>();
    sprite.sprite = SpriteOf(art, "board/tray", size, pixelsPerUnit);
    sprite.sortingOrder = -100;
    board->AddComponent<engine::ui::SpriteMask>().sprite = sprite.sprite;
    auto outline = root->CreateChild("outlineRenderer");
    auto& rim = outline->AddComponent<engine::ui::SpriteRenderer>();
    rim.sprite = SpriteOf(art, "board/outline", size, pixelsPerUnit);
    rim.sortingOrder = 100;
    // Comes after both renderers are set up, because the view's constructor copies their colours
    // at that moment and every later fade starts from those copies.
    root->AddComponent<BoardView>(sprite, rim);
    return root;
}

engine::gfx::Vec2 BoardView::CellSize() const {
    const engine::gfx::Vec2 size = _spriteRenderer.Size();
    return {size.x / Board::Size, size.y / Board::Size};
}

// With a sprite 5 units wide centred on x = 0, a step is 1, so column 0 gives 0.5 - 2.5 = -2 and
// column 4 gives 4.5 - 2.5 = 2. The cell is not range checked, which is what lets row 5 land at 3,
// half a cell above the top edge at 2.5.
engine::gfx::Vec2 BoardView::CellCenter(CellCoord cell) const {
    const engine::gfx::Vec2 size = _spriteRenderer.Size();
    const engine::gfx::Vec3 centre = GetNode().GetTransform().Position();
    const engine::gfx::Vec2 step = CellSize();
    return {centre.x + step.x * (static_cast<float>(cell.x) + 0.5f) - size.x / 2,
            centre.y + step.y * (static_cast<float>(cell.y) + 0.5f) - size.y / 2};
}

// Scales the stored colours, not the current ones, so repeated calls do not compound: an authored
// alpha of 0.8 gives 0.4 after SetAlpha(0.5), however often it is called. A colour set on a
// renderer from elsewhere is overwritten here.
void BoardView::SetAlpha(float alpha) {
    _alpha = alpha;
    _spriteRenderer.color = _defaultSpriteColor.WithAlpha(_defaultSpriteColor.a * alpha);
    _outlineRenderer.color = _defaultOutlineColor.WithAlpha(_defaultOutlineColor.a * alpha);
}

void BoardView::SetVisible(bool visible) { GetNode().SetActive(visible); }

}  // namespace board
