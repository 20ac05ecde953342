#pragma once
// The folder that holds what the game keeps between runs: save file, preferences,
// stand-in files. Chosen by --data-dir, else per user:
// $XDG_DATA_HOME/fernwick, else ~/.local/share/fernwick.
#include <filesystem>
#include <functional>

namespace engine::platform {

class DataFolder final {
public:
    // Reads an environment variable; null when it is not set.
    using Environment = std::function<const char*(const char*)>;

    // `path` as chosen on the command line, or empty for the per-user default.
    explicit DataFolder(const std::filesystem::path& path = {});

    // Absolute, so that a later change of working folder does not move it.
    const std::filesystem::path& Path() const { return _path; }
    // Creates the folder and its parents when missing; throws std::system_error
    // naming the folder when that fails.
    void Ensure() const;

    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask. Without HOME either,
    // "fernwick-data" in the working folder.
    static std::filesystem::path DefaultPath(const Environment& environment);

private:
    std::filesystem::path _path;
};

}  // namespace engine::platform
