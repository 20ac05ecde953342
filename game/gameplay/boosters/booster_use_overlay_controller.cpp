/*
 * Follows the selected booster and keeps the use overlay in step with it. `Initialize` subscribes
 * to the selection, a first selection builds and fills the view, and later ones only switch its
 * row. A click on Use travels the other way, through the model pool to the booster.
 */
#include "game/gameplay/boosters/booster_use_overlay_controller.hpp"

#include "engine/scene/weak_handle.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/boosters/booster_names.hpp"

namespace boosters {

// The set-up callback captures `this`, so the controller must stay at the same address and be
// alive when the view is made.
BoosterUseOverlayController::BoosterUseOverlayController(engine::di::Lazy<BoosterUseOverlayView> lazyView,
                                                         IBoosterSelectionModel& selection,
                                                         IBoosterModelPool& modelPool, const IBoosterConfig& config,
                                                         const engine::rx::IReadOnlyReactiveProperty<bool>& elementInteractionAllowed,
                                                         engine::scene::Camera& gameCamera,
                                                         audio::IAudioService& audioService,
                                                         lifetime::IDisposer& disposer)
    : _view(std::move(lazyView), [this](BoosterUseOverlayView& view) { InitializeView(view); }),
      _selection(selection),
      _modelPool(modelPool),
      _config(config),
      _elementInteractionAllowed(elementInteractionAllowed),
      _gameCamera(gameCamera),
      _audioService(audioService),
      _disposer(disposer) {}

void BoosterUseOverlayController::Initialize() {
    _disposer.Add(_selection.SelectedBooster().Subscribe(
        [this](const std::optional<BoosterType>& type) { OnBoosterSelected(type); }));
}

void BoosterUseOverlayController::InitializeView(BoosterUseOverlayView& view) {
    views::ShowThroughCamera(view.GetNode(), _gameCamera, {0, 0, 0});
    // Names and descriptions are written once for all boosters, so later selections need only
    // switch rows.
    for (const BoosterType type : KBoosterTypes) {
        const auto& settings = _config.GetBoosterSettings(type);
        view.SetExplanation(type, settings.Name(), settings.Description());
    }
    // Reads the selection at click time, because this one subscription serves every booster
    // selected later.
    _disposer.Add(view.UseButton().OnClick().Subscribe(
        [this](engine::rx::Unit) { OnUseClicked(_selection.SelectedBooster().Value()); }));
    // Holds the view weakly, since the scene may have destroyed it before disposal runs. The
    // callback then does nothing.
    lifetime::OnDisposal(_disposer, [weak = engine::scene::MakeWeak(view)] {
        if (auto live = weak.lock(); live && !live->IsDestroyed()) live->SetVisible(false);
    });
}

void BoosterUseOverlayController::OnBoosterSelected(const std::optional<BoosterType>& boosterType) {
    if (!boosterType) {
        // `IfMade` avoids building the overlay merely to hide it when nothing has been selected
        // yet.
        if (auto view = _view.IfMade()) view->SetVisible(false);
        return;
    }
    auto view = _view.Get();
    // No view may be available here, and the selection is then left without an overlay.
    if (!view) return;
    // The row is chosen before the overlay is shown, so the previous booster's text does not
    // appear.
    view->SetBoosterType(*boosterType);
    view->SetVisible(true);
}

void BoosterUseOverlayController::OnUseClicked(const std::optional<BoosterType>& boosterType) {
    // Like the booster buttons, only while the board takes input: not mid-settle,
    // nor once the level is won.
    if (!_elementInteractionAllowed.Value()) return;
    // Plays after the input check, so a refused click is silent.
    _audioService.PlayButtonClickSfx();
    if (!boosterType) {
        if (auto view = _view.IfMade()) view->SetVisible(false);
        return;
    }
    switch (*boosterType) {
        case BoosterType::Organize: _modelPool.ActivateOrganize(); return;
        case BoosterType::Evolve: _modelPool.ActivateEvolve(); return;
        // Nothing to fire: these two need board elements, and the view hides the Use button for
        // them.
        case BoosterType::Swap:
        case BoosterType::Combine: return;
    }
}

}  // namespace boosters
