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
    auto& upgrades = _services.upgradeModel;
    if (upgrades.MinimumElementLevel().Value() <= 1) {
        const std::string& text = upgrades.UpgradeReady().Value() ? _services.tutorialConfig.UpgradeReadyTutorialText()
                                                                  : _services.tutorialConfig.UpgradeUnlockedTutorialText();
        _disposer.Add(tutorials.UpgradeTutorial().Subscribe(
            [this, text = &text](TutorialProgressType progress) { HandleTutorial(progress, *text); }));
    }
    if (unfinished(tutorials.WallpapersTutorial()))
        _disposer.Add(tutorials.WallpapersTutorial().Subscribe([this](TutorialProgressType progress) {
            HandleTutorial(progress, _services.tutorialConfig.WallpaperTutorialText());
        }));
    if (unfinished(tutorials.SlotsTutorial()))
        _disposer.Add(tutorials.SlotsTutorial().Subscribe(
            [this](TutorialProgressType progress) { HandleSlotsTutorial(progress); }));
    if (unfinished(tutorials.QuestsTutorial()))
        _disposer.Add(tutorials.QuestsTutorial().Subscribe([this](TutorialProgressType progress) {
            HandleTutorial(progress, _services.tutorialConfig.QuestsTutorialText());
        }));
}

void GameTutorialOverlayController::HandleBoosterTutorial(TutorialProgressType progress, BoosterType boosterType) {
    if (progress != TutorialProgressType::Shop && progress != TutorialProgressType::InProgress) return;
    Show(_services.tutorialConfig.GetBoosterTutorialText(boosterType, progress == TutorialProgressType::Shop));
    _waitSlot->Set(_services.boosterSelectionModel.SelectedBooster()
                       .AsObservable()
                       .Where([boosterType](const std::optional<BoosterType>& selected) { return selected == boosterType; })
                       .First()
                       .Subscribe([this](const std::optional<BoosterType>&) { Hide(); }));
}

void GameTutorialOverlayController::HandleTutorial(TutorialProgressType progress, const std::string& tutorialText) {
    if (progress == TutorialProgressType::Finished) Hide();
    if (progress == TutorialProgressType::InProgress) Show(tutorialText);
}

void GameTutorialOverlayController::HandleSlotsTutorial(TutorialProgressType progress) {
    if (progress == TutorialProgressType::Finished) Hide();
    if (progress != TutorialProgressType::InProgress) return;
    Show(_services.tutorialConfig.SlotsTutorialText());
    _waitSlot->Set(_services.isInSlotScreen.AsObservable()
                       .Where([](bool inSlotScreen) { return inSlotScreen; })
                       .First()
                       .Subscribe([this](bool) { Show(_services.tutorialConfig.SpinTutorialText()); }));
}

bool GameTutorialOverlayController::ViewLive() const { return _view && !engine::scene::IsNullOrDestroyed(_view); }

void GameTutorialOverlayController::Show(const std::string& text) {
    if (!ViewLive()) _view = _buildView();
    _view->SetVisible(true);
    _view->SetSpeechBubbleText(text);
    if (auto previous = std::exchange(_animation, nullptr)) previous->Dispose();
    _animation = tweens::ToDisposable(tutorial::MascotEntrance(_services.tweens, _view->Mascot(), true), true);
}

void GameTutorialOverlayController::Hide() {
    if (ViewLive()) _view->SetVisible(false);
}

}  // namespace tutorial_presenters
