#pragma once
// A tappable widget. A click is a press and a release on the button while it is
// interactable (see ClickGesture); the pointer streams report every press and
// release it receives, interactable or not. With `pressedScale` below 1 the node
// shrinks while an interactable press is held, as touch feedback. A button that
// leaves the active tree while pressed forgets the press, so the release it may
// get later is no click. While it is not interactable, the image on its own node is
// drawn tinted with `disabledTint`, so that it looks unpressable.
#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/click_gesture.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine::ui {

class Button final : public scene::Component, public IPointerHandler {
public:
    bool interactable = true;
    float pressedScale = 1;
    gfx::Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    rx::Observable<rx::Unit> OnClick() const { return _click.AsObservable(); }
    rx::Observable<PointerEvent> OnPointerDown() const { return _down.AsObservable(); }
    rx::Observable<PointerEvent> OnPointerUp() const { return _up.AsObservable(); }

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    ClickGesture _gesture;
    gfx::Vec3 _restScale{1, 1, 1};
    bool _shownPressed = false;
    rx::Subject<rx::Unit> _click;
    rx::Subject<PointerEvent> _down;
    rx::Subject<PointerEvent> _up;
};

}  // namespace engine::ui
