#pragma once
// Shows the use overlay for the selected booster, built on the first selection and
// drawn through the gameplay camera like the HUD, so a lifted button rises above it;
// hides it when nothing is selected (a use deselects) and when the scene ends.
// Its Use button fires Organize or Evolve while the board takes input; Swap and
// Combine fire from the board.
#include <memory>
#include <optional>

#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "engine/scene/camera.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/views/lazy_view.hpp"
#include "game/gameplay/boosters/booster_use_overlay_view.hpp"
#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/gameplay/boosters/i_booster_model_pool.hpp"
#include "game/gameplay/boosters/i_booster_selection_model.hpp"

namespace boosters {

class BoosterUseOverlayController final : public engine::di::IInitializable {
public:
    BoosterUseOverlayController(engine::di::Lazy<BoosterUseOverlayView> lazyView, IBoosterSelectionModel& selection,
                                IBoosterModelPool& modelPool, const IBoosterConfig& config,
                                const engine::rx::IReadOnlyReactiveProperty<bool>& elementInteractionAllowed,
                                engine::scene::Camera& gameCamera, audio::IAudioService& audioService,
                                lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void OnBoosterSelected(const std::optional<BoosterType>& boosterType);
    void InitializeView(BoosterUseOverlayView& view);
    void OnUseClicked(const std::optional<BoosterType>& boosterType);

    views::LazyView<BoosterUseOverlayView> _view;
    IBoosterSelectionModel& _selection;
    IBoosterModelPool& _modelPool;
    const IBoosterConfig& _config;
    const engine::rx::IReadOnlyReactiveProperty<bool>& _elementInteractionAllowed;
    engine::scene::Camera& _gameCamera;
    audio::IAudioService& _audioService;
    lifetime::IDisposer& _disposer;
};

}  // namespace boosters
