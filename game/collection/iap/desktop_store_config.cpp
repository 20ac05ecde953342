/*
 * Reads the desktop store's product list from JSON text and looks products up by id. Parsing
 * refuses empty and repeated ids, so a lookup has at most one match.
 */
#include "game/collection/iap/desktop_store_config.hpp"

#include <algorithm>

#include "engine/platform/json_text.hpp"
#include "game/frame/configs/config_node.hpp"

namespace iap {

DesktopStoreConfig DesktopStoreConfig::Load(const std::filesystem::path& contentFolder) {
    return Parse(configs::ConfigNode::ReadFile(contentFolder / KFile));
}

DesktopStoreConfig DesktopStoreConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = configs::ConfigNode::ParseRoot(text, file);
    const configs::ConfigNode root(json, file, "");
    std::vector<DesktopStoreProduct> products;
    for (const auto& product : root.ListOrEmpty("products")) {
        // Only the id gets further checks below; title and price are taken as read.
        DesktopStoreProduct read{product.String("id"), product.String("title"), product.String("price")};
        if (read.id.empty()) product.Fail("id", "must not be empty");
        const auto same = [&read](const DesktopStoreProduct& other) { return other.id == read.id; };
        // Compares with the entries read so far, so the error names the second of two equal ids.
        // The match is exact, including case.
        if (std::ranges::any_of(products, same)) {
            product.Fail("id", engine::platform::QuotedExcerpt(read.id) + " is listed twice");
        }
        products.push_back(std::move(read));
    }
    return DesktopStoreConfig(std::move(products));
}

// Returns null for an unknown id. The pointer leads into this config's own list, so it must not
// outlive the config.
const DesktopStoreProduct* DesktopStoreConfig::Find(const std::string& id) const {
    const auto found = std::ranges::find(_products, id, &DesktopStoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

}  // namespace iap
