#pragma once
// The connect tutorial on the first board: a finger that draws the chain to make
// (along the bottom row, or zigzag when "Diagonal" is set) and the mascot with its
// bubble below the board. Drawn through the gameplay camera.
#include <array>
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/animator.hpp"
#include "game/gameplay/tutorial/mascot_view.hpp"

namespace tutorial_presenters {

class ConnectTutorialView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 30;
    // The five cells each gesture passes, in the canvas's units.
    using FingerPath = std::array<engine::gfx::Vec2, 5>;

    struct Parts {
        engine::scene::Canvas& canvas;
        engine::ui::Animator& fingerAnimator;
        tutorial::MascotParts mascot;
    };

    // The root "ConnectTutorialView" on a canvas; the caller draws it through its camera.
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, const FingerPath& horizontal,
                                                       const FingerPath& diagonal, engine::gfx::Vec2 mascotPosition);

    explicit ConnectTutorialView(Parts parts) : _parts(parts) {}

    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool FingerVisible() const { return _parts.fingerAnimator.GetNode().ActiveSelf(); }
    void SetFingerVisible(bool visible);
    bool DiagonalFingerTutorial() const;
    void SetDiagonalFingerTutorial(bool diagonal);
    void SetSpeechBubbleText(std::string text) { _parts.mascot.speechBubbleText.SetText(std::move(text)); }
    engine::scene::Canvas& Canvas() { return _parts.canvas; }
    const tutorial::MascotParts& Mascot() const { return _parts.mascot; }

private:
    Parts _parts;
};

}  // namespace tutorial_presenters
