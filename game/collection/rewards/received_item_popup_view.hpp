#pragma once
// The small card that announces a reward, on a canvas root "ReceivedItemPopupView":
// the "card" with the item's picture "itemImage", its one line "itemDescription"
// (rich text, so "<sprite index=0>" shows the coin) and the "closeButton". Its
// animator plays the opening when the view is shown and the closing on the "Close"
// trigger, both on unscaled time; the end of each is pushed on OpenCallback and
// CloseCallback.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace rewards {

class ReceivedItemPopupView final : public engine::scene::Component {
public:
    // Above the popups (the shop among them), below the message box.
    static constexpr int KSortingOrder = 700;
    static constexpr float KOpenAnimationTime = 0.3f;
    static constexpr float KCloseAnimationTime = 0.25f;

    struct Parts {
        engine::scene::Canvas& canvas;
        engine::ui::Animator& animator;
        engine::ui::Button& closeButton;
        engine::ui::Image& itemImage;
        engine::ui::Text& itemDescription;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit ReceivedItemPopupView(Parts parts) : _parts(parts) {}

    engine::scene::Canvas& Canvas() const { return _parts.canvas; }
    engine::ui::Button& CloseButton() const { return _parts.closeButton; }
    engine::rx::Observable<engine::rx::Unit> OpenCallback() const { return _openCallback.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> CloseCallback() const { return _closeCallback.AsObservable(); }
    void SetItemSprite(engine::gfx::Sprite sprite) { _parts.itemImage.sprite = std::move(sprite); }
    void SetItemDescription(std::string text) { _parts.itemDescription.SetText(std::move(text)); }
    const engine::ui::Text& ItemDescription() const { return _parts.itemDescription; }
    engine::scene::Node& ItemTransform() const { return _parts.itemImage.GetNode(); }
    bool Visible() const { return GetNode().ActiveSelf(); }
    // Showing a hidden view starts its opening.
    void SetVisible(bool visible);
    // Starts the closing.
    void Close();
    // Plays the opening again from where a closing stands, without hiding the view.
    void Reopen();

    void OnDestroy() override { _animatorEvents.Dispose(); }

private:
    void OnPopupOpened() { _openCallback.OnNext({}); }
    void OnPopupClosed() { _closeCallback.OnNext({}); }

    Parts _parts;
    engine::rx::Subject<engine::rx::Unit> _openCallback;
    engine::rx::Subject<engine::rx::Unit> _closeCallback;
    engine::rx::CompositeDisposable _animatorEvents;
};

}  // namespace rewards
