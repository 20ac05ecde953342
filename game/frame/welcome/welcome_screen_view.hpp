#pragma once
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace welcome {

// The first screen of every run: the welcome picture, the game's title and the
// play button.
class WelcomeScreenView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 0;

    // The canvas root "WelcomeScreenView" with "background", "titleText" and
    // "playButton" (label "label").
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    WelcomeScreenView(engine::ui::Button& playButton, engine::scene::CanvasGroup& canvasGroup)
        : _playButton(playButton), _canvasGroup(canvasGroup) {}

    engine::ui::Button& PlayButton() const { return _playButton; }
    engine::scene::CanvasGroup& CanvasGroup() const { return _canvasGroup; }

private:
    engine::ui::Button& _playButton;
    engine::scene::CanvasGroup& _canvasGroup;
};

}  // namespace welcome
