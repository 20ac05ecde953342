#pragma once
// A lightning over every element of a Combine, the merged ones and the tapped one,
// for half a second. The lightnings hold nothing on the board; those still shown
// when the scene ends go back to their pool with it.
#include <vector>

#include "engine/di/initializable.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/views/i_view_pool.hpp"
#include "game/gameplay/boosters/booster_effect_views.hpp"
#include "game/gameplay/boosters/i_booster_effect_model.hpp"
#include "game/gameplay/elements/i_element_view_pool.hpp"

namespace boosters {

class CombineLightningEffectController final : public engine::di::IInitializable {
public:
    static constexpr double KLightningTime = 0.5;

    CombineLightningEffectController(views::IViewPool<CombineLightningView>& lightningPool,
                                     const elements::IElementViewPool& elementViewPool,
                                     IBoosterEffectModel& effectModel, engine::tween::TweenManager& tweens,
                                     lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void ShowEffect(const std::vector<elements::ElementModelPtr>& elementModels);

    views::IViewPool<CombineLightningView>& _lightningPool;
    const elements::IElementViewPool& _elementViewPool;
    IBoosterEffectModel& _effectModel;
    engine::tween::TweenManager& _tweens;
    lifetime::IDisposer& _disposer;
};

}  // namespace boosters
