#pragma once
// The frame around the board: chapter and level titles, the goal badge, the upgrade
// button with its progress badge and lock, the boosters bar with one button per
// booster ("boosterCanvasGroup/BoosterView_<Type>", Organize to Combine from the
// left), the slot machine button with its spins counter, and the quest button.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/hud/booster_view.hpp"
#include "game/gameplay/hud/quest_button_view.hpp"
#include "game/gameplay/hud/target_progress_view.hpp"

namespace hud {

class GameplayHudView final : public engine::scene::Component {
public:
    static constexpr const char* KReadyHash = "Ready";
    static constexpr int KSortingOrder = 10;
    // The spins counter's background when no spins are left.
    static constexpr engine::gfx::Color KSlotsCounterEmptyColor{0.55f, 0.55f, 0.6f, 1};

    struct Parts {
        engine::scene::CanvasGroup& hudCanvasGroup;
        engine::scene::CanvasGroup& titleCanvasGroup;
        engine::scene::Node& chainPreviewParent;
        TargetProgressView& targetProgressView;
        engine::ui::Text& chapterNameText;
        engine::ui::Text& levelNameText;
        engine::ui::Button& upgradeButton;
        TargetProgressView& upgradeProgress;
        engine::scene::Canvas& upgradeButtonCanvas;
        engine::ui::Animator& upgradeButtonAnimator;
        engine::scene::Node& upgradeLock;
        engine::scene::Node& upgradeButtonTutorialArrow;
        engine::scene::CanvasGroup& boosterCanvasGroup;
        std::vector<BoosterView*> boosterViews;
        QuestButtonView& questsButton;
        engine::ui::Button& slotButton;
        engine::scene::Canvas& slotsButtonCanvas;
        engine::scene::Node& slotsButtonTutorialArrow;
        engine::ui::Image& slotsCounterBackground;
        engine::ui::Text& slotsCounterText;
    };

    // The HUD's canvas root "GameplayHudView".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens);

    explicit GameplayHudView(Parts parts) : _parts(parts) {}

    engine::scene::CanvasGroup& HudCanvasGroup() { return _parts.hudCanvasGroup; }
    engine::scene::CanvasGroup& TitleCanvasGroup() { return _parts.titleCanvasGroup; }
    engine::scene::Node& ChainPreviewParent() { return _parts.chainPreviewParent; }
    hud::TargetProgressView& TargetProgressView() { return _parts.targetProgressView; }
    engine::ui::Button& UpgradeButton() { return _parts.upgradeButton; }
    hud::TargetProgressView& UpgradeProgress() { return _parts.upgradeProgress; }
    engine::scene::CanvasGroup& BoostersCanvasGroup() { return _parts.boosterCanvasGroup; }
    const std::vector<BoosterView*>& BoosterViews() const { return _parts.boosterViews; }
    QuestButtonView& QuestsButton() { return _parts.questsButton; }
    engine::ui::Button& SlotButton() { return _parts.slotButton; }
    const Parts& GetParts() const { return _parts; }

    void SetChapterName(std::string name) { _parts.chapterNameText.SetText(std::move(name)); }
    void SetLevelName(std::string name) { _parts.levelNameText.SetText(std::move(name)); }
    void SetUpgradeButtonVisible(bool visible) { _parts.upgradeButton.GetNode().SetActive(visible); }
    void SetUpgradeButtonReady(bool ready) { _parts.upgradeButtonAnimator.SetBool(KReadyHash, ready); }
    void SetUpgradeLocked(bool locked) { _parts.upgradeLock.SetActive(locked); }
    // Lifts the button above the tutorial overlay, with its arrow.
    void SetOverrideUpgradeButtonSorting(bool lifted);
    void SetSlotButtonVisible(bool visible) { _parts.slotButton.GetNode().SetActive(visible); }
    // Lifts the slot button above the tutorial overlay, with its arrow.
    void SetOverrideSlotButtonSorting(bool lifted);
    // The counter's text, on the empty colour at 0.
    void SetSpinsAmount(uint32_t spins);

private:
    Parts _parts;
};

}  // namespace hud
