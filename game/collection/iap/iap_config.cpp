/*
 * Turns the purchase catalogue's JSON into checked package lists and picture references. Spins
 * packages are read first and their store ids collected, so that each coin package can then be
 * checked against them.
 */
#include "game/collection/iap/iap_config.hpp"

#include <set>

#include "engine/platform/json_text.hpp"
#include "game/frame/configs/config_node.hpp"

namespace iap {

namespace {

using configs::ConfigNode;

// Reads a picture id and refuses an empty one, so the catalogue fails at loading and not when the
// picture is needed.
engine::assets::AssetReference Sprite(const ConfigNode& node, const std::string& key) {
    auto id = node.String(key);
    if (id.empty()) node.Fail(key, "must name a picture");
    return engine::assets::AssetReference(std::move(id));
}

std::string StoreId(const ConfigNode& node) {
    auto id = node.String("storeId");
    if (id.empty()) node.Fail("storeId", "must not be empty");
    return id;
}

uint32_t Amount(const ConfigNode& node, const std::string& key) {
    return static_cast<uint32_t>(node.Int(key, 1));
}

}  // namespace

IapConfig IapConfig::Load(const std::filesystem::path& contentFolder) {
    return Parse(ConfigNode::ReadFile(contentFolder / KFile));
}

IapConfig IapConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = ConfigNode::ParseRoot(text, file);
    const ConfigNode root(json, file, "");
    std::vector<SpinsPackageSettings> spinsPackages;
    std::set<std::string> spinsIds;
    for (const auto& package : root.ListOrEmpty("spinsPackages")) {
        spinsPackages.emplace_back(StoreId(package), package.String("name"), Amount(package, "spinsAmount"));
        // Repeats within the spins list are kept in the vector; the set only serves the check
        // between the two lists.
        spinsIds.insert(spinsPackages.back().StoreId());
    }
    std::vector<CoinPackageSettings> coinPackages;
    for (const auto& package : root.ListOrEmpty("coinPackages")) {
        auto storeId = StoreId(package);
        // Checked before the id is moved into the package. The error is reported on the coin
        // entry, even if the spins entry is the mistaken one.
        if (spinsIds.contains(storeId)) package.Fail("storeId", engine::platform::QuotedExcerpt(storeId) + " is a spins package too");
        coinPackages.emplace_back(std::move(storeId), package.String("name"), Amount(package, "coinsAmount"));
    }
    // C++ does not fix the order in which these arguments are evaluated, so with several bad
    // pictures any of them may be the one reported.
    return IapConfig(Sprite(root, "coinSprite"), Sprite(root, "coinPackageSprite"), Sprite(root, "spinPackageSprite"),
                     std::move(coinPackages), std::move(spinsPackages));
}

}  // namespace iap
