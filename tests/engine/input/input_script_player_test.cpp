/*
 * Checks that a parsed script, fed to the player one frame at a time, turns into pointer input on
 * scene nodes and into application events. The fixture holds a canvas, a pointer router and the
 * event streams, and the player is built on all three. Tests count button clicks or record events
 * to see what arrived. The lookup of nodes by the end of their path is also tested on its own.
 */
#include "engine/input/input_script_player.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

#include "engine/input/app_events.hpp"
#include "engine/input/node_lookup.hpp"
#include "tests/engine/input/test_scene.hpp"

namespace engine::input {
namespace {

using ::testing::HasSubstr;

// Captures the default log while a test runs.
class LogCapture final {
public:
    // Keeps the logger that was in place and puts one in its stead that writes to _text. The
    // destructor restores the old one before _text is destroyed, so that nothing logs to a dead
    // stream.
    LogCapture() : _previous(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(_text);
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    }
    ~LogCapture() { spdlog::set_default_logger(_previous); }
    std::string Text() const { return _text.str(); }

private:
    std::ostringstream _text;
    std::shared_ptr<spdlog::logger> _previous;
};

// Members are destroyed in reverse order, so scope, which holds the subscriptions, goes before the
// event streams and the canvas they belong to.
class InputScriptPlayerTest : public ::testing::Test {
protected:
    InputScriptPlayer Player(std::string_view text) {
        // The canvas is looked up through a callback whenever the player needs it, so nodes that a
        // test adds or deactivates later are seen.
        return InputScriptPlayer(InputScript::Parse(text), router, events, [this] { return std::vector{canvas.get()}; });
    }
    // Returns a plain pointer to a counter that the click handler raises. The fixture's counters
    // list shares ownership, so the pointer stays valid for the whole test.
    int* CountClicks(ui::Button& button) {
        auto count = std::make_shared<int>(0);
        scope.Add(button.OnClick().Subscribe([count](const rx::Unit&) { ++*count; }));
        counters.push_back(count);
        return count.get();
    }

