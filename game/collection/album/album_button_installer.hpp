#pragma once
#include "engine/di/installer.hpp"

namespace album {

// The factory of the album buttons that the map and the slot machine's screen place,
// bound in the game context over the album's state.
class AlbumButtonInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace album
