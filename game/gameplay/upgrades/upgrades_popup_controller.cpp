/*
 * Drives the upgrades popup from the upgrade and tutorial models. Initialize listens for the open
 * command; InitializeView ties the view to the models, so pictures, badge, lock and button follow
 * each change by themselves. The description texts are the exception: they are written when the
 * popup is shown and in the middle of the upgrade animation. A click on Upgrade changes the model
 * first and then plays the animation, and one animation slot serves both that and the mascot's
 * entrance.
 */
#include "game/gameplay/upgrades/upgrades_popup_controller.hpp"

#include <tuple>

#include "engine/rx/combine_latest.hpp"
#include "game/frame/tweens/scale_tweens.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/frame/views/view_tweens.hpp"
#include "game/gameplay/upgrades/upgrade_description.hpp"

namespace upgrades {

using tutorial::TutorialProgressType;

UpgradesPopupController::UpgradesPopupController(popups::PopupParts<UpgradesPopupView> parts,
                                                 const controls::OverlayCameraView& overlayCameraView,
                                                 IUpgradeModel& upgradeModel,
                                                 const configs::ElementsConfig& elementsConfig,
                                                 engine::assets::ArtKit& artKit, tutorial::ITutorialModel& tutorialModel)
    : AbstractPopupController(std::move(parts)),
      _overlayCameraView(overlayCameraView),
      _upgradeModel(upgradeModel),
      _elementsConfig(elementsConfig),
      _sprites(elementsConfig, artKit, KPictureWidth),
      _tutorialModel(tutorialModel) {}

void UpgradesPopupController::Initialize() {
    // The popup ends the upgrade tutorial, so while it exists the tutorial holds the board.
    Disposer().Add(_tutorialModel.RegisterPresenter(_tutorialModel.UpgradeTutorial()));
    Disposer().Add(_upgradeModel.OpenPopupCommand().Subscribe([this](engine::rx::Unit) { Show(); }));
    // The disposer gets a function that looks at _animation at teardown, because the field is
    // replaced with each new animation and may still be empty.
    Disposer().Add(engine::rx::MakeDisposable([this] {
        if (_animation) _animation->Dispose();
    }));
}

bool UpgradesPopupController::IsAnimating() const {
    return AbstractPopupController::IsAnimating() || _isTutorialActive;
}

void UpgradesPopupController::Show() {
    auto& view = View();
    // Mascot and sparkles may still be on from the last opening, since nothing switches them off
    // when their animation ends.
    view.SetBirdVisible(false);
    view.SetUpgradeParticlesEnabled(false);
    UpdateDescription();
    OpenPopup();
    // _isTutorialActive is set by the tutorial subscription in InitializeView, so the view must be
    // initialised before this test. Finishing the tutorial comes back through that subscription,
    // which clears the flag and shows the close button again. When the upgrade is ready instead,
    // the tutorial stays active until Upgrade is called.
    if (_isTutorialActive && !_upgradeModel.UpgradeReady().Value()) {
        _tutorialModel.UpgradeTutorial().SetValue(TutorialProgressType::Finished);
        AnimateBird();
    }
}

void UpgradesPopupController::InitializeView() {
    auto& view = View();
    DrawThroughOverlayCamera(_overlayCameraView);
    auto& disposer = Disposer();
    disposer.Add(_upgradeModel.MinimumElementLevel().Subscribe(
        [this](int minimumElementLevel) { OnMinimumElementLevelChanged(minimumElementLevel); }));
    // Progress, target and lock arrive together, so the badge is drawn from one set of values. The
    // button is refreshed here too because this is the only subscription that follows
    // CurrentUpgradeUnlocked; UpgradeReady has its own below.
    disposer.Add(engine::rx::CombineLatest(_upgradeModel.TargetProgress().AsObservable(),
                                           _upgradeModel.TargetRequired().AsObservable(),
                                           _upgradeModel.CurrentUpgradeUnlocked().AsObservable(),
                                           [](int progress, int required, bool unlocked) {
                                               return std::tuple{progress, required, unlocked};
                                           })
                     .Subscribe([this](const std::tuple<int, int, bool>& state) {
                         const auto [progress, required, unlocked] = state;
                         View().CurrentUpgradeTarget().SetTargetProgress(progress, required, false);
                         View().SetUpgradeLocked(!unlocked);
                         RefreshUpgradeButton();
                     }));
    disposer.Add(_upgradeModel.UpgradeReady().Subscribe([this](bool) { RefreshUpgradeButton(); }));
    disposer.Add(view.UpgradeButton().OnClick().Subscribe([this](engine::rx::Unit) { OnUpgrade(); }));
    // Locked and Finished are treated alike: only InProgress holds the popup open.
    disposer.Add(_tutorialModel.UpgradeTutorial().Subscribe([this](TutorialProgressType progress) {
        OnTutorialActive(progress == TutorialProgressType::InProgress);
    }));
}

void UpgradesPopupController::RefreshUpgradeButton() {
    // Only an upgrade that is ready and allowed at the current game level can be applied.
    View().UpgradeButton().interactable =
        _upgradeModel.UpgradeReady().Value() && _upgradeModel.CurrentUpgradeUnlocked().Value();
}

void UpgradesPopupController::OnMinimumElementLevelChanged(int minimumElementLevel) {
    auto& view = View();
    // A minimum of 5 shows levels 4, 5 and 6; a minimum of 1 shows nothing on the left, then 1 and
    // 2.
    if (minimumElementLevel > 1) {
        view.SetPreviousUpgradeElement(_sprites.GetElementSprite(minimumElementLevel - 1));
    } else {
        view.SetPreviousUpgradeElement(std::nullopt);
    }
    view.SetCurrentElement(_sprites.GetElementSprite(minimumElementLevel));
    view.SetNextUpgradeElement(_sprites.GetElementSprite(minimumElementLevel + 1));
}

void UpgradesPopupController::UpdateDescription() {
    const int minimum = _upgradeModel.MinimumElementLevel().Value();
    const UpgradeDescription description = DescribeUpgrade(
        _upgradeModel.TargetProgress().Value(), _upgradeModel.TargetRequired().Value(),
        _upgradeModel.CurrentUpgradeUnlocked().Value(), _elementsConfig.GetElementUpgradeUnlockLevel(minimum));
    auto& view = View();
    view.SetTargetDescriptionVisible(description.targetDescriptionVisible);
    view.SetTargetDescription(description.targetDescription);
    view.SetUpgradeDescriptionVisible(description.upgradeDescriptionVisible);
    view.SetUpgradeDescription(description.upgradeDescription);
    view.SetUpgradeButtonText(description.upgradeButtonText);
}

// UpgradeReady is read at the moment the tutorial state arrives. The close button is the opposite
// of the tutorial flag, which IsAnimating also reports.
void UpgradesPopupController::OnTutorialActive(bool tutorialActive) {
    _isTutorialActive = tutorialActive;
    auto& view = View();
    view.SetTutorialArrowVisible(tutorialActive && _upgradeModel.UpgradeReady().Value());
    view.SetCloseButtonVisible(!tutorialActive);
}

void UpgradesPopupController::OnUpgrade() {
    // Repeats the condition of the button's interactable flag, so a click that arrives in any
    // other state changes nothing and plays no sound.
    if (!_upgradeModel.UpgradeReady().Value() || !_upgradeModel.CurrentUpgradeUnlocked().Value()) return;
    AudioService().PlayUpgradeApplySfx();
    // Passing the current minimum raises it by exactly one. The model's subscribers then update
    // the pictures and the badge, while the description keeps its old text until the slide below
    // replaces it.
    _upgradeModel.Upgrade(_upgradeModel.MinimumElementLevel().Value());
    auto& view = View();
    view.SetUpgradeParticlesEnabled(true);

    auto& tweens = Tweens();
    // The tweens and the callback hold the group weakly, so they do not keep the node alive and
    // the callback can check whether it still exists.
    auto group = views::WeakOf(view.DescriptionGroupTransform());
    const float rest = view.DescriptionGroupTransform().anchoredPosition.x;
    const float width = view.Content() ? view.Content()->Size().x : 0;
    // Two yoyo loops shrink the badge to nothing and bring it back: 0.15 s each way, 0.3 s in all,
    // within the 0.5 s of the slide it is joined with.
    auto blink = tweens::ScaleTo(tweens, view.CurrentUpgradeTarget().GetNode(), 0, KBadgeBlinkTime)
                     .SetLoops(2, engine::tween::LoopType::Yoyo);
    auto sequence = tweens.CreateSequence()
                        .SetUnscaled(true)
                        .Append(blink)
                        .Join(views::AnchoredXTo(tweens, group, rest - width, KSlideTime)
                                  .SetEase(engine::tween::Ease::OutBack))
                        .AppendCallback([this, group, rest, width] {
                            // The old text leaves on the left and the new one enters from the
                            // right. With rest 0 and width 960 the group slides to -960, jumps to
                            // 960, takes its new text there and slides back to 0. Without a
                            // content node the width is 0 and the text changes in place.
                            if (auto live = group.lock()) live->anchoredPosition.x = rest + width;
                            UpdateDescription();
                        })
                        .Append(views::AnchoredXTo(tweens, group, rest, KSlideTime)
                                    .SetEase(engine::tween::Ease::OutBack));
    if (_animation) _animation->Dispose();
    _animation = tweens::ToDisposable(sequence, true);
}

// The mascot group starts hidden, so it is switched on before its entrance is built. Any animation
// still in the shared slot is disposed of first, otherwise its handle would be overwritten.
void UpgradesPopupController::AnimateBird() {
    auto& view = View();
    view.SetBirdVisible(true);
    if (_animation) _animation->Dispose();
    _animation = tweens::ToDisposable(tutorial::MascotEntrance(Tweens(), view.Mascot(), true), true);
}

}  // namespace upgrades
