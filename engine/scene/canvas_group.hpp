#pragma once
// Fades and locks a UI subtree: the effective alpha of a node is the product of
// the alphas of every group on it and above it; it is interactable, and blocks
// raycasts, only if every such group says so.
#include "engine/scene/component.hpp"

namespace engine::scene {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static float EffectiveAlpha(const Node& node);
    static bool EffectiveInteractable(const Node& node);
    static bool EffectiveBlocksRaycasts(const Node& node);
};

}  // namespace engine::scene
