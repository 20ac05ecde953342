#pragma once
// What the gameplay scene binds for features still to come: a request for the
// shop, which the game does not have yet, is only logged.
#include <string>

#include "engine/di/initializable.hpp"
#include "engine/platform/log.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/core/open_shop_command.hpp"

namespace gameplay_scene {

class NoShop final : public engine::di::IInitializable {
public:
    NoShop(engine::rx::MessageBroker& messageBroker, lifetime::IDisposer& disposer)
        : _messageBroker(messageBroker), _disposer(disposer) {}

    void Initialize() override {
        _disposer.Add(_messageBroker.Receive<shop::OpenShopCommand>().Subscribe([](const shop::OpenShopCommand& command) {
            const auto category = command.CategoryType ? std::to_string(static_cast<int>(*command.CategoryType)) : "none";
            engine::platform::Log::Info("OpenShopCommand (category " + category + "): the game has no shop yet");
        }));
    }

private:
    engine::rx::MessageBroker& _messageBroker;
    lifetime::IDisposer& _disposer;
};

}  // namespace gameplay_scene
