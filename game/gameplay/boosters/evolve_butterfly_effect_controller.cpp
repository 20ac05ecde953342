/*
 * Plays the Evolve effect: butterflies cross the screen from right to left, and those carrying a
 * seed drop it on their element, which then shows its new level. ShowEffect gathers one run in a
 * group that holds its views, tweens and delayed calls. The callbacks hold group and views weakly,
 * so a late one finds nothing instead of touching what is gone. Each carrier also registers a
 * board animation, which ends when its seed has bloomed, when its element has no view any more, or
 * with the group.
 */
#include "game/gameplay/boosters/evolve_butterfly_effect_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/alpha.hpp"
#include "game/frame/tweens/animation_disposable.hpp"
#include "game/frame/tweens/scale_tweens.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/gameplay/elements/element_view.hpp"

namespace boosters {

namespace {

using engine::gfx::Vec3;
using engine::tween::Ease;

// With three yoyo loops a flight of 3 s swings 1 s up by 1.5, 1 s back and 1 s up again, or the
// mirror image for a downward start.
constexpr float KWave = 1.5f;
constexpr int KWaveLoops = 3;
constexpr double KReturnDelay = 1;
constexpr float KLandedSeedScale = 0.8f;
constexpr float KBloomSeedScale = 5;

// A tween of one coordinate of a node's position, the node held weakly.
engine::tween::Tween MoveAxis(engine::tween::TweenManager& tweens, engine::scene::Node& node, float Vec3::*axis,
                              float to, double duration) {
    auto weak = node.weak_from_this();
    return tweens.To(
        [weak, axis] {
            auto live = weak.lock();
            return live ? live->GetTransform().Position().*axis : 0.0f;
        },
        [weak, axis](float value) {
            if (auto live = weak.lock()) {
                // Reads the whole position afresh and changes one coordinate, so the x and y
                // tweens running on the same node do not undo each other.
                Vec3 position = live->GetTransform().Position();
                position.*axis = value;
                live->GetTransform().SetPosition(position);
            }
        },
        to, duration);
}

}  // namespace

EvolveButterflyEffectController::EvolveButterflyEffectController(EvolveButterflyServices services,
                                                                 IBoosterEffectModel& effectModel,
                                                                 lifetime::IDisposer& disposer)
    : _services(services), _effectModel(effectModel), _disposer(disposer) {}

void EvolveButterflyEffectController::Initialize() {
    // Handed over once here, so the groups set into it later need no registration of their own.
    _disposer.Add(_currentGroup);
    _disposer.Add(_effectModel.EvolveEffect().AsObservable().Subscribe(
        [this](const std::vector<elements::ElementModelPtr>& elements) { ShowEffect(elements); }));
}

void EvolveButterflyEffectController::ShowEffect(const std::vector<elements::ElementModelPtr>& elements) {
    auto group = std::make_shared<lifetime::Disposer>();
    // The callbacks hold the group only weakly, so this is what keeps it alive after ShowEffect
    // returns.
    _currentGroup->Set(group);
    auto ordered = elements;
    // Delays grow with the index, so the butterfly for the leftmost element, which has the longest
    // way to go, sets off first. The sort is stable, so elements in one column keep their given
    // order.
    std::ranges::stable_sort(ordered, {}, [](const elements::ElementModelPtr& element) { return element->Position().Value().x; });
    for (size_t i = 0; i < ordered.size(); ++i) {
        CreateButterfly(group, {KCarrierHeight, KCarrierScale, KCarrierTime, KCarrierInterval * static_cast<double>(i),
                                ordered[i]});
    }
    auto& random = _services.random;
    // These carry no element, and the null makes CreateButterfly leave out the seed and the board
    // animation.
    for (int i = 0; i < KDecorativeButterflies; ++i) {
        const float y = random.Range(3.0f, 5.0f);
        const float scale = random.Range(0.3f, 0.5f);
        const float time = random.Range(3.0f, 4.0f);
        const float delay = random.Range(0.0f, 1.5f);
        CreateButterfly(group, {y, scale, time, delay, nullptr});
    }
}

void EvolveButterflyEffectController::CreateButterfly(const Group& group, const Flight& flight) {
    // The edges are taken from the camera for each butterfly, so the flight spans the visible
    // width whatever the screen's shape.
    const float left = _services.camera.ViewportToWorldPoint({0, 0.5f}).x;
    const float right = _services.camera.ViewportToWorldPoint({1, 0.5f}).x;
    const bool carrier = flight.element != nullptr;

    auto butterfly = _services.butterflyPool.Spawn(*group);
    butterfly->Transform().SetPosition({right + KOffScreen, flight.yPosition, 0});
    butterfly->SetScale(flight.scale);
    butterfly->SetEvolveSeedVisible(carrier);
    butterfly->SetSortingOrder(carrier ? EvolveButterflyView::KCarrierSortingOrder
                                       : EvolveButterflyView::KDecorativeSortingOrder);

    // Carriers swing upwards first; for them the random draw is skipped altogether, while
    // decorative ones go either way with equal chance.
    const float direction = carrier || _services.random.NextDouble() < 0.5 ? 1.0f : -1.0f;
    auto& tweens = _services.tweens;
    auto& node = butterfly->GetNode();
    // Both moves start after the delay and last equally long: x in one sweep, y in KWaveLoops
    // parts of the same time. The y move is relative, so it swings around the height set above.
    auto sequence = tweens.CreateSequence()
                        .AppendInterval(flight.delay)
                        .Append(MoveAxis(tweens, node, &Vec3::x, left - KOffScreen, flight.time).SetEase(Ease::Linear))
                        .Join(MoveAxis(tweens, node, &Vec3::y, KWave * direction, flight.time / KWaveLoops)
                                  .SetRelative()
                                  .SetLoops(KWaveLoops, engine::tween::LoopType::Yoyo)
                                  .SetEase(Ease::InOutSine));
    const std::weak_ptr<lifetime::Disposer> weakGroup = group;
    const std::weak_ptr<EvolveButterflyView> weakButterfly = butterfly;
    sequence.OnComplete([this, weakGroup, weakButterfly] {
        auto live = weakGroup.lock();
        if (!live) return;
        // Added to the group so that the wait, whose callback uses this, ends with the group.
        live->Add(tweens::ToDisposable(_services.tweens.DelayedCall(KReturnDelay, [this, weakButterfly] {
            _services.butterflyPool.DespawnIfSpawned(weakButterfly.lock());
        }), false));
    });

    if (carrier) {
        auto boardAnimation = tweens::AnimationDisposable::Create();
        _services.boardAnimationService.RegisterAnimation(boardAnimation);
        // Ties the registered animation to the group, so a run cut short does not leave it open.
        group->Add(boardAnimation);
        sequence.OnUpdate([this, weakGroup, weakButterfly, element = flight.element, boardAnimation] {
            auto live = weakGroup.lock();
            auto view = weakButterfly.lock();
            // The visible seed doubles as the mark that nothing has been dropped yet; once it is
            // hidden, later updates end here and a second drop is impossible.
            if (!live || live->IsDisposed() || !view || !view->EvolveSeedVisible()) return;
            const auto* elementView = _services.elementViewPool.GetElementView(element);
            if (!elementView) {
                // The element left the board: nothing to drop on.
                view->SetEvolveSeedVisible(false);
                boardAnimation->Dispose();
                return;
            }
            // The flight goes left, so a larger x means the element is still ahead. For an element
            // at x = 1 the butterfly waits at 1.2 and drops at 0.9. The element's position is read
            // on each update, so one that moves is still met.
            if (view->Transform().Position().x > elementView->Position().x) return;
            view->SetEvolveSeedVisible(false);
            SpawnSeed(live, view->EvolveSeedPosition(), element, elementView->Position().y, boardAnimation);
        });
    }
    group->Add(tweens::ToDisposable(sequence, true));
}

// Lets the seed fall straight down to the height the element had at the drop, then grow and fade
// out. The board animation is passed along because it ends only after the bloom.
void EvolveButterflyEffectController::SpawnSeed(const Group& group, Vec3 initialPosition,
                                                const elements::ElementModelPtr& element, float elementY,
                                                const tweens::AnimationDisposablePtr& boardAnimation) {
    auto seed = _services.seedPool.Spawn(*group);
    seed->Transform().SetPosition(initialPosition);
    auto& tweens = _services.tweens;
    auto& node = seed->GetNode();
    // Time grows with distance, so seeds fall at the same average speed from any height; abs keeps
    // it positive if the element lies above the seed.
    const double fall = std::abs(initialPosition.y - elementY) * KFallTimePerUnit;
    const std::weak_ptr<EvolveButterflySeedView> weakSeed = seed;
    auto fade = tweens.To(
        [weakSeed] {
            auto live = weakSeed.lock();
            return live ? live->SpriteRenderer().color.a : 0.0f;
        },
        [weakSeed](float alpha) {
            if (auto live = weakSeed.lock()) engine::ui::SetAlpha(live->SpriteRenderer(), alpha);
        },
        0.0f, KSeedBloomTime);
    auto sequence = tweens.CreateSequence()
                        .Append(MoveAxis(tweens, node, &Vec3::y, elementY, fall))
                        .Join(tweens::ScaleTo(tweens, node, KLandedSeedScale, fall))
                        .Append(tweens::ScaleTo(tweens, node, KBloomSeedScale, KSeedBloomTime))
                        .Join(fade.SetEase(Ease::InOutSine))
                        .InsertCallback(fall, [element] {
                            const int level = element->Level().Value();
                            element->BoosterEvolve(level - 1, level);
                        });
    sequence.OnComplete([this, weakSeed, boardAnimation] {
        _services.seedPool.DespawnIfSpawned(weakSeed.lock());
        boardAnimation->Dispose();
    });
    // The group owns the sequence too, so its callbacks, which use this, do not run on after the
    // group has ended.
    group->Add(tweens::ToDisposable(sequence, false));
}

}  // namespace boosters
