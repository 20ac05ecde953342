#pragma once
#include <string>
#include <vector>

#include "engine/assets/asset_reference.hpp"
#include "game/collection/iap/package_settings.hpp"

namespace iap {

// The purchase catalogue and the pictures of coins and packages. A store id may
// appear more than once within one list; the later entry is the one sold.
class IIapConfig {
public:
    virtual ~IIapConfig() = default;
    virtual const std::vector<CoinPackageSettings>& CoinPackages() const = 0;
    // The coin icon, wherever coins are shown as a reward.
    virtual const engine::assets::AssetReference& CoinSprite() const = 0;
    virtual const std::vector<SpinsPackageSettings>& SpinsPackages() const = 0;
    virtual const engine::assets::AssetReference& CoinPackageSprite() const = 0;
    virtual const engine::assets::AssetReference& SpinPackageSprite() const = 0;
};

}  // namespace iap
