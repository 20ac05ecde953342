#pragma once
// The icons a text can show inline with <sprite index=N>.
#include <vector>

#include "engine/gfx/sprite.hpp"

namespace engine::ui {

class SpriteAtlas final {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::vector<gfx::Sprite> sprites) : _sprites(std::move(sprites)) {}

    // The icon at `index`, or nullptr when there is none.
    const gfx::Sprite* Get(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= _sprites.size()) return nullptr;
        return &_sprites[static_cast<size_t>(index)];
    }
    size_t Count() const { return _sprites.size(); }

private:
    std::vector<gfx::Sprite> _sprites;
};

}  // namespace engine::ui
