#pragma once

namespace level_won {

// The level-won panel's steps, in the order a won level goes through them. Each
// step from Reward to Upgrade shows its sub-panel, sliding the one before it out;
// a step with nothing to show for this level passes on to the next. Closing closes
// the panel, hands over to the chapter-complete panel after a chapter's last
// level, and ends in Hidden with the next level's start.
enum class WinLevelStep { Hidden, Reward, Wallpapers, Upgrade, Closing };

constexpr WinLevelStep NextStep(WinLevelStep step) {
    switch (step) {
        case WinLevelStep::Hidden:
            return WinLevelStep::Reward;
        case WinLevelStep::Reward:
            return WinLevelStep::Wallpapers;
        case WinLevelStep::Wallpapers:
            return WinLevelStep::Upgrade;
        case WinLevelStep::Upgrade:
            return WinLevelStep::Closing;
        case WinLevelStep::Closing:
            return WinLevelStep::Hidden;
    }
    return WinLevelStep::Hidden;
}

}  // namespace level_won
