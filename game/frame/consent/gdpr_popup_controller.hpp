#pragma once
#include <functional>
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "engine/gfx/math.hpp"
#include "engine/platform/link_opener.hpp"
#include "game/frame/consent/gdpr_model.hpp"
#include "game/frame/consent/gdpr_popup_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/views/lazy_view.hpp"

namespace consent {

// Shows the consent notice whenever the model asks, plainly: no animation, no
// pause, no popup registry. Accepting stores consent, hides the notice and runs
// the action of the latest request once. There is no way to decline. A tap on a
// link opens its address through the link opener, which lets only safe schemes
// through and never uses a shell; the notice stays up.
class GdprPopupController final : public engine::di::IInitializable {
public:
    GdprPopupController(engine::di::Lazy<GdprPopupView> lazyView, GdprModel& gdprModel, lifetime::IDisposer& disposer,
                        engine::platform::LinkOpener& linkOpener);

    void Initialize() override;
    void OpenPopup(std::function<void()> onAccepted);

private:
    void InitializeView(GdprPopupView& view);
    void OnAcceptClicked();
    void OnUrlClick(engine::gfx::Vec2 screenPosition);

    views::LazyView<GdprPopupView> _view;
    GdprModel& _gdprModel;
    lifetime::IDisposer& _disposer;
    engine::platform::LinkOpener& _linkOpener;
    std::function<void()> _acceptedCallback;
};

}  // namespace consent
