#pragma once
// The scene flattened into the order it is painted, back to front: for each
// enabled camera by depth, its clear and then the world renderers (sprites, lines,
// particles) of the layers in its culling mask by sorting layer, order in layer
// and tree order, a SortingGroup
// standing for its whole subtree at its own layer and order; then the UI canvases
// by sort order, camera canvases below screen overlays, each canvas's nodes depth
// first in sibling order (a nested canvas with overrideSorting at its own order);
// last, the sprites marked to be painted above the canvases, by camera as before.
// Inactive nodes, disabled cameras and subtrees at canvas-group alpha 0 are left
// out. Painting walks the list forwards; pointer hits and node lookups walk it
// backwards (topmost first), so what is seen is what a tap finds.
#include <span>
#include <vector>

#include "engine/render/sorting_layers.hpp"

namespace engine::scene {
class Camera;
class Canvas;
class Node;
}  // namespace engine::scene

namespace engine::ui {
class SpriteMask;
}

namespace engine::render {

enum class DrawEntryKind { CameraClear, World, Ui };

struct DrawEntry {
    DrawEntryKind kind = DrawEntryKind::Ui;
    scene::Node* node = nullptr;
    const scene::Camera* camera = nullptr;  // world entries and camera clears
    const scene::Canvas* canvas = nullptr;  // ui entries: the canvas drawing them
    float alpha = 1;                        // canvas groups' alpha
    bool interactable = true;               // canvas groups allow interaction
    bool blocksRaycasts = true;             // canvas groups let the pointer hit
};

class DrawList final {
public:
    static DrawList Collect(std::span<scene::Node* const> roots, const SortingLayers& layers = {});

    const std::vector<DrawEntry>& Entries() const { return _entries; }
    // The enabled cameras by depth; the first is the main camera that world input
    // goes through.
    const std::vector<const scene::Camera*>& Cameras() const { return _cameras; }
    // The active sprite masks of the world, for renderers that show only inside them.
    const std::vector<const ui::SpriteMask*>& Masks() const { return _masks; }

private:
    std::vector<DrawEntry> _entries;
    std::vector<const ui::SpriteMask*> _masks;
    std::vector<const scene::Camera*> _cameras;
};

}  // namespace engine::render
