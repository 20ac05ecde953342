#pragma once
// Font ids to font files. "display" is the round title face, "body" the text face;
// a missing file or an unknown id falls back to the body face with a logged warning
// (once per id), and to nothing when even that file is missing.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine::assets {

class FontLibrary final {
public:
    static constexpr const char* KDisplay = "display";
    static constexpr const char* KBody = "body";

    // The fonts of the Debian packages fonts-quicksand and fonts-dejavu-core.
    FontLibrary();
    FontLibrary(std::map<std::string, std::filesystem::path> fonts, std::filesystem::path fallback);

    std::optional<std::filesystem::path> Resolve(const std::string& fontId) const;

private:
    std::map<std::string, std::filesystem::path> _fonts;
    std::filesystem::path _fallback;
    mutable std::set<std::string> _warned;
};

}  // namespace engine::assets
