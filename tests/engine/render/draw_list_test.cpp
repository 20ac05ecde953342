/*
 * Builds small node trees and checks the flat, ordered list that DrawList::Collect makes from
 * their roots. Sorting layers are an optional second argument, listed back to front. Names turns a
 * list into strings, so one vector comparison checks order, presence and absence together; the
 * last test reads the entries themselves for inherited group state. The shared pointers in each
 * test own the trees, while roots and entries refer to nodes by raw pointer, so the trees have to
 * outlive the list.
 */
#include "engine/render/draw_list.hpp"

#include <gtest/gtest.h>

#include "engine/scene/canvas_group.hpp"
#include "engine/ui/sorting_group.hpp"
#include "tests/engine/input/test_scene.hpp"

namespace engine::render {
namespace {

// The prefix separates a camera's clear from an ordinary entry: clearing through MainCamera reads
// "clear:MainCamera", while a drawn node gives its bare name.
std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawEntry& entry : list.Entries())
        names.push_back((entry.kind == DrawEntryKind::CameraClear ? "clear:" : "") + entry.node->Name());
    return names;
}

TEST(DrawListTest, WorldRenderersSortByLayerOrderAndSortingGroup) {
    auto world = testing::MakeCamera();
    // Returns the node and not the sprite, so that a caller can switch it off, as is done for
    // "hidden".
    auto add = [&](scene::Node& parent, const char* name, const char* layer, int order) {
        auto& sprite = testing::AddWorldSprite(parent, name, {}, gfx::Color::White());
        sprite.sortingLayerName = layer;
        sprite.sortingOrder = order;
        return &sprite.GetNode();
    };
    // Added first yet expected last: the layer outweighs both sortingOrder and tree order.
    add(*world, "effect", "Effects", 0);
    add(*world, "front", "Default", 5);
    add(*world, "back", "Default", -5);
    add(*world, "unknownLayer", "Nowhere", 0);  // sorts as Default, then by tree order
    // A group sorts as one: its inner sprites stay together, ordered among themselves.
    auto group = world->CreateChild("Element");
    auto& sortingGroup = group->AddComponent<ui::SortingGroup>();
    // Order 1 places the whole group between "unknownLayer" (0) and "front" (5). The inner orders
    // 100 and -100 are compared inside the group alone; otherwise "picture" would come after
    // "front" and "backdrop" before "back".
    sortingGroup.sortingOrder = 1;
    add(*group, "picture", "Default", 100);
    add(*group, "backdrop", "Default", -100);
    add(*world, "hidden", "Default", 0)->SetActive(false);

    const SortingLayers layers({"Background", "Default", "Effects"});
    const std::vector<scene::Node*> roots{world.get()};
    EXPECT_EQ(Names(DrawList::Collect(roots, layers)),
              (std::vector<std::string>{"clear:MainCamera", "back", "unknownLayer", "backdrop", "picture", "front",
                                        "effect"}));
}

