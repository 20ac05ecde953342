#pragma once
// Plays the wave for every Organize use, over the board through the gameplay camera. The wave holds nothing on the board: the
// elements' own moves are the board animations.
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "engine/scene/camera.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/views/lazy_view.hpp"
#include "game/gameplay/boosters/i_booster_effect_model.hpp"
#include "game/gameplay/boosters/organize_wave_effect_view.hpp"

namespace boosters {

class OrganizeWaveEffectController final : public engine::di::IInitializable {
public:
    OrganizeWaveEffectController(engine::di::Lazy<OrganizeWaveEffectView> lazyView, IBoosterEffectModel& effectModel,
                                 engine::scene::Camera& gameCamera, lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void InitializeView(OrganizeWaveEffectView& view);
    void ShowEffect();

    views::LazyView<OrganizeWaveEffectView> _view;
    IBoosterEffectModel& _effectModel;
    engine::scene::Camera& _gameCamera;
    lifetime::IDisposer& _disposer;
};

}  // namespace boosters
