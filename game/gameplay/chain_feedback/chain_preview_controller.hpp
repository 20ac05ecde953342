#pragma once
// The chain preview in the HUD: while the player drags, one entry per level the
// chain passes through on release, the last with what the result is worth.
#include <memory>
#include <vector>

#include "engine/di/initializable.hpp"
#include "engine/rx/disposable.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/views/i_view_pool.hpp"
#include "game/gameplay/chain_feedback/chain_preview_element_view.hpp"
#include "game/gameplay/elements/element_sprites.hpp"
#include "game/gameplay/selection/i_element_selection_model.hpp"

namespace chain_feedback {

class ChainPreviewController final : public engine::di::IInitializable, public engine::rx::IDisposable {
public:
    ChainPreviewController(const selection::IElementSelectionModel& elementSelectionModel,
                           views::IViewPool<ChainPreviewElementView>& viewPool, engine::scene::Node& previewParent,
                           elements::ElementSprites& elementSprites, lifetime::IDisposer& disposer);

    void Initialize() override;
    // Returns every entry to the pool.
    void Dispose() override;

private:
    void OnConnectedValueChanged(const selection::ChainConnectResult& result);

    const selection::IElementSelectionModel& _elementSelectionModel;
    views::IViewPool<ChainPreviewElementView>& _viewPool;
    engine::scene::Node& _previewParent;
    elements::ElementSprites& _elementSprites;
    lifetime::IDisposer& _disposer;
    // The entries shown, in strip order, each with the scope its spawn belongs to.
    struct Spawned {
        std::shared_ptr<ChainPreviewElementView> view;
        std::shared_ptr<lifetime::Disposer> scope;
    };
    std::vector<Spawned> _spawnedPreviewElements;
};

}  // namespace chain_feedback
