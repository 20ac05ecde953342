#include "game/frame/resources/resources_service.hpp"

namespace resources {

ResourcesService::ResourcesService(savegame::ResourcesSavegame& savegame, lifetime::IDisposer& disposer,
                                   const engine::loop::FrameScheduler& scheduler)
    : _coins(Balance::Create(savegame.Coins, scheduler, "Not enough coins", disposer)) {}

}  // namespace resources
