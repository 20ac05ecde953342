/*
 * Maps a running element level to its tier and to the settings entry stored for it.
 */
#include "game/gameplay/config/elements_config.hpp"

#include <stdexcept>
#include <string>

namespace configs {

ElementsConfig::ElementsConfig(CombineAnimationSettings combine, DropAnimationSettings drop,
                               WaveAnimationSettings wave, std::vector<ElementTierSettings> tierSettings)
    : _combineAnimationSettings(combine),
      _dropAnimationSettings(drop),
      _waveAnimationSettings(wave),
      _tierSettings(std::move(tierSettings)) {}

int ElementsConfig::GetTierIndex(int elementLevel) {
    const int offset = elementLevel - 1;
    // Integer division rounds towards zero, so negative offsets with a remainder need one less:
    // level 0 has offset -1, and -1 / 5 = 0 becomes -1.
    return offset / ElementsPerTier - (offset % ElementsPerTier != 0 && offset < 0 ? 1 : 0);
}

const ElementTierSettings& ElementsConfig::GetTierSettings(int elementTier) const {
    if (elementTier < 1 || elementTier > TierCount())
        throw std::out_of_range("No element tier " + std::to_string(elementTier) + " in the elements configuration");
    return _tierSettings[static_cast<size_t>(elementTier - 1)];
}

const ElementSettings& ElementsConfig::GetElementSettings(int elementLevel) const {
    // Without tiers the modulo by TierCount() below would divide by zero.
    if (elementLevel < 1 || _tierSettings.empty())
        throw std::out_of_range("No settings for element level " + std::to_string(elementLevel));
    const int tierIndex = GetTierIndex(elementLevel);
    const auto& tier = _tierSettings[static_cast<size_t>(tierIndex % TierCount())];
    // Uses the tier index from before wrapping, which keeps the result in 0-4. With two tiers,
    // level 12 has tier index 2, wraps to the first tier and reads entry 12 - 10 - 1 = 1.
    return tier.GetElementSettings(elementLevel - tierIndex * ElementsPerTier - 1);
}

}  // namespace configs
