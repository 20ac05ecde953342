#include "engine/platform/json_text.hpp"

namespace engine::platform {

std::string Excerpt(std::string_view text, std::size_t maxLength) {
    if (text.size() <= maxLength) return std::string(text);
    std::size_t cut = maxLength;
    // Back to the start of a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

std::string QuotedExcerpt(std::string_view text) { return JsonExcerpt(nlohmann::json(std::string(text))); }

}  // namespace engine::platform
