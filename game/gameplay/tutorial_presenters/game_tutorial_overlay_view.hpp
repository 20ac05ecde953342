#pragma once
// The feature tutorials' overlay on the gameplay screen: the board dimmed behind the
// mascot and its bubble, the controls the tutorial asks for lifted above it by
// their own views. Drawn through the gameplay camera wherever that camera looks (the
// board or the slot machine); it lets every touch through.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "game/gameplay/tutorial/mascot_view.hpp"

namespace tutorial_presenters {

class GameTutorialOverlayView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 30;
    static constexpr float KDimmerAlpha = 0.55f;

    struct Parts {
        engine::scene::Canvas& canvas;
        tutorial::MascotParts mascot;
    };

    // The root "GameTutorialOverlayView", drawn through `camera`.
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, engine::scene::Camera& camera);

    GameTutorialOverlayView(Parts parts, engine::scene::Camera& camera) : _parts(parts), _camera(camera) {}

    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool Visible() const { return GetNode().ActiveSelf(); }
    void SetSpeechBubbleText(std::string text) { _parts.mascot.speechBubbleText.SetText(std::move(text)); }
    const std::string& SpeechBubbleText() const { return _parts.mascot.speechBubbleText.GetText(); }
    engine::scene::Canvas& Canvas() { return _parts.canvas; }
    const tutorial::MascotParts& Mascot() const { return _parts.mascot; }

    // Stays in front of the camera as it pans.
    void Update(float scaledDelta, float unscaledDelta) override;

private:
    Parts _parts;
    engine::scene::Camera& _camera;
};

}  // namespace tutorial_presenters
