// The first level on windows of three shapes and on a notched phone: the picture
// is drawn at the window's size, a taller window shows more of the scene above and
// below the board, a wider one more at its sides, the board keeps its size, and the
// safe area moves the HUD clear of the notch and the home bar.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/app/fernwick_run.hpp"
#include "tests/app/first_session.hpp"

namespace app_tests {
namespace {

// A node's rectangle in the dump: x, y, width, height in reference pixels.
std::array<float, 4> RectOf(const nlohmann::json& dump, const std::string& node) {
    const auto* found = FindNode(dump, node);
    if (!found) return {-1, -1, -1, -1};
    const auto& rect = (*found)["rect"];
    return {rect[0], rect[1], rect[2], rect[3]};
}

struct Shown {
    nlohmann::json dump;
    std::pair<int, int> picture;
};

// The first level as it shows, on a device of its own.
Shown FirstLevel(const std::string& name, const std::vector<std::string>& options) {
    FernwickDevice device("ScreenFitting" + name);
    auto extra = Capture(device, {{KLevelShown, "level"}});
    extra.insert(extra.end(), options.begin(), options.end());
    const auto run = device.Run(KLevelShown + 1, ToTheFirstLevel(), extra);
    EXPECT_EQ(run.exitCode, 0) << name << ": " << run.log;
    EXPECT_EQ(run.log.find("action skipped"), std::string::npos) << name << ": " << run.log;
    return {device.ReadJson("level.json"), PictureSize(device.File("level.png"))};
}

constexpr const char* KBoard = "Gameplay/BoardView/spriteRenderer";
constexpr const char* KBackground = "Gameplay/BackgroundView/backgroundImage";
constexpr const char* KMapButton = "HudView/safeArea/mapButton";
// The canvas part that holds the gameplay HUD's bottom row, kept above a home bar.
constexpr const char* KBottomRow = "GameplayHudView/safeArea/hudCanvasGroup";
constexpr const char* KLevelTitle = "titleCanvasGroup/levelNameText";

TEST(FernwickScreenFitting, ATallerOrWiderWindowShowsMoreOfTheSceneAroundABoardOfTheSameSize) {
    const auto phone = FirstLevel("Phone", {});
    EXPECT_EQ(phone.picture, (std::pair{1080, 1920}));
    const auto board = RectOf(phone.dump, KBoard);
    EXPECT_EQ(RectOf(phone.dump, KBackground), (std::array<float, 4>{0, 0, 1080, 1920}));

    struct Case {
        const char* name;
        const char* size;
        float width;   // of the screen in reference pixels
        float height;
    };
    for (const Case& c : {Case{"Tall", "1080x2400", 1080, 2400}, Case{"Wide", "1440x1920", 1440, 1920},
                          Case{"SmallTall", "540x1200", 1080, 2400}}) {
        SCOPED_TRACE(c.name);
        const auto shown = FirstLevel(c.name, {"--window-size", c.size});
        const std::string size = c.size;
        EXPECT_EQ(shown.picture, (std::pair{std::stoi(size), std::stoi(size.substr(size.find('x') + 1))}));
        const float dx = (c.width - 1080) / 2;
        const float dy = (c.height - 1920) / 2;
        EXPECT_EQ(RectOf(shown.dump, KBoard), (std::array<float, 4>{board[0] + dx, board[1] + dy, board[2], board[3]}))
            << "the board keeps its size, in the middle";
        const auto background = RectOf(shown.dump, KBackground);
        EXPECT_LE(background[0], 0);
        EXPECT_LE(background[1], 0);
        EXPECT_GE(background[0] + background[2], c.width) << "the picture covers the wider view";
        EXPECT_GE(background[1] + background[3], c.height) << "the picture covers the taller view";
        const auto title = RectOf(phone.dump, KLevelTitle);
        EXPECT_EQ(RectOf(shown.dump, KLevelTitle), (std::array<float, 4>{title[0] + dx, title[1] + dy, title[2], title[3]}))
            << "the titles stay with the board";
        const auto map = RectOf(phone.dump, KMapButton);
        EXPECT_EQ(RectOf(shown.dump, KMapButton), (std::array<float, 4>{map[0] + dx, map[1], map[2], map[3]}))
            << "the top bar keeps to the top";
        EXPECT_EQ(RectOf(shown.dump, KBottomRow), (std::array<float, 4>{0, 0, c.width, c.height}))
            << "the HUD's canvas covers the whole screen";
    }
}

TEST(FernwickScreenFitting, TheSafeAreaMovesTheHudClearOfTheNotchAndTheHomeBar) {
    const auto plain = FirstLevel("NoNotch", {});
    const auto notched = FirstLevel("Notch", {"--test-safe-area"});
    const auto map = RectOf(plain.dump, KMapButton);
    EXPECT_EQ(RectOf(notched.dump, KMapButton), (std::array<float, 4>{map[0], map[1] + 100, map[2], map[3]}));
    EXPECT_EQ(RectOf(plain.dump, KBottomRow), (std::array<float, 4>{0, 0, 1080, 1920}));
    EXPECT_EQ(RectOf(notched.dump, KBottomRow), (std::array<float, 4>{0, 0, 1080, 1920 - 60}))
        << "the bottom row stands on the home bar";
    EXPECT_EQ(RectOf(notched.dump, KBoard), RectOf(plain.dump, KBoard)) << "the board is the board";
}

}  // namespace
}  // namespace app_tests
