#pragma once
// Gives every model on the board a pooled view and a controller, and takes them
// back once the model is cleared: at scene start, then after each BoardUpdated.
#include <map>
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/di/memory_pool.hpp"
#include "engine/rx/disposable.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/elements/element_controller.hpp"
#include "game/gameplay/elements/element_view.hpp"
#include "game/gameplay/elements/i_element_view_pool.hpp"

namespace elements {

using ElementViewMemoryPool = engine::di::MemoryPool<ElementView>;

class ElementViewPool final : public IElementViewPool, public engine::di::IInitializable, public engine::rx::IDisposable {
public:
    ElementViewPool(board::BoardModel& boardModel, ElementViewMemoryPool& viewPool,
                    ElementController::Factory& elementControllerFactory, lifetime::IDisposer& disposer);
    ElementViewPool(const ElementViewPool&) = delete;
    ElementViewPool& operator=(const ElementViewPool&) = delete;

    void Initialize() override;
    // Stops the board first: tearing the views down ends their animations, and no
    // settle pass, refill or save may follow from that.
    void Dispose() override;

    ElementView* GetElementView(const ElementModelPtr& elementModel) const override;
    size_t ViewCount() const { return _elementViews.size(); }

private:
    struct Shown {
        std::shared_ptr<ElementView> view;
        ElementControllerPtr controller;
    };

    void InitializeViews();
    void CreateElementView(const ElementModelPtr& model);
    void OnBoardUpdated();
    void ClearElement(const ElementModelPtr& model);

    board::BoardModel& _boardModel;
    ElementViewMemoryPool& _viewPool;
    ElementController::Factory& _elementControllerFactory;
    lifetime::IDisposer& _disposer;
    std::map<ElementModelPtr, Shown> _elementViews;
};

}  // namespace elements
