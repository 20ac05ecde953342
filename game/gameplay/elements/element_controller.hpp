#pragma once
// Binds one element model to its pooled view: places the view on the model's cell,
// forwards touches to the chain selection, shows the selection look and the link
// line, turns the model's recorded moves and level changes into tweens registered
// as board animations, and plays the level-up with its effects and sound. Its scope
// is part of the model's, so disposing the model ends it; a merged-away or
// collected element's controller ends itself when its animation is over.
#include <functional>
#include <memory>

#include "engine/di/factory.hpp"
#include "engine/gfx/math.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/board/board_model.hpp"
#include "game/gameplay/board/board_view.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/core/element_model.hpp"
#include "game/gameplay/core/i_game_board_animation_service.hpp"
#include "game/gameplay/effects/i_element_effect_factory.hpp"
#include "game/gameplay/elements/element_sprites.hpp"
#include "game/gameplay/elements/element_view.hpp"
#include "game/gameplay/selection/i_element_selection_model.hpp"

namespace elements {

// Flies `amount` pictures of element level `level` from `from` to the goal.
using SpawnTargetParticles = std::function<void(engine::gfx::Vec2 from, int level, int amount)>;

// What every element controller of a scene shares.
struct ElementControllerServices {
    board::BoardModel& boardModel;
    board::BoardView& boardView;
    const configs::ElementsConfig& elementsConfig;
    ElementSprites& sprites;
    effects::IElementEffectFactory& elementEffectFactory;
    SpawnTargetParticles spawnTargetParticles;
    selection::IElementSelectionModel& selectionModel;
    board::IGameBoardAnimationService& boardAnimationService;
    audio::IAudioService& audioService;
    engine::tween::TweenManager& tweens;
};

class ElementController final : public engine::rx::IDisposable {
public:
    using Factory = engine::di::Factory<ElementController, ElementModelPtr, std::shared_ptr<ElementView>>;

    static constexpr double KCollectDelay = 0.15;
    static constexpr double KEvolveStep = 0.15;
    static constexpr double KCombineBoosterDelay = 0.5;

    // Starts at once (see the header comment); `services` must outlive it.
    ElementController(ElementModelPtr model, std::shared_ptr<ElementView> view,
                      std::shared_ptr<ElementControllerServices> services,
                      std::shared_ptr<lifetime::ITransientDisposer> disposer);
    ElementController(const ElementController&) = delete;
    ElementController& operator=(const ElementController&) = delete;
    ~ElementController() override;

    // Ends its subscriptions and running move, marks the model cleared and lets go
    // of model and view; the view stays where it is until the pool takes it back.
    void Dispose() override;

private:
    void OnPositionChanged(board::CellCoord cell);
    void OnSelectionChanged(selection::ElementSelectionType type);
    void OnChainSelected(bool selected);
    void OnMoveAnimation(const ElementMoveAnimationData& data);
    void OnTransformAnimation(const ElementTransformAnimationData& data);
    void StartEvolveAnimation(int previousLevel, int newLevel);
    void StartCombineEvolveAnimation(int previousLevel, int newLevel);
    void ShowEvolveEffects(int previousLevel, int newLevel);
    void ShowLevel(int level);

    engine::tween::Tween MoveTo(board::CellCoord cell, double duration, engine::tween::Ease ease);
    engine::tween::Tween ScaleToZero(double duration, engine::tween::Ease ease);
    // Registers a move with the board and makes it the element's one running move.
    void RunMove(const engine::tween::Sequence& sequence);
    // Registers with the board an animation that ends with this controller.
    void RunRegistered(const engine::tween::Sequence& sequence);
    engine::gfx::Vec2 CellCenter(board::CellCoord cell) const;

    ElementModelPtr _model;
    std::shared_ptr<ElementView> _view;
    std::shared_ptr<ElementControllerServices> _services;
    std::shared_ptr<lifetime::ITransientDisposer> _disposer;
    std::shared_ptr<engine::rx::SerialDisposable> _tweenMoveAnimation = std::make_shared<engine::rx::SerialDisposable>();
    bool _disposed = false;
};

using ElementControllerPtr = std::shared_ptr<ElementController>;

}  // namespace elements
