#pragma once
// Puts a context's option containers on the debug panel when the context starts;
// each leaves the panel when the context ends. One per context that has options:
// the application context, the game context and the gameplay scene.
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/context.hpp"
#include "engine/di/initializable.hpp"
#include "game/debug/cheat_container.hpp"

namespace cheats {

class CheatsInitializer final : public engine::di::IInitializable {
public:
    // Makes the containers, in the order they join the panel, from the context's bindings.
    using Containers = std::function<std::vector<std::shared_ptr<CheatContainer>>(engine::di::Context&)>;

    CheatsInitializer(engine::di::Context& context, Containers containers)
        : _context(context), _containers(std::move(containers)) {}

    void Initialize() override;

private:
    engine::di::Context& _context;
    Containers _containers;
};

}  // namespace cheats
