/*
 * Combines the CanvasGroup settings that apply to a node by walking from it up to the root.
 * ForEachGroup does the walk and each query supplies the visitor, whose return value decides
 * whether to go on.
 */
#include "engine/scene/canvas_group.hpp"

#include "engine/scene/node.hpp"

namespace engine::scene {

namespace {

// Every group on the node or an ancestor, nearest first, until `visit` says stop.
template <class Visit>
void ForEachGroup(const Node& node, Visit visit) {
    for (const Node* current = &node; current; current = current->Parent()) {
        for (const auto& component : current->Components()) {
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && !visit(*group)) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float alpha = 1;
    ForEachGroup(node, [&](const CanvasGroup& group) {
        // Two nested groups at 0.5 give 0.25; without any group the result stays 1.
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const Node& node) {
    bool result = true;
    // The assignment is intended: it stores the flag and returns it, so the first false ends the
    // walk.
    ForEachGroup(node, [&](const CanvasGroup& group) { return result = group.interactable; });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Node& node) {
    bool result = true;
    ForEachGroup(node, [&](const CanvasGroup& group) { return result = group.blocksRaycasts; });
    return result;
}

}  // namespace engine::scene
