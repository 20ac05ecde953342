#pragma once
// JSON read from files: the parse refuses values nested deeper than any file of
// ours needs, so no hostile file can exhaust the stack in the code that copies,
// prints or walks what was read; and error texts quote at most a short prefix of
// what they complain about, so a huge bad value never becomes a huge log line.
//   auto root = ParseJson<nlohmann::json>(text);     // throws JsonError
//   Fail("is not a number: " + JsonExcerpt(value));  // "\"abc…\" (1048576 bytes)"
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::platform {

// Objects and lists inside one another; the deepest file of ours nests 6.
inline constexpr int KMaxJsonDepth = 64;
// The longest quote of a bad value or token in an error text.
inline constexpr std::size_t KMaxQuoteLength = 80;

class JsonError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `text` itself when it is at most `maxLength` bytes; else its first `maxLength`
// bytes (never cutting a UTF-8 sequence), "…" and the whole length.
std::string Excerpt(std::string_view text, std::size_t maxLength = KMaxQuoteLength);

// Text read from a file, for an error text: in double quotes with control bytes,
// quotes and backslashes escaped as JSON writes them ("Boost\r"), cut as Excerpt
// cuts, so no byte of it reaches a terminal raw or splits a log line.
std::string QuotedExcerpt(std::string_view text);

// The JSON text of `value`, cut as Excerpt does; text that is not UTF-8 shows
// replacement characters.
template <class Json>
std::string JsonExcerpt(const Json& value) {
    return Excerpt(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// One JSON value. Throws JsonError when the text is not JSON, or nests objects and
// lists deeper than KMaxJsonDepth; its text is the parser's, with the part that
// quotes the input cut as Excerpt does.
template <class Json>
Json ParseJson(std::string_view text) {
    // The depth the parser reports is that of the enclosing value: 0 for the root.
    const auto boundDepth = [](int depth, typename Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= KMaxJsonDepth)
            throw JsonError("JSON nested deeper than " + std::to_string(KMaxJsonDepth) + " levels");
        return true;
    };
    try {
        return Json::parse(text, boundDepth);
    } catch (const typename Json::exception& error) {
        // The parser's own words take up to some 160 bytes before the token it quotes.
        throw JsonError(Excerpt(error.what(), 160 + KMaxQuoteLength));
    }
}

}  // namespace engine::platform
