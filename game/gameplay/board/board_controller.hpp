#pragma once
// Shows the board's opacity on the board view, and hides the board at scene start
// and at every level change until the level-start fade raises BoardAlpha again.
#include "engine/di/initializable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace board {

class BoardView;

class BoardController final : public engine::di::IInitializable {
public:
    // `currentLevel`: the level progress model's current level, current value first.
    BoardController(engine::rx::Observable<int> currentLevel, engine::rx::ReactiveProperty<float>& boardAlpha,
                    BoardView& boardView, lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    engine::rx::Observable<int> _currentLevel;
    engine::rx::ReactiveProperty<float>& _boardAlpha;
    BoardView& _boardView;
    lifetime::IDisposer& _disposer;
};

}  // namespace board
