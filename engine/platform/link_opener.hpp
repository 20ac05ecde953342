#pragma once
// Opens links in the device's browser, mail or store app. Only http, https,
// mailto and the store schemes (market, itms-apps) pass, and only as one plain
// token: a link with spaces or control characters could be read as more than a
// link by whatever handles it. A refused link logs a warning and opens nothing.
// Backends open the link without a shell.
#include <string>
#include <string_view>

namespace engine::platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // True when the link was handed to the device.
    bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);

private:
    // Called with allowed links only.
    virtual bool OpenAllowed(const std::string& url) = 0;
};

}  // namespace engine::platform
