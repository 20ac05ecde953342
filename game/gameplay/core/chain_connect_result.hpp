#pragma once

namespace selection {

// What a chain of NumberOfInitialElements elements of InitialLevel merges into:
// one element of level FinalValue that counts as NumberOfFinalElements target
// elements. The empty chain's result is all zeros.
struct ChainConnectResult {
    int InitialLevel = 0;
    int NumberOfInitialElements = 0;
    int FinalValue = 0;
    int NumberOfFinalElements = 0;
    int TargetAmount = 0;

    ChainConnectResult() = default;
    ChainConnectResult(int initialLevel, int numberOfElements, bool limitMaxValueToTarget, int targetLevel);

    // The merge rule: L + floor(log2 n), cut down to the target level while the cap
    // is on, also when L itself lies above it; a lone element keeps its level.
    // Never overflows: a result past the int range stops at its end.
    static int CalculateCombinedValue(int initialValue, int numberOfElements, bool limitMaxValueToTargetValue,
                                      int targetValue);
    // floor(n / 2^(final - L)), and 0 when the final level is not above L.
    static int CalculateFinalAmount(int initialValue, int numberOfElements, int finalValue);

    friend bool operator==(const ChainConnectResult&, const ChainConnectResult&) = default;
};

}  // namespace selection
