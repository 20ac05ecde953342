/*
 * Keeps the quests in play and their saved records aligned slot by slot. The constructor wires the
 * subscriptions first, so that the quests Initialize() restores from the save already pass through
 * them. Missing quests are drawn once the pool unlocks, and ClaimQuest() later swaps a single
 * slot. Both ways draw through GetRandomQuest(), which reads the active quests to decide what to
 * exclude. An index in _activeQuests must therefore always mean the same index in the saved list.
 */
#include "game/progression/quests/quests_pool_model.hpp"

#include <algorithm>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/rx/combine_latest.hpp"
#include "game/frame/utility/shuffle.hpp"

namespace quests {

namespace {

using tutorial::TutorialProgressType;

// Caps the restored records and is the size that the first draw fills up to.
constexpr size_t KActiveQuests = 3;

bool IsChestQuest(QuestType type) {
    return type == QuestType::OpenChest || type == QuestType::WinChest || type == QuestType::BuyChest;
}

}  // namespace

QuestsPoolModel::QuestsPoolModel(savegame::ISavegameService& savegameService, level::GameModel& gameModel,
                                 const configs::LevelConfig& levelConfig, const IQuestsConfig& config,
                                 IQuestModelFactory& questModelFactory,
                                 persistence::ISlotsPersistence& slotsPersistence,
                                 tutorial::ITutorialModel& tutorialModel, slots::ISlotModel& slotModel,
                                 const engine::time::IDeviceClock& clock, engine::platform::Random& random,
                                 lifetime::IDisposer& disposer)
    : _questsSavegame(savegameService.GetSavegame()._quests),
      _gameModel(gameModel),
      _levelConfig(levelConfig),
      _config(config),
      _questModelFactory(questModelFactory),
      _slotsPersistence(slotsPersistence),
      _tutorialModel(tutorialModel),
      _slotModel(slotModel),
      _clock(clock),
      _random(random),
      _disposer(disposer) {
    // Registered once, this holder covers each later subscription that SetupAnyQuestsClaimable()
    // puts in it.
    _disposer.Add(_serialDisposable);
    _disposer.Add(_gameModel.CurrentLevel().Subscribe(
        [this](int level) { _unlocked.SetValue(level >= _config.UnlockLevel()); }));
    // The callback holds the subject weakly, so it neither prolongs its life nor fails if the
    // model is gone before the disposer runs.
    lifetime::OnDisposal(_disposer, [command = std::weak_ptr(_openPopupCommand)] {
        if (auto live = command.lock()) live->OnCompleted();
    });
    _disposer.Add(_activeQuests.ObserveAdd().Subscribe([this](const auto&) { SetupAnyQuestsClaimable(); }));
    _disposer.Add(_activeQuests.ObserveReplace().Subscribe([this](const auto&) { SetupAnyQuestsClaimable(); }));
    // Only a tutorial still Locked here is advanced, and First() limits that to one unlock, so
    // progress already made is not set back to InProgress.
    if (_tutorialModel.QuestsTutorial().Value() == TutorialProgressType::Locked) {
        _disposer.Add(_unlocked.AsObservable().Where([](bool unlocked) { return unlocked; }).First().Subscribe(
            [this](bool) { _tutorialModel.QuestsTutorial().SetValue(TutorialProgressType::InProgress); }));
    }
}

void QuestsPoolModel::Initialize() {
    // An edited or old save may name quests the catalogue no longer has, or too many.
    auto& saved = _questsSavegame.ActiveQuests;
    if (saved.size() > KActiveQuests) {
        engine::platform::Log::Warning("Saved quests beyond the first three are dropped");
        saved.resize(KActiveQuests);
    }
    // Runs before any model is created, because erasing shifts later records down: with an unknown
    // id in slot 1, the record from slot 2 becomes slot 1, and the models must be given the final
    // indices. The cut to three comes earlier still, so a fourth record never moves up to replace
    // a dropped one.
    std::erase_if(saved, [this](const savegame::QuestDataSavegame& record) {
        if (_config.FindQuestSettings(record.Id)) return false;
        engine::platform::Log::Warning("A saved quest with the unknown id " + std::to_string(record.Id) +
                                       " is dropped");
        return true;
    });
    for (size_t slot = 0; slot < saved.size(); ++slot)
        _activeQuests.Add(_questModelFactory.Create(_questsSavegame, static_cast<int>(slot)));
    // Counted after the clean-up, so dropped records are replaced by new draws as well. Three
    // valid records need no draw.
    if (saved.size() < KActiveQuests) {
        _disposer.Add(_unlocked.AsObservable().Where([](bool unlocked) { return unlocked; }).First().Subscribe(
            [this](bool) { CreateInitialQuests(); }));
    }
}

// Fills only the missing slots: with one restored quest, the loop adds slots 1 and 2. Each pass
// adds its quest to _activeQuests before the next draw, which is how that draw knows to exclude
// its category.
void QuestsPoolModel::CreateInitialQuests() {
    auto& saved = _questsSavegame.ActiveQuests;
    while (saved.size() < KActiveQuests) {
        const auto& settings = _config.GetQuestSettings(GetRandomQuest({}), _random);
        // The record goes in before Create(), which is given the save and the index of this new
        // last entry.
        saved.push_back({settings.Id, 0, engine::time::DateTimeOffset::MinValue()});
        _activeQuests.Add(_questModelFactory.Create(_questsSavegame, static_cast<int>(saved.size() - 1)));
    }
}

// The checks add up: WinChest must pass the tutorial test and also have its symbol on the reels. A
// negative element index means that the symbol is absent.
bool QuestsPoolModel::CanBeCompletedNow(QuestType type) const {
    const auto finished = [](const auto& tutorial) { return tutorial.Value() == TutorialProgressType::Finished; };
    if (IsChestQuest(type) && (!finished(_tutorialModel.SlotsTutorial()) ||
                               _tutorialModel.WallpapersTutorial().Value() == TutorialProgressType::Locked))
        return false;
    if (type == QuestType::UseSpecificBooster && !finished(_tutorialModel.CombineBoosterTutorial())) return false;
    if (type == QuestType::WinBooster && _slotModel.GetElementIndex(slots::SlotElementType::Booster) < 0) return false;
    if (type == QuestType::WinChest && _slotModel.GetElementIndex(slots::SlotElementType::Chest) < 0) return false;
    // With a maximum level of 100, a player at 99 can still draw this quest and one at 100 cannot.
    if (type == QuestType::CompleteLevel && _gameModel.CurrentLevel().Value() >= _levelConfig.MaxLevel())
        return false;
    return true;
}

// Takes the list by value and extends it with each type that shares a category with an active
// quest. Repeated entries do no harm, since the list is only searched.
QuestType QuestsPoolModel::GetRandomQuest(std::vector<QuestType> exceptQuestTypes) {
    for (const auto& quest : _activeQuests)
        for (const auto type : KAllQuestTypes)
            if (ToCategory(type) == ToCategory(quest->Type())) exceptQuestTypes.push_back(type);
    std::vector<QuestType> candidates;
    for (const auto type : KAllQuestTypes)
        if (std::ranges::find(exceptQuestTypes, type) == exceptQuestTypes.end() && CanBeCompletedNow(type))
            candidates.push_back(type);
    // Watching ads can always be done; it stands in should every other kind be ruled out.
    if (candidates.empty()) return QuestType::WatchAd;
    return utility::Shuffle(candidates, _random).front();
}

// Returns the replacement, or null when the model is not in the pool. A model claimed earlier has
// been replaced and is no longer found, so it is not paid again. A reward of 5 spins with a
// multiplier of 2 pays 10.
QuestModelPtr QuestsPoolModel::ClaimQuest(const QuestModelPtr& questModel, uint32_t rewardMultiplier) {
    const int index = _activeQuests.IndexOf(questModel);
    if (index < 0) return nullptr;
    _slotsPersistence.AddSpins(rewardMultiplier * questModel->SpinRewardAmount(), true);
    questModel->Dispose();
    // The claimed quest is still in _activeQuests during this draw, so its category is excluded
    // along with those of the other two.
    const auto& settings = _config.GetQuestSettings(GetRandomQuest({questModel->Type()}), _random);
    // The record is overwritten before the new model is created for the same index. It carries the
    // current UTC time, where a first quest has MinValue, so only replacements start with a
    // cooldown.
    _questsSavegame.ActiveQuests.at(static_cast<size_t>(index)) = {
        settings.Id, 0, engine::time::DateTimeOffset(_clock.UtcNow(), engine::time::TimeSpan::Zero())};
    auto newQuest = _questModelFactory.Create(_questsSavegame, index);
    _activeQuests.Replace(index, newQuest);
    return newQuest;
}

// Rebuilds the combined stream from the quests now in the pool. Setting the serial disposable
// drops the previous subscription; otherwise a replaced quest would go on feeding
// _anyQuestsClaimable.
void QuestsPoolModel::SetupAnyQuestsClaimable() {
    std::vector<engine::rx::Observable<bool>> claimable;
    for (const auto& quest : _activeQuests) claimable.push_back(quest->Claimable().AsObservable());
    _serialDisposable->Set(engine::rx::CombineLatest(std::move(claimable))
                               .Select([](const std::vector<bool>& values) {
                                   return std::ranges::any_of(values, [](bool value) { return value; });
                               })
                               .Subscribe([this](bool any) { _anyQuestsClaimable.SetValue(any); }));
}

}  // namespace quests
