/*
 * Checks a link before a backend sees it. Open runs IsAllowed, logs a refused link in printable
 * form, and hands an allowed one to OpenAllowed, whose result it returns.
 */
#include "engine/platform/link_opener.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/platform/log.hpp"

namespace engine::platform {

namespace {

constexpr std::array<std::string_view, 5> kAllowedSchemes = {"http", "https", "mailto", "market", "itms-apps"};
constexpr std::size_t kLoggedLength = 200;

bool IsPlainCharacter(char c) {
    // Without the unsigned cast, bytes above 0x7F, as in UTF-8 text, could be negative and be
    // taken for control characters.
    auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7F;
}

// Only `scheme` is lowered, so the entries of kAllowedSchemes must be lowercase. The lengths must
// match too: "HTTP" equals "http" but not "https".
bool SchemeEquals(std::string_view scheme, std::string_view allowed) {
    return std::equal(scheme.begin(), scheme.end(), allowed.begin(), allowed.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// The link as it may appear in the log: shortened, control characters escaped.
std::string Printable(std::string_view url) {
    std::string text;
    // The limit counts bytes of the link, not of the result: a newline becomes the four characters
    // \x0a.
    for (char c : url.substr(0, kLoggedLength)) {
        if (IsPlainCharacter(c) || c == ' ') text += c;
        else text += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    }
    if (url.size() > kLoggedLength) text += "...";
    return text;
}

}  // namespace

bool LinkOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning(fmt::format("Refused to open the link \"{}\"", Printable(url)));
        return false;
    }
    return OpenAllowed(std::string(url));
}

bool LinkOpener::IsAllowed(std::string_view url) {
    if (!std::all_of(url.begin(), url.end(), IsPlainCharacter)) return false;
    auto colon = url.find(':');
    // Refuses a link without a colon, which includes an empty one, and a bare scheme such as
    // "mailto:".
    if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
    auto scheme = url.substr(0, colon);
    return std::any_of(kAllowedSchemes.begin(), kAllowedSchemes.end(),
                       [scheme](std::string_view allowed) { return SchemeEquals(scheme, allowed); });
}

}  // namespace engine::platform
