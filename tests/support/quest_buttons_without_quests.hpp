#pragma once
// For worlds built without the quests: the quest buttons' factory over a pool that
// never unlocks, so the scenes that show a quest button can be built.
#include <memory>

#include "engine/di/context.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/core/i_quests_pool_model.hpp"
#include "game/gameplay/hud/quest_button_controller.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"

namespace test_support {

class NoQuests final : public quests::IQuestsPoolModel {
public:
    NoQuests(savegame::Savegame& savegame, lifetime::IDisposer& disposer) : tutorial(savegame, disposer) {}

    const engine::rx::IReadOnlyReactiveProperty<bool>& Unlocked() const override { return _false; }
    const engine::rx::ReactiveCollection<quests::QuestModelPtr>& ActiveQuests() const override { return _quests; }
    engine::rx::Subject<engine::rx::Unit>& OpenPopupCommand() override { return _open; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& AnyQuestsClaimable() const override { return _false; }
    quests::QuestModelPtr ClaimQuest(const quests::QuestModelPtr&, uint32_t) override { return nullptr; }

    tutorial::TutorialModel tutorial;

private:
    engine::rx::ReactiveProperty<bool> _false{false};
    engine::rx::ReactiveCollection<quests::QuestModelPtr> _quests;
    engine::rx::Subject<engine::rx::Unit> _open;
};

// Binds, in the game context `game`, the quest buttons' factory over NoQuests.
inline void BindQuestButtonsWithoutQuests(engine::di::Context& game) {
    using engine::di::Context;
    game.Bind<NoQuests>([](Context& c) {
            return std::make_shared<NoQuests>(*c.Resolve<savegame::Savegame>(), *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    game.BindFactory<hud::QuestButtonController::Factory>(
        [](Context& c, hud::QuestButtonView& view, lifetime::IDisposer& disposer) {
            auto quests = c.Resolve<NoQuests>();
            return std::make_shared<hud::QuestButtonController>(view, *quests, quests->tutorial,
                                                                *c.Resolve<audio::IAudioService>(), disposer);
        });
}

}  // namespace test_support
