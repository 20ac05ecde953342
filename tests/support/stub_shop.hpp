/*
 * One object answers as both the shop model and its package pool, so a test can pass the same
 * instance for either interface. The test writes to the public properties, and screens read them
 * through the read-only references the getters return. Those references point into the stub, so it
 * must outlive its readers.
 */
#pragma once
// The shop as screens below it see it, set by hand: whether it is unlocked, and
// the two ad packages' bubbles (no ad is ever shown). It has no purchase or free
// packages.
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/core/i_shop_model.hpp"
#include "game/gameplay/core/i_shop_package_model_pool.hpp"

namespace test_support {

class StubShop final : public shop::IShopModel, public shop::IShopPackageModelPool {
public:
    // Implements the members both ad package interfaces share; the interface is the base class, so
    // a subclass adds only its amount.
    template <class Interface>
    class AdPackage : public Interface {
    public:
        const engine::rx::IReadOnlyReactiveProperty<bool>& IsAdReady() const override { return _false; }
        const engine::rx::IReadOnlyReactiveProperty<bool>& CanWatchAd() const override { return _false; }
        const engine::rx::IReadOnlyReactiveProperty<bool>& ShowNotificationBubble() const override { return bubble; }
        const engine::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _false; }
        // Drops the callback without calling it, so no reward follows.
        void WatchAd(ads::AdCallback) override {}

        engine::rx::ReactiveProperty<bool> bubble{false};

    private:
        // Backs three getters at once and is never set; changing it would make an ad ready,
        // watchable and unlocked together.
        engine::rx::ReactiveProperty<bool> _false{false};
    };

    class CoinAd final : public AdPackage<shop::ICoinAdPackageModel> {
    public:
        uint32_t CoinAmount() const override { return 100; }
    };
    class SpinsAd final : public AdPackage<shop::ISpinsAdPackageModel> {
    public:
        uint32_t SpinsAmount() const override { return 2; }
    };

    const engine::rx::IReadOnlyReactiveProperty<bool>& ShopUnlocked() const override { return unlocked; }

    const std::vector<std::shared_ptr<shop::ICoinIapPackageModel>>& CoinIapPackages() const override { return _coins; }
    shop::ICoinAdPackageModel& CoinAdPackageModel() override { return coinAd; }
    // A reference return leaves no way to say "none", so reaching this ends the test process.
    shop::ICoinFreePackageModel& CoinFreePackageModel() override { std::abort(); }
    shop::ISpinsAdPackageModel& SpinsAdPackageModel() override { return spinsAd; }
    const std::vector<std::shared_ptr<shop::ISpinsIapPackageModel>>& SpinsIapPackages() const override {
        return _spins;
    }

    engine::rx::ReactiveProperty<bool> unlocked{false};
    CoinAd coinAd;
    SpinsAd spinsAd;

private:
    // Never filled, so a loop over the packages runs zero times.
    std::vector<std::shared_ptr<shop::ICoinIapPackageModel>> _coins;
    std::vector<std::shared_ptr<shop::ISpinsIapPackageModel>> _spins;
};

}  // namespace test_support
