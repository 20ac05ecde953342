#pragma once
// Content that has code defaults for every value (sounds, ad settings): a file that
// cannot be read or parsed is logged once and the defaults stand, so a bad file
// never stops the game.
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/log.hpp"

namespace utility {

// `parse(text)` builds the content or throws; the content's default is the fallback.
template <class Content, class Parse>
Content LoadOptionalContent(const std::filesystem::path& file, Parse parse) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::platform::Log::Error("Cannot read " + file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return parse(text.str());
    } catch (const std::exception& error) {
        engine::platform::Log::Error(file.string() + ": " + error.what());
        return {};
    }
}

}  // namespace utility
