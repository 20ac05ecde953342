#pragma once
#include <memory>

#include "engine/ui/button.hpp"
#include "game/frame/controls/i_button.hpp"

namespace controls {

// The engine's button seen through IButton. It holds the button weakly: once the
// button's node is destroyed there are no more clicks and it is never interactable.
class ReactiveButton final : public IButton {
public:
    explicit ReactiveButton(engine::ui::Button& button);

    engine::rx::Observable<engine::rx::Unit> OnClick() const override;
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;

private:
    std::weak_ptr<engine::ui::Button> _button;
};

}  // namespace controls
