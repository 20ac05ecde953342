/*
 * Registers how the quest feature is built: the factory for single quests, the pool that uses it,
 * the popup that shows the pool, and a factory for the HUD button. Each Resolve call sits inside a
 * creation lambda, so registering resolves nothing by itself. The pool and popup ask for
 * interfaces that earlier bindings expose through As, and dropping one of those would break them.
 * IQuestsConfig is not bound here and has to be in the context by other means.
 */
#include "game/progression/quests/quests_installer.hpp"

#include "engine/di/context.hpp"
#include "game/gameplay/hud/quest_button_controller.hpp"
#include "game/progression/quests/quests_pool_model.hpp"
#include "game/progression/quests/quests_popup_controller.hpp"

namespace quests {

using engine::di::Context;

void QuestsInstaller::InstallBindings(Context& context) {
    context
        .Bind<QuestModelFactory>([](Context& c) {
            // QuestSources and Clocks are filled by position, so these arguments must follow the
            // field order of the structs. They hold plain references, so the resolved services
            // have to outlive the factory and the quests it makes.
            return std::make_shared<QuestModelFactory>(
                *c.Resolve<IQuestsConfig>(),
                QuestSources{*c.Resolve<engine::rx::MessageBroker>(), *c.Resolve<resources::IResourcesService>(),
                             *c.Resolve<upgrades::IUpgradeModel>(), *c.Resolve<slots::ISlotModel>(),
                             *c.Resolve<level::GameModel>(), *c.Resolve<ads::IAdsService>()},
                QuestModel::Clocks{*c.Resolve<engine::time::IDeviceClock>(), *c.Resolve<engine::loop::FrameScheduler>(),
                                   *c.Resolve<engine::platform::AppLifecycle>()});
        })
        .As<IQuestModelFactory>();
    // The pool receives the factory as IQuestModelFactory, so another implementation can take its
    // place without touching this binding.
    context
        .Bind<QuestsPoolModel>([](Context& c) {
            return std::make_shared<QuestsPoolModel>(
                *c.Resolve<savegame::ISavegameService>(), *c.Resolve<level::GameModel>(),
                *c.Resolve<configs::LevelConfig>(), *c.Resolve<IQuestsConfig>(), *c.Resolve<IQuestModelFactory>(),
                *c.Resolve<persistence::ISlotsPersistence>(), *c.Resolve<tutorial::ITutorialModel>(),
                *c.Resolve<slots::ISlotModel>(), *c.Resolve<engine::time::IDeviceClock>(),
                *c.Resolve<engine::platform::Random>(), *c.Resolve<lifetime::IDisposer>());
        })
        .As<IQuestsPoolModel>();
    // The popup gets the whole service bundle that a QuestElementController takes, which is why
    // ads, tweens and art are resolved here. This aggregate is positional too: a field added in
    // the middle of QuestRowServices needs its argument at the same place.
    context.Bind<QuestsPopupController>([](Context& c) {
        return std::make_shared<QuestsPopupController>(
            popups::PopupParts<QuestsPopupView>::Resolve(c), *c.Resolve<controls::OverlayCameraView>(),
            *c.Resolve<tutorial::ITutorialModel>(),
            QuestRowServices{*c.Resolve<IQuestsPoolModel>(), *c.Resolve<IQuestsConfig>(),
                             *c.Resolve<boosters::IBoosterConfig>(), *c.Resolve<ads::IAdsService>(),
                             *c.Resolve<savegame::ISavegameService>(), *c.Resolve<rewards::IReceivedItemPresenter>(),
                             *c.Resolve<engine::rx::MessageBroker>(), *c.Resolve<engine::tween::TweenManager>(),
                             *c.Resolve<engine::assets::ArtKit>()});
    });
    // The view and disposer come from whoever calls the factory, one pair per button, while the
    // remaining dependencies come from the context.
    context.BindFactory<hud::QuestButtonController::Factory>(
        [](Context& c, hud::QuestButtonView& view, lifetime::IDisposer& disposer) {
            return std::make_shared<hud::QuestButtonController>(view, *c.Resolve<IQuestsPoolModel>(),
                                                                *c.Resolve<tutorial::ITutorialModel>(),
                                                                *c.Resolve<audio::IAudioService>(), disposer);
        });
}

}  // namespace quests
