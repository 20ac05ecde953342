#pragma once
// The duplicates bar of the Wallpapers tab: "fillImage" fills with the duplicates
// held towards the ten an exchange takes, "progressText" reads them as "3/10",
// "glowGameObject" shines once there are enough, and "button" (with "rewardAmount")
// exchanges them.
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace album {

class ExchangeDuplicatesView final : public engine::scene::Component {
public:
    struct Parts {
        engine::ui::Button& button;
        engine::ui::Text& rewardAmount;
        engine::ui::Text* progressText;  // may be absent
        engine::scene::Node& glowGameObject;
        engine::ui::Image& fillImage;
    };

    // "exchangeDuplicatesView" at `position`.
    static ExchangeDuplicatesView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                          engine::gfx::Vec2 position);

    explicit ExchangeDuplicatesView(Parts parts) : _parts(parts) {}

    const Parts& GetParts() const { return _parts; }
    engine::ui::Button& Button() const { return _parts.button; }
    void SetRewardAmount(std::string text) { _parts.rewardAmount.SetText(std::move(text)); }
    void SetTargetProgress(int targetProgress, int requiredTarget);

private:
    Parts _parts;
};

}  // namespace album
