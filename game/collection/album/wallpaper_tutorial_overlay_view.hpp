#pragma once
// The wallpapers tutorial's overlay over the whole album: "continueButton" takes every tap,
// "dimmer_<side>" darken all but the highlighted area (the whole screen until one is
// set), the mascot "birdGroup" stands at the lower left with its "speechBubble"
// holding "speechBubbleText".
#include <array>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace album {

class WallpaperTutorialOverlayView final : public engine::scene::Component {
public:
    struct Parts {
        engine::ui::Button& button;
        engine::scene::RectTransform& birdGroup;
        engine::scene::RectTransform& speechBubble;
        engine::ui::Text& speechBubbleText;
        // Below, above, left of and right of the highlighted area.
        std::array<engine::scene::RectTransform*, 4> dimmers;
    };

    // "wallpaperTutorialOverlayView" filling `parent`, hidden.
    static WallpaperTutorialOverlayView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art);

    explicit WallpaperTutorialOverlayView(Parts parts) : _parts(parts) {}

    const Parts& GetParts() const { return _parts; }
    engine::ui::Button& Button() const { return _parts.button; }
    engine::scene::RectTransform& BirdGroup() const { return _parts.birdGroup; }
    engine::scene::RectTransform& SpeechBubble() const { return _parts.speechBubble; }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    void SetSpeechBubbleText(std::string text) { _parts.speechBubbleText.SetText(std::move(text)); }
    // Leaves `area` (any rectangle on the same screen) undimmed.
    void SetMaskArea(const engine::scene::RectTransform& area);

private:
    Parts _parts;
};

}  // namespace album
