/*
 * Wraps text in double quotes, escaping quotes, backslashes and control bytes.
 */
#include "engine/text/quoted.hpp"

namespace engine::text {

std::string Quoted(std::string_view text) {
    static constexpr char KHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would compare below 0x20 and be escaped;
        // unsigned, they pass through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            quoted += "\\x";
            // High digit first: a newline becomes \x0a.
            quoted += KHex[byte >> 4];
            quoted += KHex[byte & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace engine::text
