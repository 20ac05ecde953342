#include "tests/app/game_player.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <string_view>
#include <tuple>

#include "engine/input/node_lookup.hpp"
#include "engine/input/ui_dump.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/core/chain_connect_result.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/level/game_model.hpp"

namespace app_tests {

namespace {

constexpr int KBoardSize = 5;
// Paths tried from one start cell before the best one found so far is taken.
constexpr int KSearchBudget = 200;
// How often the player looks at the screen for something to press: twice a second.
constexpr int KLookEveryFrames = 30;
// A control is pressed again only after some frames, in case the first press came
// while its screen was still arriving or was ignored. What a tutorial raises is
// pressed again after two seconds while it shows: a booster's first press may buy
// it, the second picks it up, and a HUD button ignores presses while the level's
// opening still holds the board.
constexpr int KPressAgainAfterFrames = 30;
constexpr int KPressRaisedAgainAfterFrames = 120;
// The buttons a player presses to go on, wherever they show.
constexpr std::array<std::string_view, 8> KGoOnButtons{"acceptButton", "playButton", "nextButton",  "continueButton",
                                                     "buyButton",    "useButton",  "closeButton", "backButton"};

// Where a ready upgrade is made: the popup's button once it is open, else the HUD's
// button that opens it.
constexpr std::array<std::string_view, 2> KUpgradeButtons{"UpgradesPopupView/Content/upgradeButton",
                                                          "hudCanvasGroup/upgradeButton"};
// The use overlay's explanation rows, one per booster, named by the booster; the
// row of the booster in hand is the one shown.
constexpr std::string_view KBoosterExplanations = "BoosterUseOverlayView/explanationPanel/boosterOverlays/";

bool IsArrow(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("tutorialarrow") != std::string::npos;
}

std::string ParentPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

bool Interactable(const nlohmann::ordered_json& node) { return node.value("interactable", false); }

const nlohmann::ordered_json* NodeAt(const nlohmann::ordered_json& dump, const std::string& path) {
    for (const auto& node : dump["nodes"]) {
        if (node["path"] == path) return &node;
    }
    return nullptr;
}

// The control an arrow points at: its nearest ancestor that takes a press, else the
// button its holder carries (the coins counter's shop button).
std::optional<std::string> ControlOf(const nlohmann::ordered_json& dump, const std::string& arrowPath) {
    const auto holder = ParentPath(arrowPath);
    for (auto path = holder; !path.empty(); path = ParentPath(path)) {
        const auto* node = NodeAt(dump, path);
        if (node && node->contains("interactable")) return path;
    }
    for (const auto& node : dump["nodes"]) {
        const auto path = node["path"].get<std::string>();
        if (node.contains("interactable") && path.starts_with(holder + "/")) return path;
    }
    return std::nullopt;
}

engine::gfx::Vec2 Centre(const nlohmann::ordered_json& rect) {
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
}

std::string ElementNode(BoardCell cell) {
    return "ElementView_" + std::to_string(cell.x) + "_" + std::to_string(cell.y) + "/elementSprite";
}

// Longest simple path through same-level neighbours from one start cell; the
// cells on the path are kept as bits, one a cell.
class PathSearch {
public:
    PathSearch(const BoardLevels& board, BoardCell start) : _board(board), _level(board[start.x][start.y]) {
        Enter(start);
        Extend();
    }
    std::vector<BoardCell> Longest() && { return std::move(_longest); }

private:
    static uint32_t Bit(BoardCell cell) { return 1u << (cell.x * KBoardSize + cell.y); }

    void Enter(BoardCell cell) {
        _path.push_back(cell);
        _onPath |= Bit(cell);
    }
    void Leave() {
        _onPath &= ~Bit(_path.back());
        _path.pop_back();
    }

    void Extend() {
        if (_path.size() > _longest.size()) _longest = _path;
        if (--_budget <= 0) return;
        const BoardCell last = _path.back();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const BoardCell next{last.x + dx, last.y + dy};
                if (next.x < 0 || next.y < 0 || next.x >= KBoardSize || next.y >= KBoardSize ||
                    (_onPath & Bit(next)) != 0 || _board[next.x][next.y] != _level)
                    continue;
                Enter(next);
                Extend();
                Leave();
                if (_budget <= 0) return;
            }
        }
    }

