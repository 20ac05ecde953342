#pragma once
// What the gameplay scene binds for features still to come: no booster is ever
// selected, and level-ups show no particle burst or wave yet.
#include <optional>

#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/effects/i_element_effect_factory.hpp"
#include "game/gameplay/selection/i_selection_boosters.hpp"

namespace gameplay_scene {

class NoBoosters final : public selection::ISelectionBoosters {
public:
    const engine::rx::IReadOnlyReactiveProperty<std::optional<boosters::BoosterType>>& SelectedBooster()
        const override {
        return _selected;
    }
    void ActivateSwap(const elements::ElementModelPtr&, const elements::ElementModelPtr&) override {}
    void ActivateCombine(const elements::ElementModelPtr&, const std::vector<elements::ElementModelPtr>&) override {}

private:
    engine::rx::ReactiveProperty<std::optional<boosters::BoosterType>> _selected{std::nullopt};
};

class NoElementEffects final : public effects::IElementEffectFactory {
public:
    void CreateTransformEffect(engine::gfx::Vec2) override {}
    void CreateWaveExplosion(engine::gfx::Vec2) override {}
    void CreateNextTierTransformEffect(engine::gfx::Vec2) override {}
};

}  // namespace gameplay_scene
