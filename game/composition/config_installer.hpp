#pragma once
#include <filesystem>

#include "engine/di/installer.hpp"

namespace composition {

// Reads and checks the shipped configuration and binds each asset as an instance.
// Content is ours: a bad file is a programming error and stops start-up, with
// the file and field named.
class ConfigInstaller final : public engine::di::Installer {
public:
    explicit ConfigInstaller(std::filesystem::path contentFolder) : _contentFolder(std::move(contentFolder)) {}
    void InstallBindings(engine::di::Context& context) override;

private:
    std::filesystem::path _contentFolder;
};

}  // namespace composition
