#pragma once
#include <memory>

#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace popups {

// The root component of a popup: its canvas, the content panel that slides, and
// the optional close button, full-screen blocker button, dimmer and blur images.
// Parts missing when the view starts are found by name: the node's own canvas and
// the children "Content", "img_raycast_blocker" (button and dimmer) and "img_blur".
// Every part is held weakly and reads as null once its node is gone.
class AbstractPopupView : public engine::scene::Component {
public:
    engine::scene::Canvas* Canvas() const { return _canvas.lock().get(); }
    engine::scene::RectTransform* Content() const { return _content.lock().get(); }
    engine::ui::Button* CloseButton() const { return _closeButton.lock().get(); }
    engine::ui::Button* RaycastBlockerButton() const { return _raycastBlockerButton.lock().get(); }
    engine::ui::Image* RaycastBlockerImage() const { return _raycastBlockerImage.lock().get(); }
    engine::ui::Image* BlurImage() const { return _blurImage.lock().get(); }

    bool Visible() const;
    void SetVisible(bool visible);

protected:
    AbstractPopupView() = default;

    void SetCloseButton(engine::ui::Button& button);
    // Fills the parts not set yet from the node and its children.
    void FindParts();

private:
    std::weak_ptr<engine::scene::Canvas> _canvas;
    std::weak_ptr<engine::scene::RectTransform> _content;
    std::weak_ptr<engine::ui::Button> _closeButton;
    std::weak_ptr<engine::ui::Button> _raycastBlockerButton;
    std::weak_ptr<engine::ui::Image> _raycastBlockerImage;
    std::weak_ptr<engine::ui::Image> _blurImage;
};

}  // namespace popups
