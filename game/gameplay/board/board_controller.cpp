/*
 * Drives the view from the alpha property alone: a level change writes 0 to the property, and the
 * first subscription passes that on to the view.
 */
#include "game/gameplay/board/board_controller.hpp"

#include "game/gameplay/board/board_view.hpp"

namespace board {

BoardController::BoardController(engine::rx::Observable<int> currentLevel,
                                 engine::rx::ReactiveProperty<float>& boardAlpha, BoardView& boardView,
                                 lifetime::IDisposer& disposer)
    : _currentLevel(std::move(currentLevel)), _boardAlpha(boardAlpha), _boardView(boardView), _disposer(disposer) {}

void BoardController::Initialize() {
    _disposer.Add(_boardAlpha.Subscribe([this](float alpha) {
        _boardView.SetAlpha(alpha);
        _boardView.SetVisible(alpha > 0);
    }));
    // The level number is ignored; its arrival is what matters, including the current value sent
    // on subscribing.
    _disposer.Add(_currentLevel.Subscribe([this](int) { _boardAlpha.SetValue(0); }));
}

}  // namespace board
