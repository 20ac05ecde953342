#include "game/gameplay/core/chain_connect_result.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace selection {

namespace {

// The whole levels a chain of n elements gains: log2 n in single precision, so a
// logarithm a hair below a whole number still counts as that number.
int64_t LevelsGained(int numberOfElements) {
    const auto gained = static_cast<float>(std::log(static_cast<double>(numberOfElements)) / std::log(2.0));
    return static_cast<int64_t>(std::floor(gained));
}

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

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
    // In 64 bits: no level an element can hold makes the sum overflow.
    const int64_t value = int64_t{initialValue} + LevelsGained(numberOfElements);
    return limitMaxValueToTargetValue && value > targetValue ? targetValue : ClampToInt(value);
}

int ChainConnectResult::CalculateFinalAmount(int initialValue, int numberOfElements, int finalValue) {
    const int64_t levelsGained = int64_t{finalValue} - initialValue;
    if (levelsGained <= 0) return 0;
    const float divisor = std::exp2(static_cast<float>(levelsGained));
    return static_cast<int>(std::floor(static_cast<float>(numberOfElements) / divisor));
}

}  // namespace selection
