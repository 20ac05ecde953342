/*
 * Turns a product id into a payout: finds the package, adds its amount to the matching balance,
 * saves, and returns the message for the caller to announce. It publishes nothing itself.
 */
#include "game/collection/iap/purchase_grants.hpp"

#include <algorithm>
#include <ranges>

namespace iap {

namespace {

// The package sold under `productId`: the last of the list with that id.
template <class Package>
const Package* SoldAs(const std::vector<Package>& packages, const std::string& productId) {
    // Searching the reversed view makes a later duplicate win: ids a, b, a paying 10, 20, 30 give
    // 30 for a.
    const auto found = std::ranges::find(packages | std::views::reverse, productId, &Package::StoreId);
    return found == (packages | std::views::reverse).end() ? nullptr : &*found;
}

}  // namespace

std::optional<rewards::ItemReceivedEvent> PurchaseGrants::Grant(const std::string& productId) {
    using rewards::ItemReceivedEvent;
    using rewards::ItemSource;
    std::optional<ItemReceivedEvent> announcement;
    // Coins are searched first, so an id present in both lists pays coins only.
    if (const auto* coins = SoldAs(_config.CoinPackages(), productId)) {
        _resourcesService.AddCoins(coins->CoinsAmount(), true);
        announcement = ItemReceivedEvent::Coin(ItemSource::Iap, coins->CoinsAmount());
    } else if (const auto* spins = SoldAs(_config.SpinsPackages(), productId)) {
        _slotsPersistence.AddSpins(spins->SpinsAmount(), true);
        announcement = ItemReceivedEvent::Spins(ItemSource::Iap, spins->SpinsAmount());
    }
    // Saving follows the payment so that it includes the new balance; an unknown id changed
    // nothing and skips it.
    if (announcement) _savegameService.Save(false);
    return announcement;
}

}  // namespace iap
