#pragma once
#include <cstdint>
#include <string>

namespace iap {

// One coin package of the purchase catalogue: the store's product id and the coins it pays.
class CoinPackageSettings final {
public:
    CoinPackageSettings(std::string storeId, std::string name, uint32_t coinsAmount)
        : _storeId(std::move(storeId)), _name(std::move(name)), _coinsAmount(coinsAmount) {}

    const std::string& StoreId() const { return _storeId; }
    const std::string& Name() const { return _name; }
    uint32_t CoinsAmount() const { return _coinsAmount; }

private:
    std::string _storeId;
    std::string _name;
    uint32_t _coinsAmount;
};

// One spins package of the purchase catalogue.
class SpinsPackageSettings final {
public:
    SpinsPackageSettings(std::string storeId, std::string name, uint32_t spinsAmount)
        : _storeId(std::move(storeId)), _name(std::move(name)), _spinsAmount(spinsAmount) {}

    const std::string& StoreId() const { return _storeId; }
    const std::string& Name() const { return _name; }
    uint32_t SpinsAmount() const { return _spinsAmount; }

private:
    std::string _storeId;
    std::string _name;
    uint32_t _spinsAmount;
};

}  // namespace iap
