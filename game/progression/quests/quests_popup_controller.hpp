#pragma once
// The quests popup: opened by the pool's command; its first opening while the
// quests tutorial runs finishes that tutorial. Its rows are made with the view, one
// per active quest, and then follow their slots for the whole run.
#include <memory>
#include <vector>

#include "engine/di/initializable.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/progression/quests/quest_element_controller.hpp"
#include "game/progression/quests/quests_popup_view.hpp"

namespace quests {

class QuestsPopupController final : public popups::AbstractPopupController<QuestsPopupView>,
                                    public engine::di::IInitializable {
public:
    QuestsPopupController(popups::PopupParts<QuestsPopupView> parts,
                          const controls::OverlayCameraView& overlayCameraView, tutorial::ITutorialModel& tutorialModel,
                          QuestRowServices rowServices);

    void Initialize() override;

private:
    void Show();
    void InitializeView() override;

    const controls::OverlayCameraView& _overlayCameraView;
    tutorial::ITutorialModel& _tutorialModel;
    QuestRowServices _rowServices;
    std::vector<std::unique_ptr<QuestElementController>> _rows;
};

}  // namespace quests
