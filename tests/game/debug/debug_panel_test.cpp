// The debug panel's model: order, ranges, questions, refreshes and containers that
// come and go with their contexts.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/debug/cheat_extensions.hpp"
#include "game/debug/debug_panel.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace cheats {
namespace {

// Options made by the test; values live in the container, as a feature's would.
class TestContainer final : public CheatContainer {
public:
    // The options' callbacks refer to variables of the test, so those must live as long as the
    // container is in use.
    explicit TestContainer(std::vector<CheatOption> options) : _options(std::move(options)) {}
    std::vector<CheatOption> Options() override { return _options; }
    // Lets a test report a change by name, as a feature does when its value changes without the
    // panel.
    void AnnounceFromCode(const std::string& name) { Announce(name); }

private:
    std::vector<CheatOption> _options;
};

// Flattens the panel into one list, each category in brackets before its options, so that a single
// comparison covers both orders: "[Progress]", "First", "Second".
std::vector<std::string> Names(const DebugPanel& panel) {
    std::vector<std::string> names;
    for (const auto& category : panel.Categories()) {
        names.push_back("[" + category.name + "]");
        for (const auto* field : category.fields) names.push_back(field->option.name);
    }
    return names;
}

// Reads and writes the caller's variable directly. A test can therefore change the value behind
// the panel's back and see whether the field notices.
CheatOption ValueOption(const std::string& name, CheatKind kind, double& value) {
    return CheatOption::Value(name, kind, "Values", [&value] { return value; }, [&value](double v) { value = v; });
}

TEST(DebugPanelTest, CategoriesGoByTheirLowestSortNumberAndOptionsByTheirsTiesInTheOrderAdded) {
    DebugPanel panel;
    auto nothing = [] {};
    panel.AddContainer(std::make_shared<TestContainer>(std::vector<CheatOption>{
        CheatOption::Button("Zeta", "Unsorted", nothing),
        CheatOption::Button("Late", "Ten", nothing, 10),
        CheatOption::Button("Second", "Progress", nothing, 1),
        CheatOption::Button("First", "Progress", nothing, 0),
    }));
    // Adds to Unsorted from a second container: the category is shared, and Alpha comes after Zeta
    // because it was added later, not by the alphabet.
    panel.AddContainer(std::make_shared<TestContainer>(std::vector<CheatOption>{
        CheatOption::Button("Alpha", "Unsorted", nothing),
        CheatOption::Button("Boost", "Three", nothing, 3),
        CheatOption::Button("Negative", "Early", nothing, -5),
    }));

    // By lowest number, Early has -5, Progress 0, Three 3 and Ten 10. Unsorted, whose buttons were
    // given no number, falls after Early and ahead of Progress. Within Progress, First with 0
    // precedes Second with 1, although it was added after it.
    EXPECT_EQ(Names(panel), (std::vector<std::string>{"[Early]", "Negative", "[Unsorted]", "Zeta", "Alpha", "[Progress]",
                                                      "First", "Second", "[Three]", "Boost", "[Ten]", "Late"}));
}

TEST(DebugPanelTest, ValuesAreBroughtIntoTheirRangeStepsAndKind) {
    double number = 0;
    double integer = 0;
    double choice = 0;
    double wide = 0;
    auto ranged = ValueOption("Ranged", CheatKind::Number, number);
    // Lowest value, highest value and step. With these, 0.44 lies between the steps 0.4 and 0.5
    // and is taken as 0.4.
    ranged.range = CheatRange{0.1, 1, 0.1};
    auto whole = ValueOption("Whole", CheatKind::Integer, integer);
    whole.range = CheatRange{-1, 255, 1};
    auto pick = ValueOption("Pick", CheatKind::Choice, choice);
    // A choice is held as an index, so three names allow 0 to 2: 9 becomes 2, -1 becomes 0 and 1.4
    // becomes 1.
    pick.choices = {"A", "B", "C"};
    // Has no range of its own, so it is held to what a 32-bit integer can carry; 1e30 ends at
    // 2147483647.
    auto open = ValueOption("Open", CheatKind::Integer, wide);
    DebugPanel panel;
    panel.AddContainer(std::make_shared<TestContainer>(std::vector<CheatOption>{ranged, whole, pick, open}));

    struct Case {
        const char* name;
        double asked;
        double taken;
        // A reference, so each check reads the variable as it is after Set and not as it was when
        // the table was made.
        const double& value;
    };
    for (const Case& c : std::vector<Case>{{"Ranged", 0.5, 0.5, number},
                                           {"Ranged", 0.0, 0.1, number},
                                           {"Ranged", 3.0, 1.0, number},
                                           {"Ranged", 0.44, 0.4, number},
                                           {"Whole", 300, 255, integer},
                                           {"Whole", -7, -1, integer},
                                           {"Whole", 12.6, 13, integer},
                                           {"Pick", 1.4, 1, choice},
                                           {"Pick", 9, 2, choice},
                                           {"Pick", -1, 0, choice},
                                           {"Open", 1e30, 2147483647, wide},
                                           {"Open", -1e30, -2147483648.0, wide}}) {
        ASSERT_TRUE(panel.Set(c.name, c.asked)) << c.name << " " << c.asked;
        EXPECT_NEAR(c.value, c.taken, 1e-9) << c.name << " " << c.asked;
        EXPECT_NEAR(panel.Find(c.name)->shown, c.taken, 1e-9) << "the field shows what was taken";
    }
    // NaN cannot be brought into a range, so it is refused and the 0.4 of the last Ranged case
    // stays.
    EXPECT_FALSE(panel.Set("Ranged", std::numeric_limits<double>::quiet_NaN()));
    EXPECT_NEAR(number, 0.4, 1e-9);
    EXPECT_FALSE(panel.Set("Missing", 1));
    EXPECT_FALSE(panel.Press("Ranged")) << "a value is no button";
}

TEST(DebugPanelTest, AButtonThatAsksActsOnlyOnceConfirmed) {
    int resets = 0;
    auto reset = CheatOption::Button("Reset", "Savegame", [&] { ++resets; });
    reset.confirmation = "Sure?";
    DebugPanel panel;
    panel.AddContainer(std::make_shared<TestContainer>(std::vector<CheatOption>{reset}));

    // True means that the button was found, not that it has acted: the counter is still 0.
    EXPECT_TRUE(panel.Press("Reset"));
    EXPECT_EQ(resets, 0);
    ASSERT_TRUE(panel.PendingQuestion());
    EXPECT_EQ(*panel.PendingQuestion(), "Sure?");
    panel.CancelConfirmation();
    // With the question withdrawn there is nothing to confirm, and the call must pass without
    // effect.
    panel.Confirm();
    EXPECT_EQ(resets, 0) << "a cancelled question confirms nothing";

    panel.Press("Reset");
    panel.Confirm();
    EXPECT_EQ(resets, 1);
    // Confirming also clears the question, so a second Confirm could not run the reset again.
    EXPECT_FALSE(panel.PendingQuestion());
}

TEST(DebugPanelTest, AnAnnouncedNameRefreshesThatFieldAlone) {
    double duration = 4;
    double amplitude = -1;
    auto container = std::make_shared<TestContainer>(std::vector<CheatOption>{
        ValueOption("Duration", CheatKind::Integer, duration), ValueOption("Amplitude", CheatKind::Integer, amplitude)});
    DebugPanel panel;
    panel.AddContainer(container);

    // Both variables change without the panel being told. Only Amplitude is announced, so it goes
    // from -1 to 80 while Duration shows the 4 it had when added, not the 9 it holds now.
    duration = 9;
    amplitude = 80;
    container->AnnounceFromCode("Amplitude");
    EXPECT_EQ(panel.Find("Amplitude")->shown, 80);
    EXPECT_EQ(panel.Find("Duration")->shown, 4) << "a field nobody announced keeps what it showed";
}

TEST(DebugPanelTest, AContainerLeavesWithItsContextAndAButtonMayEndItsOwnContext) {
    auto panel = std::make_shared<DebugPanel>();
    auto scope = std::make_shared<lifetime::Disposer>();
    bool pressed = false;
    // The button ends the scope its own container was added with. The scope is captured weakly, so
    // the option does not keep it alive.
    auto container = std::make_shared<TestContainer>(std::vector<CheatOption>{
        CheatOption::Button("EndScope", "Scope", [&pressed, weak = std::weak_ptr<lifetime::Disposer>(scope)] {
            weak.lock()->Dispose();
            pressed = true;  // still running after its container left the panel
        })});
    AddContainer(panel, container, *scope);
    // Drops the test's own hold, so that nothing here keeps the container alive while its button
    // runs.
    container.reset();
    ASSERT_NE(panel->Find("EndScope"), nullptr);

    // Disposing takes the container off the panel in the middle of the press. The callback still
    // has to finish, so Press must keep it alive until it returns.
    EXPECT_TRUE(panel->Press("EndScope"));
    EXPECT_TRUE(pressed);
    EXPECT_EQ(panel->Find("EndScope"), nullptr);
    EXPECT_TRUE(panel->Categories().empty());

    // A scope that outlives the panel finds nothing to take off.
    auto lateScope = std::make_shared<lifetime::Disposer>();
    AddContainer(panel, std::make_shared<TestContainer>(std::vector<CheatOption>{}), *lateScope);
    // The panel ends first here, so disposing the scope afterwards must cope with a panel that no
    // longer exists.
    panel.reset();
    lateScope->Dispose();
}

TEST(DebugPanelTest, WhatAButtonThrowsReachesTheCaller) {
    DebugPanel panel;
    panel.AddContainer(std::make_shared<TestContainer>(std::vector<CheatOption>{
        CheatOption::Button("Throw", "Crash", [] { throw std::runtime_error("Test Exception"); })}));
    // Press lets the exception through as it is, which the application's throw options depend on.
    EXPECT_THROW(panel.Press("Throw"), std::runtime_error);
}

TEST(DebugPanelTest, TheToggleOpensAndClosesThePanel) {
    DebugPanel panel;
    // The panel starts hidden, so the first toggle opens it.
    EXPECT_FALSE(panel.Visible().Value());
    panel.Toggle();
    EXPECT_TRUE(panel.Visible().Value());
    panel.Toggle();
    EXPECT_FALSE(panel.Visible().Value());
}

}  // namespace
}  // namespace cheats
