/*
 * Builds a small scene, collects its draw list and checks the JSON made from it. The list decides
 * which nodes appear and in what order, and the dump adds paths, screen rectangles and state. The
 * second test covers writing that JSON to a file.
 */
#include "engine/input/ui_dump.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/input/test_scene.hpp"

namespace engine::input {
namespace {

TEST(UiDumpTest, ListsVisibleNodesInDrawOrderWithRectsTextsAndInteractability) {
    auto world = testing::MakeCamera();
    testing::AddWorldSprite(*world, "element", {1, 2, 0}, gfx::Color::White());
    auto canvas = testing::MakeCanvas("HudView");
    testing::AddButton(*canvas, "playButton", {100, 200, 300, 120}, gfx::Color::White());
    testing::AddBox(*canvas, "coinsText", {10, 20, 200, 50}).AddComponent<ui::Text>().SetText("1 250");
    scene::Node& locked = testing::AddBox(*canvas, "Locked", {0, 0, 1080, 1920});
    // The lock is set on the parent, and the toggle below must report it as its own state.
    locked.AddComponent<scene::CanvasGroup>().interactable = false;
    locked.CreateChild("Toggle")->AddComponent<ui::Toggle>();
    // An inactive node and one with zero alpha are both invisible, each for its own reason, and
    // neither may appear in the dump.
    testing::AddBox(*canvas, "hidden", {0, 0, 10, 10}).SetActive(false);
    testing::AddBox(*canvas, "faded", {0, 0, 10, 10}).AddComponent<scene::CanvasGroup>().alpha = 0;

    // The canvas is passed first, yet the world sprite must come out first because it is drawn
    // beneath the canvas.
    const std::vector<scene::Node*> roots{canvas.get(), world.get()};
    const auto dump = UiDump::ToJson(render::DrawList::Collect(roots), 42);

    EXPECT_EQ(dump["frame"], 42);
    const auto& nodes = dump["nodes"];
    std::vector<std::string> paths;
    for (const auto& node : nodes) paths.push_back(node["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"MainCamera/element", "HudView", "HudView/playButton",
                                               "HudView/coinsText", "HudView/Locked", "HudView/Locked/Toggle"}));
    // The sprite is one unit square at (1, 2): 100 pixels, centred 100 right of and 200 above the middle.
    EXPECT_EQ(nodes[0]["rect"], nlohmann::json::parse("[590, 710, 100, 100]"));
    EXPECT_EQ(nodes[2]["name"], "playButton");
    EXPECT_EQ(nodes[2]["rect"], nlohmann::json::parse("[100, 200, 300, 120]"));
    EXPECT_EQ(nodes[2]["interactable"], true);
    // The key is absent, not null or empty, on nodes that have no text. The same holds for
    // "interactable" on the plain text node.
    EXPECT_FALSE(nodes[2].contains("text"));
    EXPECT_EQ(nodes[3]["text"], "1 250");
    EXPECT_FALSE(nodes[3].contains("interactable"));
    EXPECT_EQ(nodes[5]["interactable"], false);
    EXPECT_EQ(nodes[5]["active"], true);
    // Keys keep a stable order for readers and diffs.
    EXPECT_EQ(nodes[3].begin().key(), "name");
}

TEST(UiDumpTest, WriteReportsAFolderThatIsNotThere) {
    const auto list = render::DrawList::Collect({});
    // A missing folder is not created; the write just returns false.
    EXPECT_FALSE(UiDump::Write(list, 1, std::filesystem::path(FERNWICK_BINARY_DIR) / "no-such-folder" / "dump.json"));
    const auto path = std::filesystem::path(FERNWICK_BINARY_DIR) / "ui_dump_test.json";
    // An empty draw list still gives a file that parses. The assert stops the test here if nothing
    // was written, since parsing an absent file would only throw.
    ASSERT_TRUE(UiDump::Write(list, 1, path));
    std::ifstream file(path);
    EXPECT_EQ(nlohmann::json::parse(file)["nodes"].size(), 0u);
}

}  // namespace
}  // namespace engine::input