    const BoardLevels& _board;
    int _level;
    int _budget = KSearchBudget;
    uint32_t _onPath = 0;
    std::vector<BoardCell> _path;
    std::vector<BoardCell> _longest;
};

// Same-level neighbour pairs left once `chain` has merged into `merged` (0 when it
// leaves as a goal element) and the columns have fallen, before anything new falls in.
int NeighbourPairsAfter(BoardLevels board, const std::vector<BoardCell>& chain, int merged) {
    for (size_t i = 0; i + 1 < chain.size(); ++i) board[chain[i].x][chain[i].y] = 0;
    board[chain.back().x][chain.back().y] = merged;
    for (auto& column : board) {
        std::stable_partition(column.begin(), column.end(), [](int level) { return level > 0; });
    }
    int pairs = 0;
    for (int x = 0; x < KBoardSize; ++x) {
        for (int y = 0; y < KBoardSize; ++y) {
            if (board[x][y] <= 0) continue;
            // Each pair once: the neighbours to the right, and the one above.
            for (const auto& [dx, dy] : {std::pair{1, -1}, {1, 0}, {1, 1}, {0, 1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < KBoardSize && ny >= 0 && ny < KBoardSize && board[nx][ny] == board[x][y]) ++pairs;
            }
        }
    }
    return pairs;
}

}  // namespace

std::vector<BoardCell> BestChain(const BoardLevels& board, int targetLevel) {
    std::vector<BoardCell> best;
    std::tuple<int, int, int, size_t> bestScore{0, 0, 0, 0};
    for (int x = 0; x < KBoardSize; ++x) {
        for (int y = 0; y < KBoardSize; ++y) {
            const int level = board[x][y];
            if (level <= 0) continue;
            auto chain = PathSearch(board, {x, y}).Longest();
            if (chain.size() < 2) continue;
            const selection::ChainConnectResult result(level, static_cast<int>(chain.size()), true, targetLevel);
            const bool goal = result.FinalValue == targetLevel;
            const std::tuple score{goal ? result.NumberOfFinalElements : 0, result.FinalValue,
                                   NeighbourPairsAfter(board, chain, goal ? 0 : result.FinalValue), chain.size()};
            if (best.empty() || score > bestScore) {
                best = std::move(chain);
                bestScore = score;
            }
        }
    }
    return best;
}

GamePlayer::GamePlayer(app::Application& application, Limits limits)
    : _application(application), _limits(limits) {}

PlayOutcome GamePlayer::PlayThrough(int lastLevel) {
    PlayOutcome outcome;
    int level = 0;
    int chains = 0;
    int64_t lastProgress = Now();
    int64_t lastLook = Now() - KLookEveryFrames;
    Screen screen;
    BoardLevels boardAtLastChain;
    const auto failure = [&](const std::string& why) {
        outcome.failure = "level " + std::to_string(level) + ": " + why + "\n" + Describe(screen);
        return outcome;
    };
    for (;; Step()) {
        auto* game = Game();
        if (game && game->CurrentLevel().Value() != level) {
            if (level > 0) outcome.chainsPerLevel[level] = chains;
            level = game->CurrentLevel().Value();
            chains = 0;
            lastProgress = Now();
        }
        if (game && game->HighestUnlockedLevel().Value() > lastLevel) {
            outcome.chainsPerLevel[level] = chains;
            return outcome;
        }
        if (Now() - lastLook >= KLookEveryFrames) {
            const auto buttonsBefore = std::move(screen.buttons);
            screen = Look();
            lastLook = Now();
            if (screen.buttons != buttonsBefore) lastProgress = Now();
            if (const auto target = PressTarget(screen)) {
                Tap(screen, *target);
                continue;
            }
        }
        // A booster in hand takes the board's input in place of chains.
        const auto inHand = BoosterInHand(screen);
        if (game && game->ElementInteractionAllowed().Value() && inHand) {
            if (UseOnBoard(*inHand, Board())) {
                lastProgress = Now();
                screen = Look();
                lastLook = Now();
            }
        } else if (game && game->ElementInteractionAllowed().Value()) {
            const auto board = Board();
            // A chain that was refused leaves the board as it was.
            if (board != boardAtLastChain) lastProgress = Now();
            const auto chain = BestChain(board, game->TargetLevel());
            if (chain.empty()) return failure("no chain on the board");
            // The game may take input while the board is hidden (behind the level-won
            // panel as it leaves) or out of view (the slot machine's screen): a player
            // waits until it shows.
            if (Draw(chain)) {
                boardAtLastChain = board;
                if (++chains > _limits.chainsPerLevel)
                    return failure("not won in " + std::to_string(_limits.chainsPerLevel) + " chains");
            }
        }
        if (Now() - lastProgress > _limits.framesWithoutProgress)
            return failure("nothing moved on for " + std::to_string(_limits.framesWithoutProgress) + " frames");
    }
}

