#pragma once
// The scripted first session of a new player, shared by the end-to-end tests:
// consent, the welcome screen, the map, level 1 with its connect tutorial and the
// level-won panel, at 60 frames a second.
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/fernwick_run.hpp"

namespace app_tests {

// Frames of the scripted first session, at 60 frames a second.
constexpr int KConsentShown = 50;
constexpr int KAcceptConsent = 60;
constexpr int KWelcomeShown = 200;
constexpr int KPressPlay = 220;
constexpr int KMapShown = 440;
constexpr int KPressLevel = 460;
constexpr int KLevelShown = 760;
constexpr int KDiagonalShown = 990;
constexpr int KFirstChain = 800;
constexpr int KSecondChain = 1000;
constexpr int KPanelShown = 1400;
constexpr int KPressNext = 1420;
constexpr int KNextLevelShown = 1800;
constexpr int KSessionEnd = 1860;

inline std::string ElementNode(int x, int y) {
    return "ElementView_" + std::to_string(x) + "_" + std::to_string(y) + "/elementSprite";
}

// A chain drawn through the cells, one cell every three frames.
inline std::string Chain(int frame, const std::vector<std::pair<int, int>>& cells) {
    std::ostringstream script;
    script << frame << " down " << ElementNode(cells.front().first, cells.front().second) << "\n";
    for (size_t i = 1; i < cells.size(); ++i)
        script << frame + 3 * i << " move " << ElementNode(cells[i].first, cells[i].second) << "\n";
    script << frame + 3 * cells.size() << " up " << ElementNode(cells.back().first, cells.back().second) << "\n";
    return script.str();
}

// The connect tutorial's two chains: the bottom row of level-1 seeds, then the
// diagonal the board lays out once the targets it holds have flown to the goal.
inline std::vector<std::pair<int, int>> TheRow() { return {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}; }
inline std::vector<std::pair<int, int>> TheDiagonal() { return {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}}; }

// Consent, play and the first level's marker, as a new player goes.
inline std::string ToTheFirstLevel() {
    std::ostringstream script;
    script << KAcceptConsent << " tap acceptButton\n"
           << KPressPlay << " tap WelcomeScreenView/playButton\n"
           << KPressLevel << " tap MapLevelView_1/button\n";
    return script.str();
}

inline std::string FirstSession() {
    std::ostringstream script;
    script << ToTheFirstLevel() << Chain(KFirstChain, TheRow()) << Chain(KSecondChain, TheDiagonal())
           << KPressNext << " tap WinLevelView/levelRewardView/nextButton\n";
    return script.str();
}

// A UI dump and a screenshot of each frame, named after the screen.
inline std::vector<std::string> Capture(const FernwickDevice& device,
                                        std::initializer_list<std::pair<int, std::string>> shots) {
    std::vector<std::string> options;
    for (const auto& [frame, name] : shots) {
        const std::string at = std::to_string(frame) + ":";
        options.insert(options.end(), {"--ui-dump", at + device.File(name + ".json").string(), "--screenshot",
                                       at + device.File(name + ".png").string()});
    }
    return options;
}

}  // namespace app_tests
