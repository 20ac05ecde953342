#pragma once
#include <memory>

#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/resources/balance.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/savegame/savegame.hpp"

namespace resources {

// Coins, mirrored into the `Resources` record on every change; the file itself is
// written by the next save.
class ResourcesService final : public IResourcesService {
public:
    ResourcesService(savegame::ResourcesSavegame& savegame, lifetime::IDisposer& disposer,
                     const engine::loop::FrameScheduler& scheduler);

    const engine::rx::IReadOnlyReactiveProperty<uint32_t>& Coins() const override { return _coins->Value(); }
    buffered_property::BufferedReactiveUint& BufferedCoins() override { return _coins->Buffered(); }
    void AddCoins(uint32_t coins, bool withBuffer) override { _coins->Add(coins, withBuffer); }
    void SubtractCoins(uint32_t coins) override { _coins->Subtract(coins); }
    bool EnoughCoins(uint32_t coins) const override { return _coins->Enough(coins); }

private:
    std::shared_ptr<Balance> _coins;
};

}  // namespace resources
