/*
 * Holds weak handles to the parts of one row and offers them in two ways. The setters take
 * finished values and tolerate parts that are gone, whereas the accessors hand out live references
 * for wiring presses and sliding the row. Create is the one place that fills the handles, so a
 * view added to a node by other means has empty ones.
 */
#pragma once
// One row of the quests popup: the quest's icon and text, its progress bar, its spin
// reward with the claim and claim-double buttons, and, while the slot cools down,
// the countdown instead. Root "QuestElementView_<slot>".
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace quests {

class QuestElementView final : public engine::scene::Component {
public:
    static constexpr engine::gfx::Vec2 KSize{900, 300};

    static QuestElementView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art, int slot,
                                    engine::gfx::Vec2 position);

    // These four accessors dereference the locked pointer directly, so they may be called only
    // after Create and while the row's nodes exist. The temporary owner ends with the call, so the
    // returned reference does not keep the part alive.
    engine::scene::RectTransform& Transform() const { return *_transform.lock(); }
    engine::ui::Button& ClaimButton() const { return *_claimButton.lock(); }
    engine::ui::Button& ClaimDoubleButton() const { return *_claimDoubleButton.lock(); }
    engine::ui::Button& SkipButton() const { return *_skipButton.lock(); }

    void SetLocked(bool locked);
    void SetTargetProgress(int targetProgress, int requiredTarget);
    void SetQuestIcon(const engine::gfx::Sprite& sprite);
    void SetDescription(std::string text);
    void SetRewardAmount(std::string text);
    void SetRemainingTime(std::string text);
    void SetSkipButtonVisible(bool visible);

private:
    // Switched as a pair by SetLocked; setting just one would show both groups or neither.
    std::weak_ptr<engine::scene::Node> _lockedGameObject;
    std::weak_ptr<engine::scene::Node> _unlockedGameObject;
    std::weak_ptr<engine::scene::RectTransform> _transform;
    std::weak_ptr<engine::ui::Image> _questIcon;
    std::weak_ptr<engine::ui::Text> _description;
    std::weak_ptr<engine::ui::Image> _progressFill;
    std::weak_ptr<engine::ui::Text> _progressText;
    std::weak_ptr<engine::ui::Text> _rewardAmount;
    std::weak_ptr<engine::ui::Button> _claimButton;
    std::weak_ptr<engine::ui::Button> _claimDoubleButton;
    std::weak_ptr<engine::ui::Text> _remainingTimeText;
    std::weak_ptr<engine::ui::Button> _skipButton;
};

}  // namespace quests