GamePlayer::Screen GamePlayer::Look() const {
    const auto roots = _application.Services().scenes.Roots();
    Screen screen{engine::input::UiDump::ToJson(engine::render::DrawList::Collect(roots), Now()), {}};
    for (const auto& node : screen.dump["nodes"]) {
        if (Interactable(node)) screen.buttons.insert(node["path"].get<std::string>());
    }
    return screen;
}

std::optional<std::string> GamePlayer::PressTarget(const Screen& screen) {
    if (auto raised = RaisedControl(screen)) return raised;
    if (auto upgrade = UpgradeButton(screen)) return upgrade;
    return GoOnButton(screen);
}

std::optional<std::string> GamePlayer::UpgradeButton(const Screen& screen) {
    auto context = _application.Game().Scenes().GameContext();
    if (!context) return std::nullopt;
    const auto upgrades = context->Resolve<upgrades::IUpgradeModel>();
    if (!upgrades->UpgradeReady().Value() || !upgrades->CurrentUpgradeUnlocked().Value()) return std::nullopt;
    for (const auto suffix : KUpgradeButtons) {
        for (const auto& node : screen.dump["nodes"]) {
            const auto path = node["path"].get<std::string>();
            if (engine::input::PathEndsWith(path, suffix) && Interactable(node) && Reachable(screen, path) &&
                PressNow(path, KPressAgainAfterFrames))
                return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> GamePlayer::BoosterInHand(const Screen& screen) const {
    for (const auto& node : screen.dump["nodes"]) {
        const auto path = node["path"].get<std::string>();
        const auto rows = path.find(KBoosterExplanations);
        if (rows == std::string::npos || !node.value("active", false)) continue;
        const auto name = path.substr(rows + KBoosterExplanations.size());
        if (!name.empty() && name.find('/') == std::string::npos) return name;
    }
    return std::nullopt;
}

std::optional<std::string> GamePlayer::RaisedControl(const Screen& screen) {
    for (const auto& node : screen.dump["nodes"]) {
        if (!node.value("active", false) || !IsArrow(node["name"].get<std::string>())) continue;
        const auto path = ControlOf(screen.dump, node["path"].get<std::string>());
        const auto* control = path ? NodeAt(screen.dump, *path) : nullptr;
        if (control && Interactable(*control) && Reachable(screen, *path) &&
            PressNow(*path, KPressRaisedAgainAfterFrames))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> GamePlayer::GoOnButton(const Screen& screen) {
    const auto* game = Game();
    const std::string marker =
        game ? "MapLevelView_" + std::to_string(game->CurrentLevel().Value()) + "/button" : std::string{};
    const auto& nodes = screen.dump["nodes"];
    // Topmost first, as a finger finds them.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!Interactable(*node)) continue;
        const auto path = (*node)["path"].get<std::string>();
        const auto name = (*node)["name"].get<std::string>();
        const bool goesOn = std::find(KGoOnButtons.begin(), KGoOnButtons.end(), name) != KGoOnButtons.end() ||
                            (!marker.empty() && engine::input::PathEndsWith(path, marker));
        if (goesOn && Reachable(screen, path) && PressNow(path, KPressAgainAfterFrames)) return path;
    }
    return std::nullopt;
}

bool GamePlayer::Reachable(const Screen& screen, const std::string& path) const {
    const auto point = Centre((*NodeAt(screen.dump, path))["rect"]);
    const auto size = _application.Services().screen.ReferenceSize();
    if (!engine::gfx::Rect{0, 0, size.x, size.y}.Contains(point)) return false;
    // Where the game's own pointer would land, in draw order: a popup drawn over the
    // control takes the press even where the tree lists the control later.
    const auto list = engine::render::DrawList::Collect(_application.Services().scenes.Roots());
    const auto* target = engine::input::UiPressTarget(list, point);
    for (auto* node = target ? target->node : nullptr; node; node = node->Parent()) {
        if (engine::input::PathEndsWith(node->Path(), path)) return true;
    }
    return false;
}

bool GamePlayer::PressNow(const std::string& path, int againAfterFrames) {
    const auto pressed = _pressedAt.find(path);
    if (pressed != _pressedAt.end() && Now() - pressed->second < againAfterFrames) return false;
    _pressedAt[path] = Now();
    return true;
}

void GamePlayer::Tap(const Screen& screen, const std::string& path) {
    const auto* node = NodeAt(screen.dump, path);
    const auto point = Centre((*node)["rect"]);
    auto& pointer = _application.Services().pointer;
    pointer.Down(point);
    pointer.Up(point);
}

bool GamePlayer::Draw(const std::vector<BoardCell>& chain) {
    const auto roots = _application.Services().scenes.Roots();
    const auto list = engine::render::DrawList::Collect(roots);
    const auto screenSize = _application.Services().screen.ReferenceSize();
    const engine::gfx::Rect screen{0, 0, screenSize.x, screenSize.y};
    std::vector<engine::gfx::Vec2> points;
    for (const auto cell : chain) {
        const auto found = engine::input::FindTopmostNode(list, ElementNode(cell));
        if (!found || !screen.Contains(found->rect.Center())) return false;
        points.push_back(found->rect.Center());
    }
    auto& pointer = _application.Services().pointer;
    pointer.Down(points.front());
    Step();
    for (size_t i = 1; i < points.size(); ++i) {
        pointer.Move(points[i]);
        Step();
    }
    pointer.Up(points.back());
    Step();
    return true;
}

bool GamePlayer::UseOnBoard(const std::string& booster, const BoardLevels& board) {
    std::vector<BoardCell> cells;
    for (int x = 0; x < static_cast<int>(board.size()); ++x)
        for (int y = 0; y < static_cast<int>(board[x].size()); ++y)
            if (board[x][y] > 0) cells.push_back({x, y});
    const auto level = [&board](BoardCell cell) { return board[cell.x][cell.y]; };
    for (const auto first : cells) {
        for (const auto second : cells) {
            if (first == second) continue;
            if (booster == "Swap" && level(first) != level(second)) return Draw({first}) && Draw({second});
            if (booster == "Combine" && level(first) == level(second)) return Draw({first});
        }
    }
    return false;
}

void GamePlayer::Step() { _application.Loop().Step(); }

int64_t GamePlayer::Now() const { return _application.Loop().Time().FrameCount(); }

level::GameModel* GamePlayer::Game() const {
    auto context = _application.Game().Scenes().GameContext();
    return context ? context->Resolve<level::GameModel>().get() : nullptr;
}

BoardLevels GamePlayer::Board() const {
    BoardLevels board(KBoardSize, std::vector<int>(KBoardSize, 0));
    auto context = _application.Game().Scenes().GameContext();
    if (!context) return board;
    const auto& saved = context->Resolve<savegame::Savegame>()->Board;
    if (!saved) return board;
    for (size_t y = 0; y < saved->Rows.size() && y < KBoardSize; ++y) {
        const auto& row = saved->Rows[y].Elements;
        for (size_t x = 0; x < row.size() && x < KBoardSize; ++x) board[x][y] = row[x];
    }
    return board;
}

std::string GamePlayer::Describe(const Screen& screen) const {
    std::ostringstream text;
    text << "board, top row first:\n";
    const auto board = Board();
    for (int y = KBoardSize - 1; y >= 0; --y) {
        for (int x = 0; x < KBoardSize; ++x) text << ' ' << board[x][y];
        text << '\n';
    }
    text << "buttons that take a press:\n";
    for (const auto& path : screen.buttons) text << "  " << path << '\n';
    return text.str();
}

}  // namespace app_tests
