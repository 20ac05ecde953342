#pragma once
// The slot machine's words, stored and compared as integers.

namespace slots {

// A reel symbol.
enum class SlotElementType { CoinSmall = 0, Booster = 1, Upgrade = 2, CoinBig = 3, Chest = 4, Spin = 5 };

// What a spin yields; the number of coins names how many coin symbols stand on the line.
enum class SlotSpinResultType {
    CoinSmallOne = 0,
    CoinSmallTwo = 1,
    CoinSmallThree = 2,
    CoinBigOne = 3,
    CoinBigTwo = 4,
    CoinBigThree = 5,
    Booster = 6,
    Upgrade = 7,
    Chest = 8,
    Spin = 9,
    Nothing = 10,
};

enum class SlotColumn { Left = 0, Middle = 1, Right = 2 };

inline constexpr int KSlotColumnCount = 3;
inline constexpr int KSlotElementTypeCount = 6;
inline constexpr int KSlotSpinResultTypeCount = 11;

}  // namespace slots
