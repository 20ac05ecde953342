/*
 * Keeps the HUD's preview strip in step with the chain being dragged. Each new connect result is
 * turned into a list of entries, the set of pooled views is grown or shrunk to that length, and
 * every view is then filled from the entry at the same index.
 */
#include "game/gameplay/chain_feedback/chain_preview_controller.hpp"

#include "engine/ui/layout_group.hpp"
#include "game/gameplay/chain_feedback/chain_preview_entries.hpp"

namespace chain_feedback {

ChainPreviewController::ChainPreviewController(const selection::IElementSelectionModel& elementSelectionModel,
                                               views::IViewPool<ChainPreviewElementView>& viewPool,
                                               engine::scene::Node& previewParent,
                                               elements::ElementSprites& elementSprites, lifetime::IDisposer& disposer)
    : _elementSelectionModel(elementSelectionModel),
      _viewPool(viewPool),
      _previewParent(previewParent),
      _elementSprites(elementSprites),
      _disposer(disposer) {}

void ChainPreviewController::Initialize() {
    // The callback captures this, so the subscription must not outlive the controller; the
    // disposer takes charge of it.
    _disposer.Add(_elementSelectionModel.ChainConnectResult().Subscribe(
        [this](const selection::ChainConnectResult& result) { OnConnectedValueChanged(result); }));
}

void ChainPreviewController::Dispose() {
    for (auto& spawned : _spawnedPreviewElements) spawned.scope->Dispose();
    _spawnedPreviewElements.clear();
}

void ChainPreviewController::OnConnectedValueChanged(const selection::ChainConnectResult& result) {
    const std::vector<ChainPreviewEntry> entries = ChainPreviewEntries(result);
    // Surplus views leave from the back, so the remaining ones keep their places in the strip.
    while (_spawnedPreviewElements.size() > entries.size()) {
        _spawnedPreviewElements.back().scope->Dispose();
        _spawnedPreviewElements.pop_back();
    }
    while (_spawnedPreviewElements.size() < entries.size()) {
        // One scope per view lets a single entry go back to the pool while its neighbours stay.
        auto scope = std::make_shared<lifetime::Disposer>();
        auto view = _viewPool.Spawn(*scope);
        _previewParent.AddChild(view->GetNode().shared_from_this());
        _spawnedPreviewElements.push_back({std::move(view), std::move(scope)});
    }
    // Reused views are refilled too: when the chain grows, the former last entry must gain an
    // arrow and lose its amount.
    for (size_t i = 0; i < entries.size(); ++i) {
        const ChainPreviewEntry& entry = entries[i];
        ChainPreviewElementView& view = *_spawnedPreviewElements[i].view;
        view.SetArrowVisible(entry.arrowVisible);
        view.SetElementSprite(_elementSprites.GetElementSprite(entry.level));
        view.SetBig(entry.big);
        view.SetAmount(entry.amount);
    }
    // Runs last because SetBig changes the preferred widths the layout works from.
    if (auto* layout = _previewParent.GetComponent<engine::ui::LayoutGroup>()) layout->Rebuild();
}

}  // namespace chain_feedback
