/*
 * Decides what a spin wins and which symbols the reels stop on. The list of active symbols is
 * shared by both steps: Spin takes the payment and picks a result, scripted at first and weighted
 * later, and CreateSlotColumnPositions turns that result into stops and stores them.
 * ResetScreenState puts the columns back on the stored stops. Initialize ties some symbols to
 * tutorials and upgrades; until it runs, the list holds every type.
 */
#include "game/progression/slots/slot_model.hpp"

#include <limits>
#include <stdexcept>
#include <utility>

#include "game/frame/utility/random_generator.hpp"
#include "game/frame/utility/shuffle.hpp"
#include "game/gameplay/tutorial/tutorial_unlock.hpp"
#include "game/progression/slots/slot_element_extensions.hpp"

namespace slots {

using tutorial::TutorialProgressType;
using R = SlotSpinResultType;
using E = SlotElementType;

namespace {

bool IsCoin(SlotElementType type) { return type == E::CoinSmall || type == E::CoinBig; }

}  // namespace

SlotModel::SlotModel(persistence::ISlotsPersistence& slotsPersistence, const ISlotsConfig& slotsConfig,
                     tutorial::ITutorialModel& tutorialModel, upgrades::IUpgradeModel& upgradeModel,
                     const engine::rx::IReadOnlyReactiveProperty<int>& currentLevel,
                     engine::rx::Observable<engine::rx::Unit> startLevel, engine::platform::Random& random,
                     lifetime::IDisposer& disposer)
    : _slotsPersistence(slotsPersistence),
      _slotsConfig(slotsConfig),
      _tutorialModel(tutorialModel),
      _upgradeModel(upgradeModel),
      _currentLevel(currentLevel),
      _startLevel(std::move(startLevel)),
      _random(random),
      _disposer(disposer),
      _activeElements(AllSlotElementTypes()),
      _canSpin(engine::rx::Select(slotsPersistence.Spins(), [](uint32_t spins) { return spins != 0; })) {
    ResetScreenState();
}

// Coins and the spin symbol are not followed here, so they never leave the active list; the draw
// and the filler symbols depend on that.
void SlotModel::Initialize() {
    auto finished = [](TutorialProgressType progress) { return progress == TutorialProgressType::Finished; };
    Follow(_tutorialModel.OrganizeBoosterTutorial().AsObservable().Select(finished), E::Booster);
    Follow(_upgradeModel.CurrentUpgradeUnlocked().AsObservable(), E::Upgrade);
    Follow(_tutorialModel.WallpapersTutorial().AsObservable().Select(finished), E::Chest);

    // The level is read at each start, not now. The lambda refers to the property itself, which
    // must outlive the subscription.
    auto levelStarts = _startLevel.Select([&currentLevel = _currentLevel](engine::rx::Unit) {
        return currentLevel.Value();
    });
    tutorial::TutorialUnlock::Arm(_tutorialModel.SlotsTutorial(),
                                  tutorial::TutorialUnlock::LevelStartAt(levelStarts, _slotsConfig.UnlockSlotsLevel()),
                                  TutorialProgressType::InProgress, _disposer);
}

engine::rx::ReactiveProperty<float>& SlotModel::ColumnPosition(SlotColumn slotColumn) {
    return _columnPositions.at(static_cast<size_t>(slotColumn));
}

engine::rx::ReactiveProperty<bool>& SlotModel::ColumnBlurred(SlotColumn slotColumn) {
    return _columnBlurred.at(static_cast<size_t>(slotColumn));
}

// Columns without a stored stop go to 0: stored stops 4 and 1 give 4, 1, 0, and an empty list
// gives all zeros.
void SlotModel::ResetScreenState() {
    _isInSlotScreen.SetValue(false);
    _isSpinning.SetValue(false);
    _autoSpinEnabled.SetValue(false);
    const auto& stops = _slotsPersistence.SlotColumnPositions();
    for (size_t column = 0; column < _columnPositions.size(); ++column) {
        _columnPositions[column].SetValue(column < stops.size() ? static_cast<float>(stops[column]) : 0.0f);
        _columnBlurred[column].SetValue(false);
    }
}

SlotSpinResultType SlotModel::Spin() {
    // Checked before anything changes, so a refused spin leaves the tutorial, the spins and the
    // counter as they were.
    if (_slotsPersistence.Spins().Value() == 0) throw std::logic_error("Don't have enough spins to Spin");
    auto& slotsTutorial = _tutorialModel.SlotsTutorial();
    if (slotsTutorial.Value() == TutorialProgressType::InProgress) slotsTutorial.SetValue(TutorialProgressType::Finished);
    _slotsPersistence.SubtractSpins(1);
    auto& usedSpins = _slotsPersistence.UsedSpins();
    // The counter stops at its maximum. Wrapping round to 0 would pass the test below and index
    // the script before its first entry.
    if (usedSpins.Value() < std::numeric_limits<uint32_t>::max()) usedSpins.SetValue(usedSpins.Value() + 1);
    const auto& scripted = _slotsConfig.TutorialSpins();
    // The counter already includes this spin, so the first one reads entry 0. With three scripted
    // results the fourth spin is the first to be drawn, and an empty script goes straight to Draw.
    if (usedSpins.Value() <= scripted.size()) return Playable(scripted[usedSpins.Value() - 1]);
    return Draw();
}

// Gathers the results of all active symbols and picks one in proportion to its configured weight.
SlotSpinResultType SlotModel::Draw() {
    std::vector<std::pair<SlotSpinResultType, double>> outcomes;
    float total = 0;
    for (const auto type : _activeElements) {
        for (const auto result : ToPossibleResults(type)) {
            // Skipped before its weight is added, so the other results share the whole chance
            // between them.
            if (result == R::Upgrade && _upgradeModel.MinimumElementLevel().Value() <= 1) continue;
            const float weight = _slotsConfig.GetProbability(result);
            outcomes.emplace_back(result, weight);
            total += weight;
        }
    }
    // The content guarantees a positive total: coins and spins are always active.
    for (auto& [result, weight] : outcomes) weight = (1.0f / total) * static_cast<float>(weight);
    // The weights are now shares of 1, so the configured ones need not add up to anything special:
    // 2 and 6 become 0.25 and 0.75.
    utility::RandomGenerator<SlotSpinResultType> generator(_random, outcomes);
    return generator.GetRandom();
}

// Turns a result into Nothing when it has no symbol or its symbol is not active, as can happen
// with a scripted spin.
SlotSpinResultType SlotModel::Playable(SlotSpinResultType result) const {
    const auto symbol = SymbolOf(result);
    return symbol && GetElementIndex(*symbol) >= 0 ? result : R::Nothing;
}

std::vector<SlotElementType> SlotModel::NonCoinElements() const {
    std::vector<SlotElementType> nonCoins;
    for (const auto type : _activeElements)
        if (!IsCoin(type)) nonCoins.push_back(type);
    return nonCoins;
}

// Takes the first of a freshly shuffled list, so repeated calls may return the same symbol. The
// list must not be empty; the spin symbol, which counts as a non-coin, ensures that.
SlotElementType SlotModel::RandomNonCoinElement() { return utility::Shuffle(NonCoinElements(), _random).front(); }

// Builds one line of three symbols for the result, then stores and returns their stops. Filler
// symbols are picked anew, so the same result can give different lines.
std::vector<int> SlotModel::CreateSlotColumnPositions(SlotSpinResultType resultType) {
    std::vector<SlotElementType> line;
    // The two fillers may be equal, as in chest, chest, coin. Neither can be a coin, so the line
    // never shows more coins than the result pays.
    const auto oneCoin = [this](SlotElementType coin) {
        return utility::Shuffle(std::vector{RandomNonCoinElement(), RandomNonCoinElement(), coin}, _random);
    };
    const auto twoCoins = [this](SlotElementType coin) {
        return utility::Shuffle(std::vector{RandomNonCoinElement(), coin, coin}, _random);
    };
    // Checked again because any result can be passed in, and a symbol that is not active would
    // give a negative stop below.
    switch (const auto result = Playable(resultType)) {
        case R::CoinSmallOne: line = oneCoin(E::CoinSmall); break;
        case R::CoinBigOne: line = oneCoin(E::CoinBig); break;
        case R::CoinSmallTwo: line = twoCoins(E::CoinSmall); break;
        case R::CoinBigTwo: line = twoCoins(E::CoinBig); break;
        case R::CoinSmallThree:
        case R::CoinBigThree:
        case R::Booster:
        case R::Upgrade:
        case R::Chest:
        // SymbolOf cannot be empty here, since Playable would have returned Nothing.
        case R::Spin: line.assign(KSlotColumnCount, *SymbolOf(result)); break;
        // Both coins and one other symbol: three different symbols, a line no result pays.
        case R::Nothing:
            line = utility::Shuffle(std::vector{E::CoinSmall, E::CoinBig, RandomNonCoinElement()}, _random);
            break;
    }
    std::vector<int> stops;
    // A stop is an index in the active list, so it stands for this symbol only while the list
    // keeps its order.
    for (const auto type : line) stops.push_back(GetElementIndex(type));
    _slotsPersistence.SetSlotColumnPositions(stops);
    return stops;
}

void SlotModel::Follow(const engine::rx::Observable<bool>& condition, SlotElementType type) {
    // The callback uses this model, so the disposer must drop the subscription before the model is
    // destroyed.
    _disposer.Add(condition.Subscribe([this, type](bool active) { UpdateSlotElement(type, active); }));
}

// Repeated reports of the same state change nothing, which keeps each symbol in the list at most
// once. A second entry would count its results twice in Draw.
void SlotModel::UpdateSlotElement(SlotElementType type, bool active) {
    const bool listed = GetElementIndex(type) >= 0;
    if (active && !listed) _activeElements.Add(type);
    if (!active && listed) _activeElements.Remove(type);
}

}  // namespace slots
