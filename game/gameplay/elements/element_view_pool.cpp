/*
 * Keeps a map from each model to its view and controller in step with the board. Initialize fills
 * the map and then listens for board updates. An update first removes the entries of cleared
 * models, which returns their views to the pool, and then makes entries for models that have none.
 */
#include "game/gameplay/elements/element_view_pool.hpp"

#include <vector>

namespace elements {

ElementViewPool::ElementViewPool(board::BoardModel& boardModel, ElementViewMemoryPool& viewPool,
                                 ElementController::Factory& elementControllerFactory, lifetime::IDisposer& disposer)
    : _boardModel(boardModel),
      _viewPool(viewPool),
      _elementControllerFactory(elementControllerFactory),
      _disposer(disposer) {}

void ElementViewPool::Initialize() {
    InitializeViews();
    _disposer.Add(_boardModel.BoardUpdated().Subscribe([this](const engine::rx::Unit&) { OnBoardUpdated(); }));
}

void ElementViewPool::Dispose() {
    _boardModel.Dispose();
    std::vector<ElementModelPtr> models;
    // The keys are copied because ClearElement erases from the map, which would break a loop
    // running over it and destroy the very key passed by reference.
    for (const auto& [model, shown] : _elementViews) models.push_back(model);
    for (const auto& model : models) ClearElement(model);
}

ElementView* ElementViewPool::GetElementView(const ElementModelPtr& elementModel) const {
    auto found = _elementViews.find(elementModel);
    return found == _elementViews.end() ? nullptr : found->second.view.get();
}

void ElementViewPool::InitializeViews() {
    for (const auto& column : _boardModel.Elements()) {
        for (const auto& model : column) {
            // Empty cells are skipped, and models already shown keep their view, so this pass can
            // be repeated after every update.
            if (model && !_elementViews.contains(model)) CreateElementView(model);
        }
    }
}

void ElementViewPool::CreateElementView(const ElementModelPtr& model) {
    auto view = _viewPool.Spawn();
    // The entry is made only once the controller exists: a controller that cannot
    // be made (an element without settings) leaves nothing half made behind.
    ElementControllerPtr controller;
    try {
        controller = _elementControllerFactory.Create(model, view);
    } catch (...) {
        _viewPool.Despawn(view);
        throw;
    }
    _elementViews.emplace(model, Shown{std::move(view), std::move(controller)});
}

void ElementViewPool::OnBoardUpdated() {
    std::vector<ElementModelPtr> cleared;
    for (const auto& [model, shown] : _elementViews) {
        if (model->Cleared()) cleared.push_back(model);
    }
    for (const auto& model : cleared) ClearElement(model);
    InitializeViews();
}

void ElementViewPool::ClearElement(const ElementModelPtr& model) {
    auto found = _elementViews.find(model);
    // A model without an entry is ignored, so clearing it twice does no harm.
    if (found == _elementViews.end()) return;
    // The entry leaves the map before anything is disposed, so a lookup made during the teardown
    // finds no view. The view goes back to the pool last, once its controller has been disposed.
    Shown shown = std::move(found->second);
    _elementViews.erase(found);
    model->Dispose();
    shown.controller->Dispose();
    _viewPool.Despawn(shown.view);
}

}  // namespace elements
