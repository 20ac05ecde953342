/*
 * Shows and hides a popup through its root node's active flag and collects weak handles to its
 * parts. The close button is not looked up by name, so it has to come from SetCloseButton.
 */
#include "game/frame/popups/abstract_popup_view.hpp"

#include "engine/scene/node.hpp"
#include "game/frame/popups/view_parts.hpp"

namespace popups {

bool AbstractPopupView::Visible() const { return GetNode().ActiveSelf(); }

void AbstractPopupView::SetVisible(bool visible) { GetNode().SetActive(visible); }

void AbstractPopupView::SetCloseButton(engine::ui::Button& button) { _closeButton = WeakOf(button); }

// An expired handle means never set or already gone; a repeated call therefore keeps live parts
// and searches only for the rest.
void AbstractPopupView::FindParts() {
    auto& node = GetNode();
    if (_canvas.expired()) _canvas = WeakOf(node.GetComponent<engine::scene::Canvas>());
    if (_content.expired()) _content = WeakOf(PartOf<engine::scene::RectTransform>(node, KContentName));
    if (_raycastBlockerButton.expired())
        _raycastBlockerButton = WeakOf(PartOf<engine::ui::Button>(node, KRaycastBlockerName));
    if (_raycastBlockerImage.expired())
        _raycastBlockerImage = WeakOf(PartOf<engine::ui::Image>(node, KRaycastBlockerName));
    if (_blurImage.expired()) _blurImage = WeakOf(PartOf<engine::ui::Image>(node, KBlurName));
}

}  // namespace popups
