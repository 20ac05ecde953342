#include "game/gameplay/core/chain_connect_result.hpp"

#include <cmath>

namespace selection {

ChainConnectResult::ChainConnectResult(int initialLevel, int numberOfElements, bool limitMaxValueToTarget,
                                       int targetLevel)
    : InitialLevel(initialLevel),
      NumberOfInitialElements(numberOfElements),
      FinalValue(CalculateCombinedValue(initialLevel, numberOfElements, limitMaxValueToTarget, targetLevel)),
      NumberOfFinalElements(CalculateFinalAmount(initialLevel, numberOfElements, FinalValue)),
      TargetAmount(NumberOfFinalElements) {}

int ChainConnectResult::CalculateCombinedValue(int initialValue, int numberOfElements,
                                               bool limitMaxValueToTargetValue, int targetValue) {
    if (numberOfElements < 2) return initialValue;
    const auto gained = static_cast<float>(std::log(static_cast<double>(numberOfElements)) / std::log(2.0));
    const auto value = static_cast<int>(std::floor(static_cast<float>(initialValue) + gained));
    return limitMaxValueToTargetValue && value > targetValue ? targetValue : value;
}

int ChainConnectResult::CalculateFinalAmount(int initialValue, int numberOfElements, int finalValue) {
    const int levelsGained = finalValue - initialValue;
    if (levelsGained <= 0) return 0;
    const float divisor = std::exp2(static_cast<float>(levelsGained));
    return static_cast<int>(std::floor(static_cast<float>(numberOfElements) / divisor));
}

}  // namespace selection
