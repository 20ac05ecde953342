#pragma once
// The ladder of element levels, five to a tier, with the element animation timings.
// Element levels count from 1 and tiers from 1; level L is in tier index
// floor((L - 1) / 5). Settings of levels past the last tier wrap round to tier 1,
// so merges beyond the ladder still draw; the album's tier lookup does not wrap.
#include <span>
#include <vector>

#include "engine/assets/asset_reference.hpp"
#include "game/gameplay/config/combine_animation_settings.hpp"
#include "game/gameplay/config/drop_animation_settings.hpp"
#include "game/gameplay/config/element_tier_settings.hpp"
#include "game/gameplay/config/wave_animation_settings.hpp"

namespace configs {

class ElementsConfig final {
public:
    static constexpr int ElementsPerTier = 5;

    ElementsConfig() = default;
    ElementsConfig(CombineAnimationSettings combine, DropAnimationSettings drop, WaveAnimationSettings wave,
                   std::vector<ElementTierSettings> tierSettings);

    static int GetTierIndex(int elementLevel);
    static int GetElementTier(int elementLevel) { return GetTierIndex(elementLevel) + 1; }
    static bool IsFinalElementInTier(int elementLevel) { return elementLevel % ElementsPerTier == 0; }

    // Throws std::out_of_range outside 1..TierCount.
    const ElementTierSettings& GetTierSettings(int elementTier) const;
    // Wraps past the last tier; throws std::out_of_range below level 1 or without tiers.
    const ElementSettings& GetElementSettings(int elementLevel) const;
    const engine::assets::AssetReference& GetElementSprite(int elementLevel) const {
        return GetElementSettings(elementLevel).Sprite();
    }
    int GetElementUpgradeUnlockLevel(int elementLevel) const {
        return GetElementSettings(elementLevel).LevelForUpgradeUnlock();
    }

    int TierCount() const { return static_cast<int>(_tierSettings.size()); }
    int ElementsCount() const { return TierCount() * ElementsPerTier; }
    std::span<const ElementTierSettings> Tiers() const { return _tierSettings; }

    const CombineAnimationSettings& GetCombineAnimationSettings() const { return _combineAnimationSettings; }
    const DropAnimationSettings& GetDropAnimationSettings() const { return _dropAnimationSettings; }
    const WaveAnimationSettings& GetWaveAnimationSettings() const { return _waveAnimationSettings; }

private:
    CombineAnimationSettings _combineAnimationSettings;
    DropAnimationSettings _dropAnimationSettings;
    WaveAnimationSettings _waveAnimationSettings;
    std::vector<ElementTierSettings> _tierSettings;
};

}  // namespace configs
