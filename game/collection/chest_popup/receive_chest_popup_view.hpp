#pragma once
// The chest popup: the "chest" (a skeletal animation with "idle" and "open") between
// its markers "chestInitialPosition" and "chestOpenPosition", three reward cards and
// their places "rewardPosition_<i>", and "tapToContinueText"; "closeButton" covers
// the whole popup and takes every tap. Its animator opens and closes it (unscaled
// time); the ends of both push the open and close callbacks.
#include <memory>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/skeleton_animation.hpp"
#include "game/collection/chest_popup/chest_reward_view.hpp"

namespace chest_popup {

class ReceiveChestPopupView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 650;
    static constexpr int KRewardSlots = 3;
    static constexpr float KOpenAnimationTime = 0.4f;
    static constexpr float KCloseAnimationTime = 0.3f;
    static constexpr const char* KIdleAnimation = "idle";
    static constexpr const char* KOpenAnimation = "open";

    struct Parts {
        engine::scene::Canvas& canvas;
        engine::ui::Animator& animator;
        engine::ui::Button& closeButton;
        engine::ui::SkeletonAnimation& chestSkeleton;
        engine::scene::RectTransform& chestTransform;
        engine::scene::RectTransform& chestInitialPosition;
        engine::scene::RectTransform& chestOpenPosition;
        std::vector<engine::scene::RectTransform*> rewardPositions;
        std::vector<ChestRewardView*> rewardViews;
        engine::scene::Node& tapToContinueText;
    };

    // Root "ReceiveChestPopupView".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit ReceiveChestPopupView(Parts parts) : _parts(std::move(parts)) {}

    const Parts& GetParts() const { return _parts; }
    engine::scene::Canvas& Canvas() const { return _parts.canvas; }
    engine::ui::Button& CloseButton() const { return _parts.closeButton; }
    engine::ui::SkeletonAnimation& ChestSkeleton() const { return _parts.chestSkeleton; }
    engine::scene::RectTransform& ChestTransform() const { return _parts.chestTransform; }
    engine::scene::RectTransform& ChestInitialPosition() const { return _parts.chestInitialPosition; }
    engine::scene::RectTransform& ChestOpenPosition() const { return _parts.chestOpenPosition; }
    const std::vector<engine::scene::RectTransform*>& RewardPositions() const { return _parts.rewardPositions; }
    const std::vector<ChestRewardView*>& RewardViews() const { return _parts.rewardViews; }
    engine::rx::Observable<engine::rx::Unit> OpenCallback() const { return _openCallback.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> CloseCallback() const { return _closeCallback.AsObservable(); }

    bool Visible() const { return GetNode().ActiveSelf(); }
    // Showing plays the opening from its start.
    void SetVisible(bool visible);
    void SetTapToContinueVisible(bool visible) { _parts.tapToContinueText.SetActive(visible); }
    void Close();

    void OnDestroy() override;

private:
    void OnAnimationEvent(const std::string& name);

    Parts _parts;
    engine::rx::Subject<engine::rx::Unit> _openCallback;
    engine::rx::Subject<engine::rx::Unit> _closeCallback;
    engine::rx::Disposable _animatorEvents;
};

}  // namespace chest_popup
