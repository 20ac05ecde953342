#pragma once
// The slot machine's rules and the state its screen drives, one for the whole run:
// the spin quests and the chest popup watch the same machine the player spins. The
// gameplay scene resets the screen state when it starts and when it ends.
//
// The reels carry the active symbols: coins and spins always; boosters once the
// Organize booster's tutorial is finished, upgrades while the current upgrade is
// unlocked, chests once the wallpapers tutorial is finished. A symbol that comes
// back is appended, so saved stops keep pointing at the same symbols.
//
// A spin costs one spin. A game's first spins give the tutorial's scripted results,
// the later ones are drawn by weight among the results of the active symbols
// (upgrades only once the minimum element level is above 1). A result whose symbol
// is not active, scripted or not, yields Nothing: nothing is paid for a feature
// that is not unlocked. The draw and the shuffles use the game's random source.
#include <array>

#include "engine/di/initializable.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/gameplay/core/i_slot_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/progression/slots/i_slots_config.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"

namespace slots {

class SlotModel final : public ISlotModel, public engine::di::IInitializable {
public:
    // `currentLevel` and `startLevel`: the level progress model's current level and
    // its level-start signal.
    SlotModel(persistence::ISlotsPersistence& slotsPersistence, const ISlotsConfig& slotsConfig,
              tutorial::ITutorialModel& tutorialModel, upgrades::IUpgradeModel& upgradeModel,
              const engine::rx::IReadOnlyReactiveProperty<int>& currentLevel,
              engine::rx::Observable<engine::rx::Unit> startLevel, engine::platform::Random& random,
              lifetime::IDisposer& disposer);
    SlotModel(const SlotModel&) = delete;
    SlotModel& operator=(const SlotModel&) = delete;

    // Follows the conditions of the active symbols and arms the unlock at the
    // configured level's start.
    void Initialize() override;

    engine::rx::ReactiveProperty<float>& ColumnPosition(SlotColumn slotColumn) override;
    engine::rx::Subject<engine::rx::Unit>& ShowSlotMachine() override { return _showSlotMachine; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& CanSpin() const override { return _canSpin; }
    const engine::rx::ReactiveCollection<SlotElementType>& ActiveElements() const override { return _activeElements; }
    engine::rx::ReactiveProperty<bool>& IsInSlotScreen() override { return _isInSlotScreen; }
    engine::rx::ReactiveProperty<bool>& IsSpinning() override { return _isSpinning; }
    engine::rx::ReactiveProperty<bool>& AutoSpinEnabled() override { return _autoSpinEnabled; }
    SlotSpinResultType Spin() override;
    int GetElementIndex(SlotElementType type) const override { return _activeElements.IndexOf(type); }
    std::vector<int> CreateSlotColumnPositions(SlotSpinResultType resultType) override;
    engine::rx::ReactiveProperty<bool>& ColumnBlurred(SlotColumn slotColumn) override;

    // The screen as a fresh gameplay scene finds it: closed, still, unblurred, every
    // column on its saved stop.
    void ResetScreenState();

private:
    void UpdateSlotElement(SlotElementType type, bool active);
    void Follow(const engine::rx::Observable<bool>& condition, SlotElementType type);
    // The result itself when its symbol stands on the reels, else Nothing.
    SlotSpinResultType Playable(SlotSpinResultType result) const;
    SlotSpinResultType Draw();
    std::vector<SlotElementType> NonCoinElements() const;
    SlotElementType RandomNonCoinElement();

    persistence::ISlotsPersistence& _slotsPersistence;
    const ISlotsConfig& _slotsConfig;
    tutorial::ITutorialModel& _tutorialModel;
    upgrades::IUpgradeModel& _upgradeModel;
    const engine::rx::IReadOnlyReactiveProperty<int>& _currentLevel;
    engine::rx::Observable<engine::rx::Unit> _startLevel;
    engine::platform::Random& _random;
    lifetime::IDisposer& _disposer;

    engine::rx::ReactiveCollection<SlotElementType> _activeElements;
    std::array<engine::rx::ReactiveProperty<float>, KSlotColumnCount> _columnPositions;
    std::array<engine::rx::ReactiveProperty<bool>, KSlotColumnCount> _columnBlurred;
    engine::rx::Subject<engine::rx::Unit> _showSlotMachine;
    engine::rx::ReadOnlyReactiveProperty<bool> _canSpin;
    engine::rx::ReactiveProperty<bool> _isInSlotScreen{false};
    engine::rx::ReactiveProperty<bool> _isSpinning{false};
    engine::rx::ReactiveProperty<bool> _autoSpinEnabled{false};
};

}  // namespace slots
