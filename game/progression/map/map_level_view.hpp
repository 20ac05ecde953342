#pragma once
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace chapter_map {

// One level marker of a chapter card: its badge, the glow circle of the current
// level, the level's number and the button on top of them.
class MapLevelView final : public engine::scene::Component {
public:
    static constexpr const char* KName = "MapLevelView";
    static constexpr float KSize = 160;

    struct Parts {
        engine::ui::Image& image;
        engine::ui::Image& circleImage;
        engine::ui::Text& levelNumberText;
        engine::ui::Button& button;
    };

    // A marker "MapLevelView" under `parent` at `position`, with "circleImage",
    // "image", "levelNumberText" and "button".
    static MapLevelView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art, engine::gfx::Vec2 position);

    explicit MapLevelView(Parts parts) : _parts(parts) {}

    engine::ui::Button& Button() const { return _parts.button; }
    const Parts& GetParts() const { return _parts; }

    // Shows the number and names the marker "MapLevelView_<level>", so that a tap
    // can find the marker of one level among all the cards.
    void SetLevelNumber(int level);
    void SetSprite(const engine::gfx::Sprite& sprite) { _parts.image.sprite = sprite; }
    void SetScale(float scale);
    void SetCircleVisible(bool visible) { _parts.circleImage.GetNode().SetActive(visible); }

private:
    Parts _parts;
};

}  // namespace chapter_map
