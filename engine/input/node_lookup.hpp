#pragma once
// Finds a node the way a player sees it: by name or by a path of names joined by
// "/" that matches the end of the node's path ("MapChapterView/levelButton"),
// taking the topmost match in draw order, so a covered node loses to the one on
// top of it. Only drawn nodes (UI nodes and world renderers) are found.
#include <optional>
#include <string_view>

#include "engine/gfx/math.hpp"
#include "engine/render/draw_list.hpp"

namespace engine::input {

struct FoundNode {
    scene::Node* node = nullptr;
    gfx::Rect rect;  // reference pixels
};

// Whether `path` ends with the names of `suffix` ("a/b" matches "x/a/b", not "x/za/b").
bool PathEndsWith(std::string_view path, std::string_view suffix);
std::optional<FoundNode> FindTopmostNode(const render::DrawList& list, std::string_view pathSuffix);
// The UI entry a press at `position` (reference pixels) lands on: the topmost drawn
// raycast target whose group blocks raycasts, or none when the press falls to the world.
const render::DrawEntry* UiPressTarget(const render::DrawList& list, gfx::Vec2 position);

}  // namespace engine::input
