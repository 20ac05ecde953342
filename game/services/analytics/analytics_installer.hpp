#pragma once
#include "engine/di/installer.hpp"

namespace analytics {

// The game context's analytics: the SDK stand-ins (one event file in the data
// folder), their readiness services, the two back ends and the one entry point.
class AnalyticsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace analytics