// Both enabled cameras draw the same world, so "sprite" appears twice although it exists once,
// under BackCamera.
TEST(DrawListTest, CamerasByDepthThenCanvasesByOrderWithOverlaysOnTop) {
    auto back = testing::MakeCamera("BackCamera");
    back->GetComponent<scene::Camera>()->depth = -1;
    testing::AddWorldSprite(*back, "sprite", {}, gfx::Color::White());
    auto front = testing::MakeCamera("FrontCamera");
    // Without a clear FrontCamera leaves no "clear:" entry, but it still makes its own pass over
    // the sprites.
    front->GetComponent<scene::Camera>()->clearsBackground = false;
    auto off = testing::MakeCamera("OffCamera");
    // A disabled camera adds neither a clear nor a third "sprite".
    off->GetComponent<scene::Camera>()->enabled = false;

    auto popup = testing::MakeCanvas("Popup", 10);
    testing::AddBox(*popup, "panel", {0, 0, 10, 10});
    auto hud = testing::MakeCanvas("Hud", 0);
    testing::AddBox(*hud, "coins", {0, 0, 10, 10});
    auto& overridden = testing::AddBox(*hud, "Tooltip", {0, 0, 10, 10});
    // The nested canvas leaves its parent's place in the order: with 20 it comes after Popup (10),
    // although its parent Hud is drawn at 0.
    overridden.AddComponent<scene::Canvas>().overrideSorting = true;
    overridden.GetComponent<scene::Canvas>()->sortingOrder = 20;
    auto cameraCanvas = testing::MakeCanvas("BoardFrame", 50);
    // Drawn through a camera, this canvas comes before the overlay canvases whatever its number:
    // 50 here still precedes Hud at 0.
    cameraCanvas->GetComponent<scene::Canvas>()->renderMode = scene::RenderMode::WorldCamera;
    cameraCanvas->GetComponent<scene::Canvas>()->SetCamera(front->GetComponent<scene::Camera>());
    auto faded = testing::MakeCanvas("Faded", 99);
    // A group at zero alpha removes its canvas from the list altogether, so "Faded" is missing and
    // not merely last.
    faded->AddComponent<scene::CanvasGroup>().alpha = 0;

    // The roots stand in another order than the expected result, so depth and sortingOrder have to
    // do the sorting.
    const std::vector<scene::Node*> roots{popup.get(), hud.get(), front.get(), back.get(),
                                          off.get(),   faded.get(), cameraCanvas.get()};
    EXPECT_EQ(Names(DrawList::Collect(roots)),
              (std::vector<std::string>{"clear:BackCamera", "sprite", "sprite", "BoardFrame", "Hud", "coins", "Popup",
                                        "panel", "Tooltip"}));
}

TEST(DrawListTest, SpritesMarkedAboveTheCanvasesArePaintedAfterEveryCanvasThroughTheirCameras) {
    auto world = testing::MakeCamera();
    testing::AddWorldSprite(*world, "board", {}, gfx::Color::White());
    auto& coin = testing::AddWorldSprite(*world, "coin", {}, gfx::Color::White());
    coin.aboveCanvases = true;
    coin.sortingOrder = -10;  // its order counts among the sprites above, not below
    auto& later = testing::AddWorldSprite(*world, "laterCoin", {}, gfx::Color::White());
    later.aboveCanvases = true;
    auto popup = testing::MakeCanvas("Popup", 10);
    testing::AddBox(*popup, "panel", {0, 0, 10, 10});
    auto otherCamera = testing::MakeCamera("OtherCamera");
    // None of the sprites is on "Effects", so this camera adds its clear and nothing else. The
    // coins therefore appear once at the end: the pass above the canvases obeys the culling mask
    // too.
    otherCamera->GetComponent<scene::Camera>()->cullingMask = scene::CullingMask::Only({"Effects"});

    const std::vector<scene::Node*> roots{world.get(), popup.get(), otherCamera.get()};
    EXPECT_EQ(Names(DrawList::Collect(roots, SortingLayers({"Default", "Effects"}))),
              (std::vector<std::string>{"clear:MainCamera", "board", "clear:OtherCamera", "Popup", "panel", "coin",
                                        "laterCoin"}));
}

