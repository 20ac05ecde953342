#pragma once
// The popup that presents a newly discovered album tier: the tier's photo "elementPhoto",
// the element "elementIcon", the tier's name "elementName", the buttons "continueButton"
// and "albumButton" (with "tutorialArrow"). It opens and closes through its own
// animator (on unscaled time), whose clips end in the events its callbacks publish.
// It has no close or blocker button of the popup base: only its two buttons end it.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/controls/reactive_button.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"

namespace element_discovered {

class ElementDiscoveredPopupView final : public popups::AbstractPopupView {
public:
    static constexpr int KSortingOrder = 550;
    static constexpr float KOpenAnimationTime = 0.5f;
    static constexpr float KCloseAnimationTime = 0.3f;

    struct Parts {
        engine::ui::Animator& animator;
        engine::ui::Button& albumButton;
        engine::ui::Button& continueButton;
        engine::ui::Image& elementPhoto;
        engine::ui::Image& elementIcon;
        engine::ui::Text& elementName;
        engine::scene::Node& tutorialArrow;
    };

    // Root "ElementDiscoveredPopupView".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit ElementDiscoveredPopupView(Parts parts);

    controls::ReactiveButton& AlbumButton() { return _albumButton; }
    controls::ReactiveButton& ContinueButton() { return _continueButton; }
    void SetElementPhoto(engine::gfx::Sprite sprite);
    void SetElementIcon(engine::gfx::Sprite sprite);
    void SetElementName(std::string name);
    void SetTutorialArrowVisible(bool visible);
    // Plays the opening from its start.
    void PlayOpen();
    void Close();

    engine::rx::Observable<engine::rx::Unit> OpenAnimationFinishedCallback() const {
        return _openAnimationFinished.AsObservable();
    }
    engine::rx::Observable<engine::rx::Unit> CloseAnimationFinishedCallback() const {
        return _closeAnimationFinished.AsObservable();
    }

    void OnDestroy() override;

private:
    void OnAnimationEvent(const std::string& name);

    Parts _parts;
    controls::ReactiveButton _albumButton;
    controls::ReactiveButton _continueButton;
    engine::rx::Subject<engine::rx::Unit> _openAnimationFinished;
    engine::rx::Subject<engine::rx::Unit> _closeAnimationFinished;
    engine::rx::Disposable _animatorEvents;
};

}  // namespace element_discovered
