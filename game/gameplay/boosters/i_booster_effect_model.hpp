#pragma once
#include <vector>

#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "game/gameplay/core/element_model.hpp"

namespace boosters {

// How the booster models ask for their effects; one controller draws each.
class IBoosterEffectModel {
public:
    virtual ~IBoosterEffectModel() = default;
    // Once per Organize use.
    virtual engine::rx::Subject<engine::rx::Unit>& OrganizeEffect() = 0;
    // The elements an Evolve raised.
    virtual engine::rx::Subject<std::vector<elements::ElementModelPtr>>& EvolveEffect() = 0;
    // The elements a Combine merged, then the tapped one.
    virtual engine::rx::Subject<std::vector<elements::ElementModelPtr>>& CombineEffect() = 0;
};

class BoosterEffectModel final : public IBoosterEffectModel {
public:
    engine::rx::Subject<engine::rx::Unit>& OrganizeEffect() override { return _organizeEffect; }
    engine::rx::Subject<std::vector<elements::ElementModelPtr>>& EvolveEffect() override { return _evolveEffect; }
    engine::rx::Subject<std::vector<elements::ElementModelPtr>>& CombineEffect() override { return _combineEffect; }

private:
    engine::rx::Subject<engine::rx::Unit> _organizeEffect;
    engine::rx::Subject<std::vector<elements::ElementModelPtr>> _evolveEffect;
    engine::rx::Subject<std::vector<elements::ElementModelPtr>> _combineEffect;
};

}  // namespace boosters
