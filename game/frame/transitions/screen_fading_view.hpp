/*
 * Gives the transition service two handles on the black cover: SetVisible switches the whole node,
 * and FadingImage exposes the image whose alpha is faded.
 */
#pragma once
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"

namespace transitions {

// The black cover: a full-screen image "fadingImage" whose alpha is animated.
class ScreenFadingView final : public engine::scene::Component {
public:
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool Visible() const { return GetNode().ActiveSelf(); }
    // Locks to null until Create has set it and after the image is destroyed.
    const std::weak_ptr<engine::ui::Image>& FadingImage() const { return _fadingImage; }

private:
    std::weak_ptr<engine::ui::Image> _fadingImage;
};

}  // namespace transitions
