#pragma once
// "wallpaperSettings.dat" in the data folder: the chapter the live wallpaper shows
// (0 the welcome wallpaper, 1 and up the chapters), as one decimal number. The game
// writes it atomically; the live wallpaper reads it every frame, so a read that
// finds no usable number (the file missing, torn, or not a number from 0 to
// KMaxChapter) gives nothing and the reader keeps what it had.
#include <filesystem>
#include <optional>

namespace wallpapers {

class WallpaperSettingsFile final {
public:
    static constexpr const char* KFileName = "wallpaperSettings.dat";
    static constexpr int KMaxChapter = 9999;

    explicit WallpaperSettingsFile(const std::filesystem::path& dataFolder) : _path(dataFolder / KFileName) {}

    const std::filesystem::path& Path() const { return _path; }
    // False (and a logged error) when the file could not be written.
    bool Write(int chapter) const;
    std::optional<int> Read() const;

private:
    std::filesystem::path _path;
};

}  // namespace wallpapers
