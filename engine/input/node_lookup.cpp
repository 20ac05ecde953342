/*
 * Searches a draw list from its end, the topmost entry, back to its start, so the first match is
 * the one on top. One search matches node paths, the other tests a point against the screen
 * rectangles of UI entries.
 */
#include "engine/input/node_lookup.hpp"

#include "engine/render/screen_geometry.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine::input {

bool PathEndsWith(std::string_view path, std::string_view suffix) {
    if (suffix.empty() || !path.ends_with(suffix)) return false;
    // The character before the suffix must be a separator: for "x/za/b" and "a/b" it is path[6 - 3
    // - 1] = 'z', so no match. Equal sizes are accepted first, as there is no such character then.
    return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

std::optional<FoundNode> FindTopmostNode(const render::DrawList& list, std::string_view pathSuffix) {
    const auto& entries = list.Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->kind == render::DrawEntryKind::CameraClear) continue;
        if (PathEndsWith(entry->node->Path(), pathSuffix)) return FoundNode{entry->node, render::EntryScreenRect(*entry)};
    }
    return std::nullopt;
}

namespace {

bool IsRaycastTarget(const scene::Node& node) {
    const auto* image = node.GetComponent<ui::Image>();
    const auto* text = node.GetComponent<ui::Text>();
    return (image && image->raycastTarget) || (text && text->raycastTarget);
}

}  // namespace

// The result points into `list` and is valid only as long as it.
const render::DrawEntry* UiPressTarget(const render::DrawList& list, gfx::Vec2 position) {
    const auto& entries = list.Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->kind != render::DrawEntryKind::Ui || !entry->blocksRaycasts) continue;
        if (IsRaycastTarget(*entry->node) && render::EntryScreenRect(*entry).Contains(position)) return &*entry;
    }
    return nullptr;
}

}  // namespace engine::input
