/*
 * Turns a font id into the path of a file present at the moment of the call. A lookup tries the
 * id's own file, then the shared fallback, then gives up. The disk is asked on each lookup, so a
 * font installed later is picked up; the set of ids already warned about is all that a lookup
 * changes.
 */
#include "engine/assets/font_library.hpp"

#include <spdlog/spdlog.h>

#include <system_error>
#include <utility>

namespace engine::assets {

namespace {

const std::filesystem::path KQuicksandBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const std::filesystem::path KDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The error_code overload reports a missing or unreachable path as false instead of throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

FontLibrary::FontLibrary() : FontLibrary({{KDisplay, KQuicksandBold}, {KBody, KDejaVuSans}}, KDejaVuSans) {}

FontLibrary::FontLibrary(std::map<std::string, std::filesystem::path> fonts, std::filesystem::path fallback)
    : _fonts(std::move(fonts)), _fallback(std::move(fallback)) {}

std::optional<std::filesystem::path> FontLibrary::Resolve(const std::string& fontId) const {
    auto found = _fonts.find(fontId);
    if (found != _fonts.end() && IsFile(found->second)) return found->second;
    // The insert both tests and records the id, so it must run before either warning branch.
    const bool firstTime = _warned.insert(fontId).second;
    if (!IsFile(_fallback)) {
        if (firstTime)
            spdlog::warn("FontLibrary: no file for font \"{}\" and no fallback font at {}", fontId, _fallback.string());
        return std::nullopt;
    }
    if (firstTime) {
        if (found == _fonts.end())
            spdlog::warn("FontLibrary: unknown font \"{}\", using {}", fontId, _fallback.string());
        else
            spdlog::warn("FontLibrary: font \"{}\" is missing at {}, using {}", fontId, found->second.string(),
                         _fallback.string());
    }
    return _fallback;
}

}  // namespace engine::assets
