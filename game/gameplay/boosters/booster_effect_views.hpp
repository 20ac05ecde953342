#pragma once
// The world pictures of the booster effects, each a pooled template on the board's
// plane: the butterfly that may carry a seed, the seed it drops, and the Combine
// lightning. They draw above the elements and the board's rim.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/sorting_group.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "game/frame/views/i_pooled_view.hpp"

namespace boosters {

// "EvolveButterflyView": the flapping "butterflySprite" and the carried seed "evolveSeed".
class EvolveButterflyView final : public engine::scene::Component, public views::IPooledView {
public:
    static constexpr int KCarrierSortingOrder = 111;
    static constexpr int KDecorativeSortingOrder = 110;

    struct Parts {
        engine::ui::SortingGroup& sortingGroup;
        engine::ui::SpriteRenderer& evolveSeedRenderer;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit EvolveButterflyView(Parts parts) : _parts(parts) {}

    engine::scene::Transform& Transform() { return GetNode().GetTransform(); }
    void SetScale(float scale) { Transform().SetLocalScale({scale, scale, scale}); }
    bool EvolveSeedVisible() const { return _parts.evolveSeedRenderer.GetNode().ActiveSelf(); }
    void SetEvolveSeedVisible(bool visible) { _parts.evolveSeedRenderer.GetNode().SetActive(visible); }
    // Where the carried seed is in the world.
    engine::gfx::Vec3 EvolveSeedPosition() const { return _parts.evolveSeedRenderer.GetNode().GetTransform().Position(); }
    void SetSortingOrder(int order) { _parts.sortingGroup.sortingOrder = order; }
    int SortingOrder() const { return _parts.sortingGroup.sortingOrder; }

    void ResetView() override { SetScale(1); }

private:
    Parts _parts;
};

// "EvolveButterflySeedView": a seed falling onto an element.
class EvolveButterflySeedView final : public engine::scene::Component, public views::IPooledView {
public:
    static constexpr int KSortingOrder = 101;

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit EvolveButterflySeedView(engine::ui::SpriteRenderer& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

    engine::scene::Transform& Transform() { return GetNode().GetTransform(); }
    engine::ui::SpriteRenderer& SpriteRenderer() { return _spriteRenderer; }

    void ResetView() override;

private:
    engine::ui::SpriteRenderer& _spriteRenderer;
};

// "CombineLightningView": a flickering bolt over a merged element.
class CombineLightningView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 102;

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    void SetPosition(engine::gfx::Vec3 position) { GetNode().GetTransform().SetPosition(position); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
};

}  // namespace boosters
