#include "game/frame/popups/popup_frame.hpp"

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/views/view_builder.hpp"

namespace popups {

namespace {

const engine::gfx::Color KBlurTint{0.85f, 0.9f, 1.0f, 0.0f};
const engine::gfx::Color KDimmerTint{0, 0, 0, 0};

}  // namespace

engine::scene::RectTransform& AddPopupFrame(engine::scene::Node& root, engine::assets::ArtKit& art,
                                            engine::gfx::Vec2 contentSize) {
    auto& blur = views::AddStretched(root, std::string(KBlurName));
    views::AddImage(blur.GetNode(), art, "dimmer/black", KBlurTint).raycastTarget = false;
    auto& blocker = views::AddStretched(root, std::string(KRaycastBlockerName));
    views::AddImage(blocker.GetNode(), art, "dimmer/black", KDimmerTint);
    blocker.GetNode().AddComponent<engine::ui::Button>();
    auto& content = views::AddRect(root, std::string(KContentName), {}, contentSize);
    views::AddImage(content.GetNode(), art, "panel/default");
    return content;
}

}  // namespace popups
