#pragma once
// The purchase catalogue, "iap.json": the coin icon, the pictures of the coin and
// spins packages, and the packages in the order the shop lists them. A store id
// shared by a coin and a spins package is refused, since a purchase of it could
// not say what it pays.
#include <filesystem>
#include <string>
#include <vector>

#include "game/collection/iap/i_iap_config.hpp"

namespace iap {

class IapConfig final : public IIapConfig {
public:
    static constexpr const char* KFile = "iap.json";

    IapConfig(engine::assets::AssetReference coinSprite, engine::assets::AssetReference coinPackageSprite,
              engine::assets::AssetReference spinPackageSprite, std::vector<CoinPackageSettings> coinPackages,
              std::vector<SpinsPackageSettings> spinsPackages)
        : _coinSprite(std::move(coinSprite)),
          _coinPackageSprite(std::move(coinPackageSprite)),
          _spinPackageSprite(std::move(spinPackageSprite)),
          _coinPackages(std::move(coinPackages)),
          _spinsPackages(std::move(spinsPackages)) {}

    // Read from the content folder; a missing or bad file throws a configs::ConfigError
    // naming the file and the field.
    static IapConfig Load(const std::filesystem::path& contentFolder);
    static IapConfig Parse(const std::string& text, const std::string& file = KFile);

    const std::vector<CoinPackageSettings>& CoinPackages() const override { return _coinPackages; }
    const engine::assets::AssetReference& CoinSprite() const override { return _coinSprite; }
    const std::vector<SpinsPackageSettings>& SpinsPackages() const override { return _spinsPackages; }
    const engine::assets::AssetReference& CoinPackageSprite() const override { return _coinPackageSprite; }
    const engine::assets::AssetReference& SpinPackageSprite() const override { return _spinPackageSprite; }

private:
    engine::assets::AssetReference _coinSprite;
    engine::assets::AssetReference _coinPackageSprite;
    engine::assets::AssetReference _spinPackageSprite;
    std::vector<CoinPackageSettings> _coinPackages;
    std::vector<SpinsPackageSettings> _spinsPackages;
};

}  // namespace iap
