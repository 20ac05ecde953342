#pragma once
// What the desktop's stand-in store sells, "desktop_store.json": each product's id,
// the title its confirm dialog shows and its price text. No money changes hands.
#include <filesystem>
#include <string>
#include <vector>

namespace iap {

struct DesktopStoreProduct {
    std::string id;
    std::string title;
    std::string price;
};

class DesktopStoreConfig final {
public:
    static constexpr const char* KFile = "desktop_store.json";

    explicit DesktopStoreConfig(std::vector<DesktopStoreProduct> products) : _products(std::move(products)) {}

    // Read from the content folder; a missing or bad file throws a configs::ConfigError
    // naming the file and the field.
    static DesktopStoreConfig Load(const std::filesystem::path& contentFolder);
    static DesktopStoreConfig Parse(const std::string& text, const std::string& file = KFile);

    const std::vector<DesktopStoreProduct>& Products() const { return _products; }
    const DesktopStoreProduct* Find(const std::string& id) const;

private:
    std::vector<DesktopStoreProduct> _products;
};

}  // namespace iap
