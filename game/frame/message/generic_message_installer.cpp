/*
 * Wires both message popups into a context: the models are bound under their interfaces, and the
 * controllers are built by factories that resolve those interfaces together with the audio service
 * and the disposer.
 */
#include "game/frame/message/generic_message_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/di/lazy.hpp"
#include "game/frame/message/confirm_popup_controller.hpp"
#include "game/frame/message/confirm_popup_model.hpp"
#include "game/frame/message/generic_message_controller.hpp"
#include "game/frame/message/generic_message_model.hpp"

namespace message {

using engine::di::Context;

void GenericMessageInstaller::InstallBindings(Context& context) {
    context
        .Bind<GenericMessageModel>(
            [](Context& c) { return std::make_shared<GenericMessageModel>(*c.Resolve<lifetime::IDisposer>()); })
        .As<IGenericMessageModel>();
    // The Lazy is given the context rather than a view, so the view is resolved when the
    // controller first calls Get.
    context.Bind<GenericMessageController>([](Context& c) {
        return std::make_shared<GenericMessageController>(
            engine::di::Lazy<GenericMessageView>(c), *c.Resolve<IGenericMessageModel>(),
            *c.Resolve<audio::IAudioService>(), *c.Resolve<lifetime::IDisposer>());
    });
    // ICustomLifecycle is passed on as a shared_ptr, not a reference: DisposerInstaller binds it
    // as transient, so the controller has to hold its own instance.
    context.Bind<ConfirmPopupController>([](Context& c) {
        return std::make_shared<ConfirmPopupController>(
            engine::di::Lazy<ConfirmPopupView>(c), *c.Resolve<IConfirmPopupModel>(), *c.Resolve<audio::IAudioService>(),
            c.Resolve<lifetime::ICustomLifecycle>(), *c.Resolve<lifetime::IDisposer>());
    });
    context.Bind<ConfirmPopupModel>().As<IConfirmPopupModel>();
}

}  // namespace message
