/*
 * Builds a mailto link with percent-encoded subject and body, and returns the link opener's
 * answer.
 */
#include "game/services/links/email_utility.hpp"

#include <fmt/format.h>

namespace links {

namespace {

bool KeptAsIs(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '_' || byte == '.' || byte == '~';
}

}  // namespace

std::string EmailUtility::EscapeUrl(std::string_view url) {
    std::string escaped;
    // In the worst case every byte becomes three characters, so appending never reallocates.
    escaped.reserve(url.size() * 3);
    for (const char c : url) {
        // Bytes above 127 must format as two hex digits, not as negative numbers: UTF-8 "é" gives
        // "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (KeptAsIs(byte)) escaped += c;
        else if (byte == ' ') escaped += "%20";
        else escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool EmailUtility::SendEmail(std::string_view mailto, std::string_view subject, std::string_view body) {
    // Escaping keeps the fields apart: "A&B" becomes "A%26B", so its & starts no new field.
    return _linkOpener.Open(fmt::format("mailto:{}?subject={}&body={}", mailto, EscapeUrl(subject), EscapeUrl(body)));
}

}  // namespace links
