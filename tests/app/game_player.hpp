#pragma once
// A small player for whole-game runs of the real program, in-process. It looks at
// the screen through the UI dump, reads the board and the level from the game, and
// plays with the pointer, one finger event a frame:
// - whatever a tutorial raises (a node whose name holds "TutorialArrow", pointing
//   at the control it belongs to, or at a counter that carries the button) is
//   pressed first, again after two seconds while it shows;
// - a control is pressed only where a finger reaches it: on the screen, with no
//   other control (a popup's dimmer) drawn over it;
// - an upgrade, as soon as the game shows it ready: the HUD's upgrade button, then
//   the popup's;
// - then the buttons a player presses to go on (consent, play, next, continue,
//   buy, use, close) and the current level's marker on the map;
// - a booster in hand that asks for taps on elements is used on the board (Swap on
//   two elements of different levels, Combine on an element that has another of its
//   level), and no chain is drawn while one is in hand;
// - otherwise, once the board takes input, it draws the best chain it sees.
// It gives up, saying why, on a board with no chain, a level not won within its
// chain budget, or a screen where nothing has moved on for half a minute.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/application.hpp"
#include "engine/gfx/math.hpp"

namespace level {
class GameModel;
}

namespace app_tests {

// Element levels by cell, [x][y] with y = 0 the bottom row, 0 for an empty cell.
using BoardLevels = std::vector<std::vector<int>>;

struct BoardCell {
    int x = 0;
    int y = 0;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// The chain a greedy player draws: from each start cell the longest path through
// same-level neighbours (searched within a budget), and of those the one that makes
// the most goal elements, then the highest element, then the one that leaves the
// most neighbouring pairs, which keeps boards from locking up, then the longest.
// Empty when no two neighbours share a level.
std::vector<BoardCell> BestChain(const BoardLevels& board, int targetLevel);

struct PlayOutcome {
    // Empty when the last level was won.
    std::string failure;
    // Chains drawn in each level won.
    std::map<int, int> chainsPerLevel;
};

class GamePlayer final {
public:
    struct Limits {
        int chainsPerLevel = 500;
        int framesWithoutProgress = 1800;  // 30 s of play
    };

    explicit GamePlayer(app::Application& application, Limits limits);

    // Plays from wherever the program is until `lastLevel` has been won.
    PlayOutcome PlayThrough(int lastLevel);

private:
    struct Screen {
        nlohmann::ordered_json dump;
        // Paths of interactable buttons, to tell a screen that moved on.
        std::set<std::string> buttons;
    };

    Screen Look() const;
    // What to press on this screen, if anything.
    std::optional<std::string> PressTarget(const Screen& screen);
    std::optional<std::string> RaisedControl(const Screen& screen);
    std::optional<std::string> GoOnButton(const Screen& screen);
    std::optional<std::string> UpgradeButton(const Screen& screen);
    // The name of the booster whose use the screen explains, if any.
    std::optional<std::string> BoosterInHand(const Screen& screen) const;
    // Whether a finger on the centre of the control at `path` reaches it: the centre
    // is on the screen and no other control is drawn over it there.
    bool Reachable(const Screen& screen, const std::string& path) const;
    // Whether `path` may be pressed now, not having been within `againAfterFrames`;
    // if so, notes the press.
    bool PressNow(const std::string& path, int againAfterFrames);
    void Tap(const Screen& screen, const std::string& path);
    // False, drawing nothing, while the board is not in view.
    bool Draw(const std::vector<BoardCell>& chain);
    // Taps what `booster` (Swap or Combine) asks for; false when the board offers nothing.
    bool UseOnBoard(const std::string& booster, const BoardLevels& board);
    void Step();
    int64_t Now() const;

    level::GameModel* Game() const;
    BoardLevels Board() const;
    std::string Describe(const Screen& screen) const;

    app::Application& _application;
    Limits _limits;
    // When each control was last pressed.
    std::map<std::string, int64_t> _pressedAt;
};

}  // namespace app_tests
