#pragma once
#include "game/gameplay/gameplay_scene/background_view.hpp"
#include "game/progression/level_won/i_background_picture.hpp"

namespace gameplay_scene {

// The scene's background as the level-won panel sets it for the next level.
class BackgroundPicture final : public level_won::IBackgroundPicture {
public:
    explicit BackgroundPicture(BackgroundView& view) : _view(view) {}

    void SetBackgroundSprite(const engine::gfx::Sprite& sprite) override { _view.SetBackgroundSprite(sprite); }

private:
    BackgroundView& _view;
};

}  // namespace gameplay_scene
