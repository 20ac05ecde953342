/*
 * Gives callers one handle on the reward sub-panel's widgets, so they can fill in the picture and
 * amount and reach the buttons without searching the node tree. The widgets arrive together as a
 * set of references, and the setters write straight to them, so no separate copy of the reward is
 * kept here.
 */
#pragma once
// The reward sub-panel: the reward's picture "rewardImage", its amount
// "rewardAmountText", and the "nextButton" and "getDoubleButton".
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace level_won {

class LevelRewardView final : public engine::scene::Component {
public:
    // All members are references: a Parts must be complete when it is made, cannot be pointed
    // elsewhere later, and must not outlive the widgets.
    struct Parts {
        engine::scene::RectTransform& transform;
        engine::ui::Button& nextButton;
        engine::ui::Button& getDoubleButton;
        engine::ui::Image& rewardImage;
        engine::ui::Text& rewardAmountText;
    };

    static LevelRewardView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art);

    explicit LevelRewardView(Parts parts) : _parts(parts) {}

    // Switches this component's own node, whereas SetRewardAmountVisible switches the amount
    // text's node.
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    engine::scene::RectTransform& Transform() const { return _parts.transform; }
    engine::ui::Button& NextButton() const { return _parts.nextButton; }
    engine::ui::Button& GetDoubleButton() const { return _parts.getDoubleButton; }
    void SetRewardSprite(const engine::gfx::Sprite& sprite) { _parts.rewardImage.sprite = sprite; }
    // The amount text's node: where coin particles start, and what punches.
    engine::scene::Node& RewardTransform() const { return _parts.rewardAmountText.GetNode(); }
    engine::ui::Text& RewardAmountText() const { return _parts.rewardAmountText; }
    // Takes finished text, so formatting the number is up to the caller.
    void SetRewardAmount(std::string amount) { _parts.rewardAmountText.SetText(std::move(amount)); }
    void SetRewardAmountVisible(bool visible) { _parts.rewardAmountText.GetNode().SetActive(visible); }
    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
};

}  // namespace level_won
