#pragma once
// One entry of the chain preview strip: an element picture on a backdrop, an arrow
// to the next entry, dots on big entries and a badge with the result's worth.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/text.hpp"

namespace chain_feedback {

class ChainPreviewElementView final : public engine::scene::Component {
public:
    static constexpr float KBigWidth = 178;
    static constexpr float KSmallWidth = 158;
    static constexpr float KSmallBackgroundScale = 0.85f;
    static constexpr float KHeight = 120;

    struct Parts {
        engine::ui::LayoutElement& layoutElement;
        engine::scene::Node& dots;
        engine::scene::Node& arrow;
        engine::scene::RectTransform& background;
        engine::ui::Image& elementImage;
        engine::scene::Node& amountGameObject;
        engine::ui::Text& amountText;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit ChainPreviewElementView(Parts parts) : _parts(parts) {}

    void SetArrowVisible(bool visible) { _parts.arrow.SetActive(visible); }
    void SetElementSprite(const engine::gfx::Sprite& sprite) { _parts.elementImage.sprite = sprite; }
    // The badge shows only above 1.
    void SetAmount(int amount);
    // Big: wider, with dots, the backdrop at its full scale.
    void SetBig(bool isBig);

private:
    Parts _parts;
};

}  // namespace chain_feedback
