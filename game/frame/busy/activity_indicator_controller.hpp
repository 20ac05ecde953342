#pragma once
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "game/frame/busy/activity_indicator_view.hpp"
#include "game/frame/busy/i_activity_indicator_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/views/lazy_view.hpp"

namespace busy {

// Shows the view while the model asks for it; the view is made on the first show
// and hidden when the context ends.
class ActivityIndicatorController final : public engine::di::IInitializable {
public:
    ActivityIndicatorController(engine::di::Lazy<ActivityIndicatorView> lazyView, IActivityIndicatorModel& model,
                                lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void OnShowCommand(bool show);

    views::LazyView<ActivityIndicatorView> _view;
    IActivityIndicatorModel& _model;
    lifetime::IDisposer& _disposer;
};

}  // namespace busy
