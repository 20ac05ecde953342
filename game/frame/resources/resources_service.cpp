#include "game/frame/resources/resources_service.hpp"

namespace resources {

ResourcesService::ResourcesService(savegame::ResourcesSavegame& savegame, lifetime::IDisposer& disposer,
                                   const engine::loop::FrameScheduler& scheduler)
    : _coins(std::make_shared<Balance>(savegame.Coins, scheduler, "Not enough coins")) {
    lifetime::OnDisposal(disposer, [weak = std::weak_ptr<Balance>(_coins)] {
        if (auto coins = weak.lock()) coins->Dispose();
    });
}

}  // namespace resources
