#pragma once
#include "engine/gfx/sprite.hpp"

namespace level_won {

// The gameplay scene's full-screen picture behind the board.
class IBackgroundPicture {
public:
    virtual ~IBackgroundPicture() = default;
    virtual void SetBackgroundSprite(const engine::gfx::Sprite& sprite) = 0;
};

}  // namespace level_won
