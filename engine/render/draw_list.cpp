/*
 * Turns scene trees into one flat paint list in two passes. Collector::Gather walks the active
 * nodes once and sorts them into buckets: cameras, world renderers, canvases and masks. The Emit
 * methods then sort the buckets and append entries, world first, canvases next, and the sprites
 * above them last. World entries are repeated for each camera that draws their layer, while UI
 * entries come from a second walk below each gathered canvas, which carries the canvas groups'
 * values down.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/line_renderer.hpp"
#include "engine/ui/particle_system.hpp"
#include "engine/ui/sorting_group.hpp"
#include "engine/ui/sprite_mask.hpp"
#include "engine/ui/sprite_renderer.hpp"

namespace engine::render {

namespace {

// One level of sorting: a group or the renderer itself.
using SortSlot = std::tuple<int, int, int>;  // layer, order in layer, tree order

// Keys compare slot by slot from the outermost group inwards. A sprite on layer 1 in a group at
// layer 0, order 5 has the key {(0,5,3), (1,0,4)} and so stays below a lone sprite {(0,6,9)}: the
// group's slot decides before the sprite's own layer is looked at.
struct WorldRenderer {
    scene::Node* node;
    std::vector<SortSlot> key;  // outermost sorting group first, the renderer last
    // The outermost slot's layer is the one tested against a camera's mask, so a group's layer
    // hides or shows its members whatever their own layers are.
    int Layer() const { return std::get<0>(key.front()); }
};

struct CanvasRoot {
    const scene::Canvas* canvas;
    int order;
};

// What canvas groups pass down to a node; the defaults are those of a node with no group above it.
struct Inherited {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

bool IsUsableCamera(const scene::Camera& camera) {
    return camera.enabled && camera.GetNode().ActiveInHierarchy();
}

// Whether the camera draws each layer, by layer index.
std::vector<bool> DrawnLayers(const scene::CullingMask& mask, const SortingLayers& layers) {
    // Layer indices are used unchecked here and in EmitRenderers, so they must lie between 0 and
    // Count() - 1.
    std::vector<bool> drawn(static_cast<size_t>(layers.Count()), mask.IsEverything());
    for (const std::string& name : mask.Layers()) drawn[static_cast<size_t>(layers.Index(name))] = true;
    return drawn;
}

class Collector final {
public:
    explicit Collector(const SortingLayers& layers) : _layers(layers) {}

    // `groups` is a stack of the sorting groups open around the node, shared by the whole
    // recursion. `inCanvas` goes down by value, so it ends with the canvas's subtree.
    void Gather(scene::Node& node, std::vector<SortSlot>& groups, bool inCanvas) {
        if (!node.ActiveSelf()) return;
        // Numbered before the children and across all roots, so on equal layer and order a parent
        // is painted before its children and an earlier sibling before a later one.
        const int treeIndex = _treeIndex++;
        if (auto* camera = node.GetComponent<scene::Camera>(); camera && camera->enabled) _cameras.push_back(camera);
        if (auto* canvas = node.GetComponent<scene::Canvas>()) {
            // A nested canvas without overrideSorting gets no root of its own: EmitUi reaches it
            // from the canvas around it.
            if (canvas->IsRootCanvas() || canvas->overrideSorting)
                _canvases.push_back({canvas, canvas->EffectiveSortingOrder()});
            inCanvas = true;
        }
        const auto* group = inCanvas ? nullptr : node.GetComponent<ui::SortingGroup>();
        // Pushed before the node's own renderer is gathered, so that renderer is sorted inside the
        // group too.
        if (group) groups.emplace_back(_layers.Index(group->sortingLayerName), group->sortingOrder, treeIndex);
        if (!inCanvas) {
            GatherRenderer(node, groups, treeIndex);
            if (const auto* mask = node.GetComponent<ui::SpriteMask>()) _masks.push_back(mask);
        }
        for (const auto& child : node.Children()) Gather(*child, groups, inCanvas);
        // Popped only after the children, which leaves the stack as the caller passed it for the
        // next sibling.
        if (group) groups.pop_back();
    }

    // The world under the canvases, each camera's clear first.
    void EmitWorld(std::vector<DrawEntry>& entries) {
        // Cameras of equal depth keep their tree order. EmitWorldAboveCanvases and the list's
        // Cameras() rely on this sort having run.
        std::ranges::stable_sort(_cameras, {}, [](const scene::Camera* camera) { return camera->depth; });
        std::ranges::stable_sort(_world, {}, &WorldRenderer::key);
        for (const scene::Camera* camera : _cameras) {
            if (camera->clearsBackground)
                entries.push_back({DrawEntryKind::CameraClear, const_cast<scene::Node*>(&camera->GetNode()), camera});
            EmitRenderers(*camera, _world, entries);
        }
    }

    // The sprites painted above the canvases, by camera as the world below them.
    void EmitWorldAboveCanvases(std::vector<DrawEntry>& entries) {
        std::ranges::stable_sort(_worldAboveCanvases, {}, &WorldRenderer::key);
        for (const scene::Camera* camera : _cameras) EmitRenderers(*camera, _worldAboveCanvases, entries);
    }

    // Both Take methods empty their bucket, so they come after the last Emit that reads it.
    std::vector<const ui::SpriteMask*> TakeMasks() { return std::move(_masks); }
    std::vector<const scene::Camera*> TakeCameras() { return std::move(_cameras); }

    void EmitCanvases(std::vector<DrawEntry>& entries) {
        // false sorts before true, so a camera canvas at order 100 still comes before an overlay
        // at order 0.
        std::ranges::stable_sort(_canvases, {}, [](const CanvasRoot& root) {
            return std::make_pair(root.canvas->IsOverlay(), root.order);
        });
        for (const CanvasRoot& root : _canvases) {
            const scene::Camera* camera = root.canvas->IsOverlay() ? nullptr : root.canvas->GetCamera();
            // A canvas whose camera is disabled or inactive is dropped; one with a null camera is
            // kept.
            if (camera && !IsUsableCamera(*camera)) continue;
            scene::Node& node = const_cast<scene::Node&>(root.canvas->GetNode());
            Inherited inherited;
            // The walk starts at the canvas's node, so the groups above it are taken from the
            // parent. The node's own group is left to EmitUi, or it would count twice.
            if (const scene::Node* parent = node.Parent()) {
                inherited = {scene::CanvasGroup::EffectiveAlpha(*parent),
                             scene::CanvasGroup::EffectiveInteractable(*parent),
                             scene::CanvasGroup::EffectiveBlocksRaycasts(*parent)};
            }
            EmitUi(node, *root.canvas, inherited, entries);
        }
    }

private:
    // `renderers` (sorted by their keys) that `camera` draws.
    void EmitRenderers(const scene::Camera& camera, const std::vector<WorldRenderer>& renderers,
                       std::vector<DrawEntry>& entries) const {
        const std::vector<bool> drawn = DrawnLayers(camera.cullingMask, _layers);
        for (const WorldRenderer& renderer : renderers)
            if (drawn[static_cast<size_t>(renderer.Layer())])
                entries.push_back({DrawEntryKind::World, renderer.node, &camera});
    }

    // A node gives at most one world entry: a sprite wins over a line, and a line over particles.
    // Only sprites can go above the canvases.
    void GatherRenderer(scene::Node& node, std::vector<SortSlot>& groups, int treeIndex) {
        std::optional<std::pair<std::string_view, int>> slot;
        bool aboveCanvases = false;
        if (const auto* sprite = node.GetComponent<ui::SpriteRenderer>()) {
            slot.emplace(sprite->sortingLayerName, sprite->sortingOrder);
            aboveCanvases = sprite->aboveCanvases;
        } else if (const auto* line = node.GetComponent<ui::LineRenderer>())
            slot.emplace(line->sortingLayerName, line->sortingOrder);
        else if (const auto* particles = node.GetComponent<ui::ParticleSystem>())
            slot.emplace(particles->sortingLayerName, particles->sortingOrder);
        if (!slot) return;
        // Copies the stack, which changes as the walk goes on.
        WorldRenderer renderer{&node, groups};
        renderer.key.emplace_back(_layers.Index(slot->first), slot->second, treeIndex);
        (aboveCanvases ? _worldAboveCanvases : _world).push_back(std::move(renderer));
    }

    // `inherited` is a copy, so a group affects its own node and subtree but not its siblings.
    void EmitUi(scene::Node& node, const scene::Canvas& canvas, Inherited inherited,
                std::vector<DrawEntry>& entries) const {
        if (!node.ActiveSelf()) return;
        if (const auto* group = node.GetComponent<scene::CanvasGroup>()) {
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. The two flags can only be
            // switched off on the way down.
            inherited.alpha *= group->alpha;
            inherited.interactable = inherited.interactable && group->interactable;
            inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
        }
        // Cuts off the whole subtree, which takes it out of pointer hits as well as painting.
        if (inherited.alpha <= 0) return;
        entries.push_back({DrawEntryKind::Ui, &node, canvas.IsOverlay() ? nullptr : canvas.GetCamera(), &canvas,
                           inherited.alpha, inherited.interactable, inherited.blocksRaycasts});
        for (const auto& child : node.Children()) {
            const auto* nested = child->GetComponent<scene::Canvas>();
            // Gather has listed it as a root already; going on here would paint it twice.
            if (nested && nested->overrideSorting) continue;  // drawn at its own order
            EmitUi(*child, canvas, inherited, entries);
        }
    }

    const SortingLayers& _layers;
    int _treeIndex = 0;
    std::vector<const scene::Camera*> _cameras;
    std::vector<WorldRenderer> _world;
    std::vector<WorldRenderer> _worldAboveCanvases;
    std::vector<CanvasRoot> _canvases;
    std::vector<const ui::SpriteMask*> _masks;
};

}  // namespace

DrawList DrawList::Collect(std::span<scene::Node* const> roots, const SortingLayers& layers) {
    Collector collector(layers);
    for (scene::Node* root : roots) {
        if (!root || root->IsDestroyed() || !root->ActiveInHierarchy()) continue;
        std::vector<SortSlot> groups;
        // A root for which Canvas::Of finds a canvas starts in canvas mode, so sprites below it do
        // not become world entries.
        collector.Gather(*root, groups, scene::Canvas::Of(*root) != nullptr);
    }
    DrawList list;
    collector.EmitWorld(list._entries);
    collector.EmitCanvases(list._entries);
    collector.EmitWorldAboveCanvases(list._entries);
    list._masks = collector.TakeMasks();
    list._cameras = collector.TakeCameras();
    return list;
}

}  // namespace engine::render
