/*
 * Turns a chapter number into one line of text and back, applying the same 0 to KMaxChapter check
 * in both directions, so the number in any line that Write produces passes the range check in
 * Read.
 */
#include "game/collection/wallpapers/wallpaper_settings_file.hpp"

#include <string>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text_file.hpp"
#include "engine/text/parse_number.hpp"

namespace wallpapers {

bool WallpaperSettingsFile::Write(int chapter) const {
    if (chapter < 0 || chapter > KMaxChapter) {
        engine::platform::Log::Error("No live wallpaper for chapter " + std::to_string(chapter));
        return false;
    }
    return engine::platform::WriteFileAtomically(_path, std::to_string(chapter) + "\n");
}

std::optional<int> WallpaperSettingsFile::Read() const {
    const auto text = engine::platform::ReadTextFile(_path);
    if (!text) return std::nullopt;
    std::string_view number = *text;
    // Write ends the number with a newline, so "12\n" is cut to "12" before parsing; at most one
    // newline is removed.
    if (number.ends_with('\n')) number.remove_suffix(1);
    const auto chapter = engine::text::ParseNumber<int>(number);
    if (!chapter || *chapter < 0 || *chapter > KMaxChapter) return std::nullopt;
    return chapter;
}

}  // namespace wallpapers
