#pragma once
#include "engine/di/installer.hpp"

namespace iap {

// The game context's purchases: the desktop stand-in of the store with its file of
// unfinished transactions, the grants of the catalogue, and IapService under its
// interfaces.
class IapInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace iap
