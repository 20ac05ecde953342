#pragma once
// The praise after a long chain, over the board: shown, its picture pops in, stays
// a moment and fades (its own animation, on the game's time).
#include <memory>

#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"

namespace chain_feedback {

class ChainFeedbackView final : public engine::scene::Component {
public:
    static constexpr const char* KShowState = "Show";
    static constexpr float KShowTime = 1.7f;

    ChainFeedbackView(engine::ui::Image& messageImage, engine::ui::Animator& animator)
        : _messageImage(messageImage), _animator(animator) {}

    // "ChainFeedbackView" under `parent`, hidden.
    static ChainFeedbackView& Create(engine::scene::Node& parent, engine::gfx::Vec2 position);

    void SetVisible(bool visible);
    void SetMessageSprite(const engine::gfx::Sprite& sprite) { _messageImage.sprite = sprite; }
    engine::scene::Node& MessageTransform() { return _messageImage.GetNode(); }

private:
    engine::ui::Image& _messageImage;
    engine::ui::Animator& _animator;
};

}  // namespace chain_feedback
