#pragma once
// The Evolve booster's flight: five butterflies, one per raised element in the
// order of their columns and half a second apart, cross the screen from right to
// left above the board and drop a seed on their element as they pass over it; the
// element shows its evolve when the seed lands. Ten smaller butterflies fly along
// for show. Each seed carrier holds the board, as a registered board animation,
// from the start until its seed has landed and faded, so the board settles and
// takes input only then.
//
// Everything an effect starts (tweens, delayed returns, board registrations, pooled
// views) belongs to the effect's group; a new Evolve ends the previous group
// (flights complete, seeds stop), and the scene's end ends the current one, so
// nothing of it outlives the scene and every view goes back to its pool.
#include <memory>
#include <vector>

#include "engine/di/initializable.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/camera.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"
#include "game/frame/views/i_view_pool.hpp"
#include "game/gameplay/boosters/booster_effect_views.hpp"
#include "game/gameplay/boosters/i_booster_effect_model.hpp"
#include "game/gameplay/core/i_game_board_animation_service.hpp"
#include "game/gameplay/elements/i_element_view_pool.hpp"

namespace boosters {

struct EvolveButterflyServices {
    views::IViewPool<EvolveButterflyView>& butterflyPool;
    views::IViewPool<EvolveButterflySeedView>& seedPool;
    board::IGameBoardAnimationService& boardAnimationService;
    const elements::IElementViewPool& elementViewPool;
    // The gameplay camera, whose screen edges the flights start and end beyond.
    const engine::scene::Camera& camera;
    engine::platform::Random& random;
    engine::tween::TweenManager& tweens;
};

class EvolveButterflyEffectController final : public engine::di::IInitializable {
public:
    static constexpr int KDecorativeButterflies = 10;
    static constexpr float KCarrierHeight = 4;
    static constexpr float KCarrierScale = 0.8f;
    static constexpr double KCarrierTime = 3;
    static constexpr double KCarrierInterval = 0.5;
    // How far beyond the screen's edges a flight starts and ends, in world units.
    static constexpr float KOffScreen = 2;
    static constexpr double KFallTimePerUnit = 0.15;
    static constexpr double KSeedBloomTime = 0.3;

    EvolveButterflyEffectController(EvolveButterflyServices services, IBoosterEffectModel& effectModel,
                                    lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    using Group = std::shared_ptr<lifetime::Disposer>;

    struct Flight {
        float yPosition;
        float scale;
        double time;
        double delay;
        elements::ElementModelPtr element;
    };

    void ShowEffect(const std::vector<elements::ElementModelPtr>& elements);
    void CreateButterfly(const Group& group, const Flight& flight);
    void SpawnSeed(const Group& group, engine::gfx::Vec3 initialPosition, const elements::ElementModelPtr& element,
                   float elementY, const tweens::AnimationDisposablePtr& boardAnimation);

    EvolveButterflyServices _services;
    IBoosterEffectModel& _effectModel;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<engine::rx::SerialDisposable> _currentGroup = std::make_shared<engine::rx::SerialDisposable>();
};

}  // namespace boosters
