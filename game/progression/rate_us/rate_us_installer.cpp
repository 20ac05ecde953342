/*
 * Binds the rate-us model and its two panel controllers, each through a factory that resolves what
 * the constructor needs. The controllers reach the model only through IRateUsModel, and that is
 * how a No on one panel can open the other.
 */
#include "game/progression/rate_us/rate_us_installer.hpp"

#include "engine/di/context.hpp"
#include "game/progression/rate_us/rate_us_model.hpp"
#include "game/progression/rate_us/rate_us_panel_controllers.hpp"

namespace rate_us {

using engine::di::Context;

void RateUsInstaller::InstallBindings(Context& context) {
    context
        .Bind<RateUsModel>([](Context& c) {
            // The model stores these services as references, so they have to outlive it.
            return std::make_shared<RateUsModel>(*c.Resolve<savegame::ISavegameService>(), *c.Resolve<level::GameModel>(),
                                                 *c.Resolve<engine::time::IDeviceClock>(),
                                                 *c.Resolve<lifetime::IDisposer>());
        })
        .As<IRateUsModel>();
    context.Bind<RateUsPanelController>([](Context& c) {
        return std::make_shared<RateUsPanelController>(popups::PopupParts<RateUsPanelView>::Resolve(c),
                                                       *c.Resolve<IRateUsModel>(), *c.Resolve<links::AppStoreHelper>());
    });
    context.Bind<GiveFeedbackPanelController>([](Context& c) {
        return std::make_shared<GiveFeedbackPanelController>(
            popups::PopupParts<GiveFeedbackPanelView>::Resolve(c), *c.Resolve<IRateUsModel>(),
            *c.Resolve<links::EmailUtility>(), *c.Resolve<links::LinksConfig>());
    });
}

}  // namespace rate_us
