/*
 * Matches a path suffix on whole names, walking the draw list from the last painted entry back, so
 * the first match is the topmost.
 */
#include "engine/input/node_lookup.hpp"

#include "engine/render/screen_geometry.hpp"
#include "engine/scene/node.hpp"

namespace engine::input {

bool PathEndsWith(std::string_view path, std::string_view suffix) {
    if (suffix.empty() || !path.ends_with(suffix)) return false;
    // For "x/za/b" and "a/b" the index is 6 - 3 - 1 = 2, a 'z', so it fails.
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

}  // namespace engine::input
