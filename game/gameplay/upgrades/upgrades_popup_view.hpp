#pragma once
// The upgrades popup: the minimum element level between the levels below and above
// it, its progress badge (or a lock while the current game level does not allow the
// upgrade yet), what is still to do, the Upgrade button with the upgrade tutorial's
// arrow, the mascot of the tutorial and the sparkles of an upgrade just applied.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"
#include "game/gameplay/hud/target_progress_view.hpp"
#include "game/gameplay/tutorial/mascot_view.hpp"

namespace upgrades {

class UpgradesPopupView final : public popups::AbstractPopupView {
public:
    static constexpr int KSortingOrder = 600;

    struct Parts {
        engine::scene::Node& tutorialArrow;
        hud::TargetProgressView& currentUpgradeTarget;
        engine::ui::Image& currentUpgradeBackground;
        engine::ui::Image& currentElement;  // the minimum level's picture on the background
        engine::scene::Node& lockIcon;
        engine::scene::Node& progressGroup;
        engine::ui::Image& previousUpgradeElement;
        engine::ui::Image& nextUpgradeElement;
        engine::ui::Button& upgradeButton;
        engine::ui::Text& upgradeButtonText;
        engine::scene::RectTransform& descriptionGroupTransform;
        engine::scene::Node& targetDescriptionGroup;
        engine::ui::Text& targetDescription;
        engine::ui::Text& upgradeDescription;
        engine::ui::Image& currentTargetIcon;
        tutorial::MascotParts mascot;
        engine::scene::Node& upgradeParticles;
        engine::gfx::Sprite lockedBackground;
        engine::gfx::Sprite unlockedBackground;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens);

    void SetUpgradeParticlesEnabled(bool enabled) { _parts->upgradeParticles.SetActive(enabled); }
    // Locked: the lock instead of the progress, on the locked background.
    void SetUpgradeLocked(bool locked);
    void SetTargetDescriptionVisible(bool visible) { _parts->targetDescriptionGroup.SetActive(visible); }
    void SetTargetDescription(std::string text) { _parts->targetDescription.SetText(std::move(text)); }
    void SetUpgradeDescriptionVisible(bool visible) { _parts->upgradeDescription.GetNode().SetActive(visible); }
    void SetUpgradeDescription(std::string text) { _parts->upgradeDescription.SetText(std::move(text)); }
    void SetUpgradeButtonText(std::string text) { _parts->upgradeButtonText.SetText(std::move(text)); }
    // The minimum level's picture: on the background, the badge and beside the target.
    void SetCurrentElement(const engine::gfx::Sprite& sprite);
    void SetBirdVisible(bool visible) { _parts->mascot.birdGroup.GetNode().SetActive(visible); }
    void SetTutorialArrowVisible(bool visible);
    void SetCloseButtonVisible(bool visible);
    // The picture of the level below the minimum, or none at the lowest level.
    void SetPreviousUpgradeElement(const std::optional<engine::gfx::Sprite>& sprite);
    void SetNextUpgradeElement(const engine::gfx::Sprite& sprite) { _parts->nextUpgradeElement.sprite = sprite; }

    hud::TargetProgressView& CurrentUpgradeTarget() { return _parts->currentUpgradeTarget; }
    engine::ui::Button& UpgradeButton() { return _parts->upgradeButton; }
    engine::scene::RectTransform& DescriptionGroupTransform() { return _parts->descriptionGroupTransform; }
    const tutorial::MascotParts& Mascot() const { return _parts->mascot; }
    const Parts& GetParts() const { return *_parts; }

private:
    std::optional<Parts> _parts;
};

}  // namespace upgrades
