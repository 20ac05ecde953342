/*
 * Opens the quests popup on the pool's command and binds its rows to the quest slots. Initialize()
 * only subscribes; the row controllers are made in InitializeView(), when there is a view to bind.
 */
#include "game/progression/quests/quests_popup_controller.hpp"

#include <algorithm>

namespace quests {

using tutorial::TutorialProgressType;

QuestsPopupController::QuestsPopupController(popups::PopupParts<QuestsPopupView> parts,
                                             const controls::OverlayCameraView& overlayCameraView,
                                             tutorial::ITutorialModel& tutorialModel, QuestRowServices rowServices)
    : AbstractPopupController(std::move(parts)),
      _overlayCameraView(overlayCameraView),
      _tutorialModel(tutorialModel),
      _rowServices(rowServices) {}

void QuestsPopupController::Initialize() {
    // The popup ends the quests tutorial, so while it exists the tutorial holds the board.
    Disposer().Add(_tutorialModel.RegisterPresenter(_tutorialModel.QuestsTutorial()));
    Disposer().Add(_rowServices.pool.OpenPopupCommand().Subscribe([this](engine::rx::Unit) { Show(); }));
}

// Only InProgress moves to Finished, so opening the popup leaves a Locked tutorial locked and a
// finished one untouched.
void QuestsPopupController::Show() {
    OpenPopup();
    if (_tutorialModel.QuestsTutorial().Value() == TutorialProgressType::InProgress)
        _tutorialModel.QuestsTutorial().SetValue(TutorialProgressType::Finished);
}

void QuestsPopupController::InitializeView() {
    auto& view = View();
    DrawThroughOverlayCamera(_overlayCameraView);
    const auto& rows = view.QuestViews();
    // The smaller count keeps both lists in range: with two active quests and three rows, rows 0
    // and 1 get controllers and row 2 is hidden below.
    const int count = std::min(_rowServices.pool.ActiveQuests().Count(), static_cast<int>(rows.size()));
    // Each controller gets a slot number rather than a quest, so it can stay in place when a claim
    // replaces the quest in that slot.
    for (int slot = 0; slot < count; ++slot)
        _rows.push_back(std::make_unique<QuestElementController>(slot, *rows[static_cast<size_t>(slot)], _rowServices,
                                                                 Disposer()));
    for (size_t slot = static_cast<size_t>(count); slot < rows.size(); ++slot)
        rows[slot]->GetNode().SetActive(false);
}

}  // namespace quests
