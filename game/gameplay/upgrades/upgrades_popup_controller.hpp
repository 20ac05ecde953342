#pragma once
// The upgrades popup, opened by the upgrade model's command (the HUD's and the map's
// upgrade buttons). It shows the minimum level with its neighbours and the progress
// towards raising it, and applies the upgrade when it is ready and unlocked. It also
// carries the upgrade tutorial: opened while the tutorial runs and the upgrade is not
// ready, it introduces the feature with the mascot and finishes the tutorial; while
// the tutorial runs for a ready upgrade, it cannot be closed and points at Upgrade.
#include "engine/assets/art_kit.hpp"
#include "engine/di/initializable.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/elements/element_sprites.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/gameplay/upgrades/upgrades_popup_view.hpp"

namespace upgrades {

class UpgradesPopupController final : public popups::AbstractPopupController<UpgradesPopupView>,
                                      public engine::di::IInitializable {
public:
    static constexpr int KPictureWidth = 200;
    static constexpr double KBadgeBlinkTime = 0.15;
    static constexpr double KSlideTime = 0.5;

    UpgradesPopupController(popups::PopupParts<UpgradesPopupView> parts,
                            const controls::OverlayCameraView& overlayCameraView, IUpgradeModel& upgradeModel,
                            const configs::ElementsConfig& elementsConfig, engine::assets::ArtKit& artKit,
                            tutorial::ITutorialModel& tutorialModel);

    void Initialize() override;

protected:
    // Also while the tutorial holds the popup open.
    bool IsAnimating() const override;

private:
    void Show();
    void InitializeView() override;
    void OnMinimumElementLevelChanged(int minimumElementLevel);
    void UpdateDescription();
    void OnTutorialActive(bool tutorialActive);
    void OnUpgrade();
    void AnimateBird();
    void RefreshUpgradeButton();

    const controls::OverlayCameraView& _overlayCameraView;
    IUpgradeModel& _upgradeModel;
    const configs::ElementsConfig& _elementsConfig;
    elements::ElementSprites _sprites;
    tutorial::ITutorialModel& _tutorialModel;
    bool _isTutorialActive = false;
    tweens::TweenDisposablePtr _animation;
};

}  // namespace upgrades