TEST(DrawListTest, EachCameraDrawsOnlyTheLayersOfItsCullingMask) {
    const SortingLayers layers({"Background", "Default", "Effects"});
    // The sprites hang under a root of their own, so each case can bring a fresh camera and stay
    // the sole camera in its list.
    auto world = scene::Node::Create("World");
    auto add = [&](scene::Node& parent, const char* name, const char* layer) {
        testing::AddWorldSprite(parent, name, {}, gfx::Color::White()).sortingLayerName = layer;
    };
    add(*world, "sky", "Background");
    add(*world, "tile", "Default");
    add(*world, "spark", "Effects");
    add(*world, "stray", "Nowhere");  // counts as Default
    // A group's sprites are culled with the group's layer, where they are drawn.
    auto group = world->CreateChild("Lifted");
    // "liftedTile" names Default itself but is judged by the group's layer: it shows under a mask
    // of "Effects" and is absent under "Background" with "Elsewhere".
    group->AddComponent<ui::SortingGroup>().sortingLayerName = "Effects";
    add(*group, "liftedTile", "Default");

    // An empty mask still lets the camera clear. In the last case the unknown name "Elsewhere"
    // counts as Default, just as an unknown sprite layer does, which is why "tile" and "stray" are
    // drawn there.
    const struct {
        scene::CullingMask mask;
        std::vector<std::string> drawn;
    } cases[] = {
        {scene::CullingMask::Everything(), {"clear:MainCamera", "sky", "tile", "stray", "spark", "liftedTile"}},
        {scene::CullingMask::Nothing(), {"clear:MainCamera"}},
        {scene::CullingMask::Only({"Effects"}), {"clear:MainCamera", "spark", "liftedTile"}},
        {scene::CullingMask::Only({"Background", "Elsewhere"}), {"clear:MainCamera", "sky", "tile", "stray"}},
    };
    for (const auto& [mask, drawn] : cases) {
        auto camera = testing::MakeCamera();
        camera->GetComponent<scene::Camera>()->cullingMask = mask;
        const std::vector<scene::Node*> roots{camera.get(), world.get()};
        EXPECT_EQ(Names(DrawList::Collect(roots, layers)), drawn);
    }
}

TEST(DrawListTest, CanvasesThroughACameraThatDrawsNoLayerAreStillDrawn) {
    auto camera = testing::MakeCamera("OverlayCamera");
    // The mask applies to world sprites: "board" is dropped, while the canvas shown through this
    // same camera keeps its entries.
    camera->GetComponent<scene::Camera>()->cullingMask = scene::CullingMask::Nothing();
    camera->GetComponent<scene::Camera>()->clearsBackground = false;
    testing::AddWorldSprite(*camera, "board", {}, gfx::Color::White());
    auto popup = testing::MakeCanvas("Popup");
    popup->GetComponent<scene::Canvas>()->renderMode = scene::RenderMode::WorldCamera;
    popup->GetComponent<scene::Canvas>()->SetCamera(camera->GetComponent<scene::Camera>());
    testing::AddBox(*popup, "panel", {0, 0, 10, 10});

    const std::vector<scene::Node*> roots{camera.get(), popup.get()};
    EXPECT_EQ(Names(DrawList::Collect(roots)), (std::vector<std::string>{"Popup", "panel"}));
}

TEST(DrawListTest, CanvasGroupsPassAlphaAndLocksDown) {
    auto canvas = testing::MakeCanvas("Canvas");
    scene::Node& panel = testing::AddBox(*canvas, "panel", {0, 0, 10, 10});
    auto& group = panel.AddComponent<scene::CanvasGroup>();
    group.alpha = 0.5f;
    group.interactable = false;
    // Alpha multiplies down the tree: 0.5 on the panel times 0.5 here gives the 0.25 expected for
    // the inner box.
    testing::AddBox(panel, "inner", {0, 0, 10, 10}).AddComponent<scene::CanvasGroup>().alpha = 0.5f;

    const std::vector<scene::Node*> roots{canvas.get()};
    const auto list = DrawList::Collect(roots);
    // The entries are canvas, panel, inner. The size has to be asserted before index 2 is read.
    ASSERT_EQ(list.Entries().size(), 3u);
    EXPECT_FLOAT_EQ(list.Entries()[2].alpha, 0.25f);
    // The inner group leaves its own interactable flag alone, so the false comes from the panel.
    // Entry 0, above the panel, is unaffected.
    EXPECT_FALSE(list.Entries()[2].interactable);
    EXPECT_TRUE(list.Entries()[2].blocksRaycasts);
    EXPECT_TRUE(list.Entries()[0].interactable);
}

}  // namespace
}  // namespace engine::render
