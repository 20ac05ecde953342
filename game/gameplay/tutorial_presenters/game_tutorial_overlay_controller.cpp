#include "game/gameplay/tutorial_presenters/game_tutorial_overlay_controller.hpp"

#include <tuple>

#include "engine/rx/combine_latest.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/tweens/tween_disposable.hpp"

namespace tutorial_presenters {

using boosters::BoosterType;
using tutorial::TutorialProgressType;

GameTutorialOverlayController::GameTutorialOverlayController(ViewBuilder buildView, OverlayServices services,
                                                             lifetime::IDisposer& disposer)
    : _buildView(std::move(buildView)), _services(services), _disposer(disposer) {}

void GameTutorialOverlayController::Initialize() {
    lifetime::OnDisposal(_disposer, [this] {
        _waitSlot->Dispose();
        if (_animation) _animation->Dispose();
        Hide();
    });
    auto& tutorials = _services.tutorialModel;
    auto unfinished = [](const tutorial::ITutorialModel::Progress& progress) {
        return progress.Value() != TutorialProgressType::Finished;
    };
    auto booster = [this](BoosterType type) {
        return [this, type](TutorialProgressType progress) { HandleBoosterTutorial(progress, type); };
    };
    if (unfinished(tutorials.OrganizeBoosterTutorial()))
        _disposer.Add(tutorials.OrganizeBoosterTutorial().Subscribe(booster(BoosterType::Organize)));
    if (unfinished(tutorials.EvolveBoosterTutorial())) {
        // Not while the reels turn: the scripted spin's Evolve booster is told of once they stop.
        _disposer.Add(engine::rx::CombineLatest(tutorials.EvolveBoosterTutorial().AsObservable(),
                                                _services.isSpinning.AsObservable(),
                                                [](TutorialProgressType progress, bool spinning) {
                                                    return std::tuple{progress, spinning};
                                                })
                          .Where([](const std::tuple<TutorialProgressType, bool>& state) { return !std::get<1>(state); })
                          .Subscribe([handle = booster(BoosterType::Evolve)](
                                         const std::tuple<TutorialProgressType, bool>& state) {
                              handle(std::get<0>(state));
                          }));
    }
    if (unfinished(tutorials.CombineBoosterTutorial()))
        _disposer.Add(tutorials.CombineBoosterTutorial().Subscribe(booster(BoosterType::Combine)));
    // The text handler of `feature`'s tutorial, saying `tutorialText`.
    auto says = [this](tutorial::ITutorialModel::Progress& feature, const std::string& tutorialText) {
        _disposer.Add(feature.Subscribe(
            [this, &feature, &tutorialText](TutorialProgressType) { HandleTutorial(feature, tutorialText); }));
    };
    const auto& texts = _services.tutorialConfig;
    const auto& upgrades = _services.upgradeModel;
    if (upgrades.MinimumElementLevel().Value() <= 1)
        says(tutorials.UpgradeTutorial(), upgrades.UpgradeReady().Value() ? texts.UpgradeReadyTutorialText()
                                                                          : texts.UpgradeUnlockedTutorialText());
    if (unfinished(tutorials.WallpapersTutorial())) says(tutorials.WallpapersTutorial(), texts.WallpaperTutorialText());
    if (unfinished(tutorials.SlotsTutorial()))
        _disposer.Add(tutorials.SlotsTutorial().Subscribe(
            [this](TutorialProgressType progress) { HandleSlotsTutorial(progress); }));
    if (unfinished(tutorials.QuestsTutorial())) says(tutorials.QuestsTutorial(), texts.QuestsTutorialText());
}

void GameTutorialOverlayController::HandleBoosterTutorial(TutorialProgressType progress, BoosterType boosterType) {
    if (progress != TutorialProgressType::Shop && progress != TutorialProgressType::InProgress) return;
    Show(_services.tutorialConfig.GetBoosterTutorialText(boosterType, progress == TutorialProgressType::Shop),
         _services.tutorialModel.GetBoosterTutorial(boosterType));
    _waitSlot->Set(_services.boosterSelectionModel.SelectedBooster()
                       .AsObservable()
                       .Where([boosterType](const std::optional<BoosterType>& selected) { return selected == boosterType; })
                       .First()
                       .Subscribe([this](const std::optional<BoosterType>&) { Hide(); }));
}

void GameTutorialOverlayController::HandleTutorial(const tutorial::ITutorialModel::Progress& feature,
                                                   const std::string& tutorialText) {
    if (feature.Value() == TutorialProgressType::Finished) HideFor(feature);
    if (feature.Value() == TutorialProgressType::InProgress) Show(tutorialText, feature);
}

void GameTutorialOverlayController::HandleSlotsTutorial(TutorialProgressType progress) {
    const auto& slots = _services.tutorialModel.SlotsTutorial();
    if (progress == TutorialProgressType::Finished) HideFor(slots);
    if (progress != TutorialProgressType::InProgress) return;
    Show(_services.tutorialConfig.SlotsTutorialText(), slots);
    _waitSlot->Set(_services.isInSlotScreen.AsObservable()
                       .Where([](bool inSlotScreen) { return inSlotScreen; })
                       .First()
                       .Subscribe([this, &slots](bool) {
                           Show(_services.tutorialConfig.SpinTutorialText(), slots);
                       }));
}

bool GameTutorialOverlayController::ViewLive() const { return _view && !engine::scene::IsNullOrDestroyed(_view); }

void GameTutorialOverlayController::Show(const std::string& text, const tutorial::ITutorialModel::Progress& feature) {
    _shownFor = &feature;
    if (!ViewLive()) _view = _buildView();
    _view->SetVisible(true);
    _view->SetSpeechBubbleText(text);
    if (auto previous = std::exchange(_animation, nullptr)) previous->Dispose();
    _animation = tweens::ToDisposable(tutorial::MascotEntrance(_services.tweens, _view->Mascot(), true), true);
}

void GameTutorialOverlayController::Hide() {
    _shownFor = nullptr;
    if (ViewLive()) _view->SetVisible(false);
}

void GameTutorialOverlayController::HideFor(const tutorial::ITutorialModel::Progress& feature) {
    if (_shownFor == &feature) Hide();
}

}  // namespace tutorial_presenters
