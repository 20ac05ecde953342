/*
 * Checks the shipped catalogue against the desktop store's product list, and the exact messages
 * for catalogues that must be refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/collection/iap/desktop_store_config.hpp"
#include "game/collection/iap/iap_config.hpp"
#include "game/frame/configs/config_error.hpp"

namespace iap {
namespace {

// Adds the three sprites and the closing brace, so a case spells out only its package lists and
// has one thing wrong.
std::string Catalogue(const std::string& packages) {
    return R"({"coinSprite": "icon/coin", "coinPackageSprite": "icon/coin", "spinPackageSprite": "icon/spin", )" +
           packages + "}";
}

TEST(IapConfig, TheShippedCatalogueAndStoreSellTheSameProducts) {
    const std::filesystem::path content = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";
    const auto catalogue = IapConfig::Load(content);
    const auto store = DesktopStoreConfig::Load(content);
    // The loops below would pass on empty lists, so both are required to have entries first. A
    // package added to the catalogue needs its id in the store's list as well.
    ASSERT_FALSE(catalogue.CoinPackages().empty());
    ASSERT_FALSE(catalogue.SpinsPackages().empty());
    for (const auto& package : catalogue.CoinPackages()) EXPECT_TRUE(store.Find(package.StoreId())) << package.StoreId();
    for (const auto& package : catalogue.SpinsPackages()) EXPECT_TRUE(store.Find(package.StoreId())) << package.StoreId();
}

TEST(IapConfig, ABadCatalogueNamesTheFieldToFix) {
    // Indexes in the messages count from zero: coinPackages[1] is the second coin package. An id
    // used in both lists is reported against the coin package.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {Catalogue(R"("spinsPackages": [], "coinPackages": [{"storeId": "a", "name": "A", "coinsAmount": 0}])"),
         "iap.json: coinPackages[0].coinsAmount must be at least 1 (is 0)"},
        {Catalogue(R"("spinsPackages": [{"storeId": "", "name": "A", "spinsAmount": 3}], "coinPackages": [])"),
         "iap.json: spinsPackages[0].storeId must not be empty"},
        {Catalogue(R"("spinsPackages": [{"storeId": "same", "name": "A", "spinsAmount": 3}],
                     "coinPackages": [{"storeId": "other", "name": "B", "coinsAmount": 3},
                                      {"storeId": "same", "name": "C", "coinsAmount": 3}])"),
         "iap.json: coinPackages[1].storeId \"same\" is a spins package too"},
        {R"({"coinSprite": "", "coinPackageSprite": "icon/coin", "spinPackageSprite": "icon/spin",
            "spinsPackages": [], "coinPackages": []})",
         "iap.json: coinSprite must name a picture"},
    };
    for (const auto& c : cases) {
        try {
            IapConfig::Parse(c.text);
            // Reached only when Parse returns normally, which would otherwise let a bad catalogue
            // pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.error;
        } catch (const configs::ConfigError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

}  // namespace
}  // namespace iap