    std::shared_ptr<scene::Node> canvas = testing::MakeCanvas("Canvas");
    AppEvents events;
    PointerRouter router{[this] { return std::vector{canvas.get()}; }};
    rx::CompositeDisposable scope;
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(InputScriptPlayerTest, TapsANodeByPathSuffixOnItsFrameOnly) {
    scene::Node& view = testing::AddBox(*canvas, "MapChapterView", {0, 0, 1080, 1920});
    int* inView = CountClicks(testing::AddButton(view, "levelButton", {100, 100, 200, 200}, gfx::Color::White()));
    int* elsewhere = CountClicks(testing::AddButton(*canvas, "levelButton", {600, 600, 200, 200}, gfx::Color::White()));
    // Both buttons have the same name, so the parent in the path has to pick the right one. The
    // point 700 700 is the middle of the other button, which covers 600 to 800 both ways.
    auto player = Player("3 tap MapChapterView/levelButton\n4 tap 700 700\n");

    player.InjectFrame(2);
    EXPECT_EQ(*inView, 0);
    player.InjectFrame(3);
    EXPECT_EQ(*inView, 1);
    EXPECT_EQ(*elsewhere, 0);
    player.InjectFrame(4);
    EXPECT_EQ(*elsewhere, 1);
}

TEST_F(InputScriptPlayerTest, ANameResolvesToTheTopmostActiveNode) {
    int* under = CountClicks(testing::AddButton(*canvas, "okButton", {0, 0, 200, 200}, gfx::Color::White()));
    scene::Node& popup = testing::AddBox(*canvas, "Popup", {0, 0, 1080, 1920});
    int* over = CountClicks(testing::AddButton(popup, "okButton", {500, 500, 200, 200}, gfx::Color::White()));
    // The two buttons do not overlap, so the choice rests on the order of the nodes: the popup was
    // added later and lies on top. Once it is inactive, the same name must lead to the button
    // beneath.
    auto player = Player("1 tap okButton\n2 tap okButton\n");

    player.InjectFrame(1);
    EXPECT_EQ(*over, 1);
    popup.SetActive(false);
    player.InjectFrame(2);
    EXPECT_EQ(*under, 1);
    EXPECT_EQ(*over, 1);
}

TEST_F(InputScriptPlayerTest, DownMoveAndUpOnNodesMakeOneClick) {
    int* clicks = CountClicks(testing::AddButton(*canvas, "playButton", {100, 100, 200, 200}, gfx::Color::White()));
    // The pointer goes down on the button, moves to a point 5 pixels past its centre (200, 200)
    // and is released on the button again. Together the three steps count as one click.
    auto player = Player("1 down playButton\n2 move 205 205\n3 up playButton\n");
    for (int frame = 1; frame <= 3; ++frame) player.InjectFrame(frame);
    EXPECT_EQ(*clicks, 1);
}

TEST_F(InputScriptPlayerTest, AMissingNodeIsSkippedWithAWarningNamingFrameAndNode) {
    // Must exist before the player acts, as it catches just the messages logged during its
    // lifetime.
    LogCapture log;
    auto player = Player("7 tap ghostButton\n");
    player.InjectFrame(7);

    EXPECT_EQ(player.SkippedActions(), 1);
    EXPECT_THAT(log.Text(), HasSubstr("frame 7"));
    EXPECT_THAT(log.Text(), HasSubstr("ghostButton"));
    EXPECT_THAT(log.Text(), HasSubstr("warning"));
    // A skipped tap must not leave the pointer half pressed, or later actions would start from a
    // wrong state.
    EXPECT_FALSE(router.IsPressed());
}

TEST_F(InputScriptPlayerTest, KeyAndWindowActionsReachTheAppStreams) {
    std::vector<std::string> heard;
    // Builds a handler that adds a fixed word to heard, so that one list shows the order across
    // all the streams.
    auto record = [&](const char* what) { return [&heard, what](const rx::Unit&) { heard.emplace_back(what); }; };
    scope.Add(events.BackPressed().Subscribe(record("back")));
    scope.Add(events.Minimized().Subscribe(record("minimized")));
    scope.Add(events.Restored().Subscribe(record("restored")));
    scope.Add(events.QuitRequested().Subscribe(record("quit")));
    scope.Add(events.DebugCommands().Subscribe([&heard](const std::string& command) { heard.push_back(command); }));
    // A second minimise while minimised, or a restore while shown, is no change.
    auto player =
        Player("1 key back\n1 restore\n2 minimize\n2 minimize\n3 restore\n3 debug GimmeMoney\n4 quit\n");
    for (int frame = 1; frame <= 4; ++frame) player.InjectFrame(frame);

    // Seven actions give five entries: the restore on frame 1 and the second minimise on frame 2
    // change nothing and stay silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"back", "minimized", "restored", "GimmeMoney", "quit"}));
}

TEST(NodeLookupTest, PathSuffixesMatchWholeNames) {
    struct Case {
        const char* path;
        const char* suffix;
        bool matches;
    };
    // "ChapterView/levelButton" fails although the text ends that way, because it starts in the
    // middle of a name. "MapChapterView" fails because it is not the last name in the path, and an
    // empty suffix matches nothing.
    const Case cases[] = {
        {"Canvas/MapChapterView/levelButton", "levelButton", true},
        {"Canvas/MapChapterView/levelButton", "MapChapterView/levelButton", true},
        {"Canvas/MapChapterView/levelButton", "Canvas/MapChapterView/levelButton", true},
        {"Canvas/MapChapterView/levelButton", "ChapterView/levelButton", false},
        {"Canvas/MapChapterView/levelButton", "Button", false},
        {"Canvas/MapChapterView/levelButton", "MapChapterView", false},
        {"levelButton", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PathEndsWith(c.path, c.suffix), c.matches) << c.path << " / " << c.suffix;
}

}  // namespace
}  // namespace engine::input
