#pragma once
#include "engine/di/installer.hpp"

namespace rate_us {

// The rate-us prompt of the game context: its model, then the rating and feedback
// panels. Needs the links of the settings installer.
class RateUsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace rate_us
