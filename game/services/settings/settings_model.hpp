/*
 * Owns the command that asks for the settings popup and completes it when the given disposer is
 * disposed.
 */
#pragma once
#include <memory>

#include "game/frame/lifetime/disposer.hpp"
#include "game/services/settings/i_settings_model.hpp"

namespace settings {

class SettingsModel final : public ISettingsModel {
public:
    explicit SettingsModel(lifetime::IDisposer& disposer) {
        // The weak pointer lets the callback outlast the model: it neither keeps the command alive
        // nor touches it once it is gone.
        lifetime::OnDisposal(disposer, [command = std::weak_ptr(_openSettingsCommand)] {
            if (auto live = command.lock()) live->OnCompleted();
        });
    }

    engine::rx::Subject<engine::rx::Unit>& OpenSettingsCommand() override { return *_openSettingsCommand; }

private:
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _openSettingsCommand =
        std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
};

}  // namespace settings
