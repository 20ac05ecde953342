#include "game/frame/popups/abstract_popup_view.hpp"

#include "engine/scene/node.hpp"
#include "game/frame/popups/popup_frame.hpp"
#include "game/frame/views/view_parts.hpp"

namespace popups {

bool AbstractPopupView::Visible() const { return GetNode().ActiveSelf(); }

void AbstractPopupView::SetVisible(bool visible) { GetNode().SetActive(visible); }

void AbstractPopupView::SetCloseButton(engine::ui::Button& button) { _closeButton = views::WeakOf(button); }

void AbstractPopupView::FindParts() {
    auto& node = GetNode();
    if (_canvas.expired()) _canvas = views::WeakOf(node.GetComponent<engine::scene::Canvas>());
    if (_content.expired()) _content = views::WeakOf(views::PartOf<engine::scene::RectTransform>(node, KContentName));
    if (_raycastBlockerButton.expired())
        _raycastBlockerButton = views::WeakOf(views::PartOf<engine::ui::Button>(node, KRaycastBlockerName));
    if (_raycastBlockerImage.expired())
        _raycastBlockerImage = views::WeakOf(views::PartOf<engine::ui::Image>(node, KRaycastBlockerName));
    if (_blurImage.expired()) _blurImage = views::WeakOf(views::PartOf<engine::ui::Image>(node, KBlurName));
}

}  // namespace popups
