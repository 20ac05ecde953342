#pragma once
#include <filesystem>

#include "engine/di/installer.hpp"

namespace ads {

// The application context's ad settings, read from "ads.json": MediationConfig
// (as IMediationConfig, for the platform the game runs on) and AdsConfig.
class AdsConfigInstaller final : public engine::di::Installer {
public:
    explicit AdsConfigInstaller(std::filesystem::path file) : _file(std::move(file)) {}
    void InstallBindings(engine::di::Context& context) override;

private:
    std::filesystem::path _file;
};

}  // namespace ads
