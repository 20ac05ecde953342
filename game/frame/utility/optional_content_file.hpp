#pragma once
// Content that has code defaults for every value (sounds, ad settings): a file that
// cannot be read or parsed is logged once and the defaults stand, so a bad file
// never stops the game.
#include <exception>
#include <filesystem>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/platform/text_file.hpp"

namespace utility {

// `parse(text)` builds the content or throws; the content's default is the fallback.
template <class Content, class Parse>
Content LoadOptionalContent(const std::filesystem::path& file, Parse parse) {
    std::string text;
    try {
        text = engine::platform::ReadTextFileOrThrow(file);
    } catch (const std::exception& error) {
        engine::platform::Log::Error(error.what());
        return {};
    }
    try {
        return parse(text);
    } catch (const std::exception& error) {
        engine::platform::Log::Error(file.string() + ": " + error.what());
        return {};
    }
}

}  // namespace utility
