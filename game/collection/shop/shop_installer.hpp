#pragma once
#include "engine/di/installer.hpp"

namespace shop {

// The game context's shop: the package models and their pool, ShopModel, the row
// factory and ShopController; the shop's view and row templates are the
// application context's.
class ShopInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace shop
