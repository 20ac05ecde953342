/*
 * Builds the mascot's nodes and the tweens that bring it in. AddMascot returns references to the
 * parts together with the resting x, and the two tween functions work on that result, so the nodes
 * must still exist when they are called.
 */
#include "game/gameplay/tutorial/mascot_view.hpp"

#include "game/frame/tweens/scale_tweens.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/frame/views/view_tweens.hpp"

namespace tutorial {

namespace {

constexpr double KSlideTime = 0.5;
constexpr double KBubbleTime = 0.3;

}  // namespace

MascotParts AddMascot(engine::scene::Node& parent, engine::assets::ArtKit& art, engine::gfx::Vec2 position,
                      engine::gfx::Vec2 bubbleOffset, std::string text) {
    // The bubble is a child of the bird and the text a child of the bubble, so sliding the bird
    // moves all three and scaling the bubble scales its text.
    auto& bird = views::AddRect(parent, "birdGroup", position, {280, 280});
    // Neither image takes raycasts, so the mascot does not catch touches meant for what lies
    // behind it.
    views::AddImage(bird.GetNode(), art, "mascot/bird").raycastTarget = false;
    auto& bubble = views::AddRect(bird.GetNode(), "speechBubble", bubbleOffset, {620, 310});
    views::AddImage(bubble.GetNode(), art, "bubble/speech").raycastTarget = false;
    auto& label = views::AddText(bubble.GetNode(), "speechBubbleText", std::move(text), 40, {-10, 12}, {520, 230});
    label.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    label.color = engine::gfx::Color::FromRgb(0x4A3B2A);
    return {bird, bubble, label, position.x};
}

engine::tween::Sequence MascotEntrance(engine::tween::TweenManager& tweens, const MascotParts& mascot, bool unscaled) {
    // Takes effect on the call, before the sequence runs. With a resting x of 100 and the bird's
    // width of 280, the slide starts at 380. Using restX and not the current x lets the entrance
    // be built again without drifting.
    mascot.birdGroup.anchoredPosition.x = mascot.restX + mascot.birdGroup.Size().x;
    mascot.speechBubble.GetNode().GetTransform().SetLocalScale({0, 0, 0});
    // Appended steps run one after the other: the slide ends at 0.5 s and the bubble is full at
    // 0.8 s.
    return tweens.CreateSequence()
        .SetUnscaled(unscaled)
        .Append(views::AnchoredXTo(tweens, views::WeakOf(mascot.birdGroup), mascot.restX, KSlideTime))
        .Append(BubbleTo(tweens, mascot, 1));
}

engine::tween::Tween BubbleTo(engine::tween::TweenManager& tweens, const MascotParts& mascot, float scale) {
    return tweens::ScaleTo(tweens, mascot.speechBubble.GetNode(), scale, KBubbleTime);
}

}  // namespace tutorial
