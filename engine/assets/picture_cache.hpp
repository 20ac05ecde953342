#pragma once
// Painted pictures kept on disk between runs, one file each in a folder (the data
// folder's cache): a header with the picture's key, the art's version and the
// size, then the pixels and their checksum. A file that is missing, cut short,
// foreign, of another version or size, or whose pixels do not match the checksum
// reads as nothing: the caller paints the picture afresh and writes it again. A
// file is replaced by renaming a finished one over it, so a reader never sees
// half of one. Reading and writing different keys from several threads is safe.
// Only regular files are read (a pipe, link or device at a picture's path reads as
// nothing), and the temporary files of writes cut off by a kill are removed when
// the cache is made.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/gfx/bitmap.hpp"

namespace engine::assets {

class PictureCache final {
public:
    // No folder: nothing is kept.
    PictureCache() = default;
    // Removes the temporary files that writes cut off by a kill left in `folder`.
    PictureCache(std::filesystem::path folder, uint32_t version);

    std::optional<gfx::Bitmap> Read(const std::string& key, int width, int height) const;
    // A cache: a picture that cannot be written is simply painted again next time.
    void Write(const std::string& key, const gfx::Bitmap& bitmap) const;

    // Where the key's picture is kept; empty without a folder.
    std::filesystem::path FileOf(const std::string& key) const;

private:
    void RemoveStaleTemporaries() const;

    std::filesystem::path _folder;
    uint32_t _version = 0;
};

}  // namespace engine::assets
