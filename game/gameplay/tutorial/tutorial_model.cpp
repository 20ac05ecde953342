/*
 * Restores nine tutorial steps from the savegame, mirrors their changes back into it and derives
 * three flags from them. For each feature tutorial the step and a count of its presenters combine
 * into one shown value; the eight shown values make the overlay flag, and that flag with the
 * connect step makes the flag for any tutorial. ChainMerged and BoardSettled move the connect
 * tutorial in turn: merge, settle, merge. The feature tutorials are moved from outside, through
 * the properties handed out by reference.
 */
#include "game/gameplay/tutorial/tutorial_model.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/combine_latest.hpp"

namespace tutorial {

namespace {

// Accepts 0 up to `last`, which must be the enum's highest number and not its final step. For
// ConnectTutorial that is ConnectDiagonal, 3, although Finished is 0: a stored 3 is restored,
// while 4 throws "ConnectTutorial: 4 is out of range".
template <class E>
E ReadStored(int stored, E last, const char* field) {
    if (stored < 0 || stored > static_cast<int>(last)) {
        throw std::out_of_range(std::string(field) + ": " + std::to_string(stored) + " is out of range");
    }
    return static_cast<E>(stored);
}

// InProgress is the upper limit, so a progress value numbered above it would be refused on load
// until this line follows.
TutorialProgressType ReadProgress(int stored, const char* field) {
    return ReadStored(stored, TutorialProgressType::InProgress, field);
}

// Copies every value the tutorial publishes (the current one first) into `field`.
template <class E>
void WriteBack(engine::rx::ReactiveProperty<E>& tutorial, int& field, lifetime::IDisposer& disposer) {
    // The handler keeps a reference to the record's field, so the savegame must outlive the
    // subscription held by the disposer.
    disposer.Add(tutorial.Subscribe([&field](const E& value) { field = static_cast<int>(value); }));
}

bool Showing(TutorialProgressType progress) {
    return progress == TutorialProgressType::Shop || progress == TutorialProgressType::InProgress;
}

}  // namespace

// All stored numbers are checked in the initializers, before the first write-back is subscribed.
// One bad number therefore throws without the record having been touched.
TutorialModel::TutorialModel(savegame::Savegame& savegame, lifetime::IDisposer& disposer)
    : _connectTutorial(
          ReadStored(savegame.Tutorial.ConnectTutorial, ConnectTutorialType::ConnectDiagonal, "ConnectTutorial")),
      _organizeBoosterTutorial(ReadProgress(savegame.Tutorial.OrganizeBoosterTutorial, "OrganizeBoosterTutorial")),
      _wallpapersTutorial(ReadProgress(savegame.Tutorial.WallpapersTutorial, "WallpapersTutorial")),
      _upgradeTutorial(ReadProgress(savegame.Tutorial.UpgradeTutorial, "UpgradeTutorial")),
      _evolveBoosterTutorial(ReadProgress(savegame.Tutorial.EvolveBoosterTutorial, "EvolveBoosterTutorial")),
      _combineBoosterTutorial(ReadProgress(savegame.Tutorial.CombineBoosterTutorial, "CombineBoosterTutorial")),
      _swapBoosterTutorial(ReadProgress(savegame.Tutorial.SwapBoosterTutorial, "SwapBoosterTutorial")),
      _slotsTutorial(ReadProgress(savegame.Tutorial.SlotsTutorial, "SlotsTutorial")),
      _questsTutorial(ReadProgress(savegame.Tutorial.QuestsTutorial, "QuestsTutorial")) {
    auto& record = savegame.Tutorial;
    WriteBack(_connectTutorial, record.ConnectTutorial, disposer);
    WriteBack(_organizeBoosterTutorial, record.OrganizeBoosterTutorial, disposer);
    WriteBack(_wallpapersTutorial, record.WallpapersTutorial, disposer);
    WriteBack(_upgradeTutorial, record.UpgradeTutorial, disposer);
    WriteBack(_evolveBoosterTutorial, record.EvolveBoosterTutorial, disposer);
    WriteBack(_combineBoosterTutorial, record.CombineBoosterTutorial, disposer);
    WriteBack(_swapBoosterTutorial, record.SwapBoosterTutorial, disposer);
    WriteBack(_slotsTutorial, record.SlotsTutorial, disposer);
    WriteBack(_questsTutorial, record.QuestsTutorial, disposer);

    _shopTutorialActive = std::make_shared<engine::rx::ReadOnlyReactiveProperty<bool>>(engine::rx::Select(
        _organizeBoosterTutorial, [](TutorialProgressType progress) { return progress == TutorialProgressType::Shop; }));
    // A tutorial shows only while someone presents it.
    std::vector<engine::rx::Observable<bool>> shown;
    // The index ties each tutorial to its presenter count, so _presenters follows the order of
    // FeatureTutorials.
    const auto features = FeatureTutorials();
    for (size_t i = 0; i < KFeatureTutorials; ++i) {
        // Counts start at 0 on each construction and are not saved. A tutorial restored as
        // InProgress thus stays hidden until its first RegisterPresenter raises the count to 1.
        _presenters[i] = std::make_shared<engine::rx::ReactiveProperty<int>>(0);
        // Evaluated again when either side changes, so a screen may register before or after its
        // tutorial starts.
        shown.push_back(engine::rx::CombineLatest(features[i]->AsObservable(), _presenters[i]->AsObservable(),
                                                  [](TutorialProgressType progress, int presenters) {
                                                      return presenters > 0 && Showing(progress);
                                                  }));
    }
    _overlayTutorialInProgress = std::make_shared<engine::rx::ReadOnlyReactiveProperty<bool>>(
        engine::rx::CombineLatest(std::move(shown)).Select([](const std::vector<bool>& values) {
            return std::find(values.begin(), values.end(), true) != values.end();
        }));
    // Reads the overlay flag through its pointer, so it has to be built after that flag.
    _anyTutorialActive = std::make_shared<engine::rx::ReadOnlyReactiveProperty<bool>>(engine::rx::CombineLatest(
        *_overlayTutorialInProgress, _connectTutorial, [](bool overlay, ConnectTutorialType connect) {
            return overlay || connect != ConnectTutorialType::Finished;
        }));
}

// A merge during PrepareDiagonal changes nothing: the second exercise is not laid out yet, and
// only BoardSettled leads out of that step.
void TutorialModel::ChainMerged() {
    switch (_connectTutorial.Value()) {
        case ConnectTutorialType::ConnectHorizontal:
            _connectTutorial.SetValue(ConnectTutorialType::PrepareDiagonal);
            return;
        case ConnectTutorialType::ConnectDiagonal:
            _connectTutorial.SetValue(ConnectTutorialType::Finished);
            return;
        case ConnectTutorialType::PrepareDiagonal:
        case ConnectTutorialType::Finished:
            return;
    }
}

// On level 1 a settle in ConnectHorizontal or ConnectDiagonal leaves the step alone, since those
// wait for a merge. On level 2 any unfinished step goes straight to Finished and the callback is
// not called.
void TutorialModel::BoardSettled(int level, const std::function<void()>& layOutDiagonalExercise) {
    const ConnectTutorialType step = _connectTutorial.Value();
    if (step == ConnectTutorialType::Finished) return;
    if (level > 1) {
        _connectTutorial.SetValue(ConnectTutorialType::Finished);
        return;
    }
    if (step != ConnectTutorialType::PrepareDiagonal) return;
    // Laid out first, so that whoever watches the step finds the exercise on the board.
    layOutDiagonalExercise();
    // Not reached if the callback throws; the step then stays PrepareDiagonal and the next settle
    // tries again.
    _connectTutorial.SetValue(ConnectTutorialType::ConnectDiagonal);
}

// Hands out the live property, so setting a value on it also updates the save record and the
// derived flags.
ITutorialModel::Progress& TutorialModel::GetBoosterTutorial(boosters::BoosterType boosterType) {
    switch (boosterType) {
        case boosters::BoosterType::Organize:
            return _organizeBoosterTutorial;
        case boosters::BoosterType::Evolve:
            return _evolveBoosterTutorial;
        case boosters::BoosterType::Swap:
            return _swapBoosterTutorial;
        case boosters::BoosterType::Combine:
            return _combineBoosterTutorial;
    }
    throw std::invalid_argument("Booster Type: " + std::to_string(static_cast<int>(boosterType)) +
                                " is not supported");
}

engine::rx::Disposable TutorialModel::RegisterPresenter(const Progress& tutorial) {
    const auto features = FeatureTutorials();
    // Compares addresses, not values: the argument must be the very property obtained from this
    // model, and a different property with the same progress is not found.
    const auto found = std::find(features.begin(), features.end(), &tutorial);
    if (found == features.end()) throw std::invalid_argument("Not a feature tutorial of this model");
    const auto& presenters = _presenters[static_cast<size_t>(found - features.begin())];
    // A count and not a flag, so two screens may present one tutorial at once: 1, 2, then back to
    // 1 when the first leaves, and the tutorial keeps showing.
    presenters->SetValue(presenters->Value() + 1);
    // The handle holds the count weakly, so it may be disposed after the model is gone and then
    // does nothing.
    return engine::rx::MakeDisposable([weak = std::weak_ptr(presenters)] {
        if (auto live = weak.lock()) live->SetValue(live->Value() - 1);
    });
}

// The order fixes the indexes used by the constructor and RegisterPresenter. The connect tutorial
// is left out because it needs no presenter; a new feature tutorial needs an entry here and a
// larger KFeatureTutorials.
std::array<const ITutorialModel::Progress*, TutorialModel::KFeatureTutorials> TutorialModel::FeatureTutorials() const {
    return {&_organizeBoosterTutorial, &_wallpapersTutorial,  &_upgradeTutorial, &_evolveBoosterTutorial,
            &_combineBoosterTutorial,  &_swapBoosterTutorial, &_slotsTutorial,   &_questsTutorial};
}

// Every step other than Locked counts as unlocked, a finished tutorial included. An unsupported
// booster type throws from GetBoosterTutorial.
bool TutorialModel::IsBoosterUnlocked(boosters::BoosterType boosterType) {
    return GetBoosterTutorial(boosterType).Value() != TutorialProgressType::Locked;
}

}  // namespace tutorial
