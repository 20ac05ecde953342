#pragma once
// A quest button: shown once quests unlock, opens the quests popup, shows its badge
// while a quest can be claimed, and is lifted with its arrow while the quests
// tutorial runs (the last state holds while quests are locked). Everything lives in
// the scope of the scene that made the button.
#include "engine/di/factory.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/core/i_quests_pool_model.hpp"
#include "game/gameplay/hud/quest_button_view.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace hud {

class QuestButtonController final {
public:
    using Factory = engine::di::Factory<QuestButtonController, QuestButtonView&, lifetime::IDisposer&>;

    QuestButtonController(QuestButtonView& view, quests::IQuestsPoolModel& model,
                          tutorial::ITutorialModel& tutorialModel, audio::IAudioService& audioService,
                          lifetime::IDisposer& disposer);
};

}  // namespace hud
