/*
 * Stores bitmaps as files and hands one back only if everything about it matches. Write puts
 * header, key and pixels into a temporary file and renames it to the name FileOf gives; Read opens
 * that name and checks the parts in the same order, giving up at the first mismatch. Failures are
 * not reported: Read returns nothing and Write leaves no new picture. The object holds only its
 * folder and version, so its methods share no changing state in memory.
 */
#include "engine/assets/picture_cache.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

namespace engine::assets {

namespace {

constexpr std::array<char, 8> KMagic{'F', 'W', 'P', 'I', 'C', 'T', 0, 1};
constexpr uint32_t KMaximumKey = 256;
constexpr int KMaximumSide = 16384;

// Written and read as raw memory, so the order and types of these fields are the file format.
struct Header {
    std::array<char, 8> magic;
    uint32_t version;
    uint32_t width;
    uint32_t height;
    uint32_t keyLength;
    uint64_t checksum;
};

// The multiplication after each pixel makes the order count as well as the values. Only pixels are
// covered; Read compares the key and the other header fields directly.
uint64_t Checksum(const std::vector<uint32_t>& pixels) {
    uint64_t hash = 1469598103934665603ull;
    for (uint32_t pixel : pixels) hash = (hash ^ pixel) * 1099511628211ull;
    return hash;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The cache folder is the player's to meddle with: a pipe there would hold a painter
// for ever and a link could lead anywhere, so only a regular file is opened, and a
// pipe is opened without waiting for a writer only to be turned away.
File OpenRegularForReading(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    // Asks the open descriptor rather than the path, so the answer is about the very file that
    // will be read.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    File file(::fdopen(descriptor, "rb"));
    // Once fdopen succeeds, the File owns the descriptor; only on failure must it be closed by
    // hand.
    if (!file) ::close(descriptor);
    return file;
}

// Has to match the ".picture" of FileOf followed by the ".tmp-" of Write, or leftovers are no
// longer recognised.
constexpr std::string_view KTemporaryMark = ".picture.tmp-";
// mkstemp's six random characters.
constexpr size_t KTemporaryRandomLength = 6;

bool ReadAll(std::FILE* file, void* into, size_t size) { return std::fread(into, 1, size, file) == size; }

}  // namespace

PictureCache::PictureCache(std::filesystem::path folder, uint32_t version)
    : _folder(std::move(folder)), _version(version) {
    RemoveStaleTemporaries();
}

void PictureCache::RemoveStaleTemporaries() const {
    if (_folder.empty()) return;
    std::error_code error;
    // Names are collected first and removed after the walk, so the folder does not change under
    // the iterator.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(_folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto mark = name.rfind(KTemporaryMark);
        std::error_code typeError;
        // The mark must be followed by exactly six characters, as in "coin.picture.tmp-a1B2c3".
        // symlink_status does not follow links, so a link is left alone.
        if (mark != std::string::npos && name.size() == mark + KTemporaryMark.size() + KTemporaryRandomLength &&
            it->symlink_status(typeError).type() == std::filesystem::file_type::regular)
            stale.push_back(it->path());
    }
    for (const auto& file : stale) std::filesystem::remove(file, error);
}

std::filesystem::path PictureCache::FileOf(const std::string& key) const {
    if (_folder.empty()) return {};
    std::string name;
    // Different keys can share a name: "a/b" and "a_b" both become "a_b.picture". The full key
    // stored in the file tells them apart, and the later write replaces the earlier one.
    for (char c : key) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '@' ? c : '_';
    return _folder / (name + ".picture");
}

std::optional<gfx::Bitmap> PictureCache::Read(const std::string& key, int width, int height) const {
    if (_folder.empty() || width <= 0 || height <= 0 || width > KMaximumSide || height > KMaximumSide) return {};
    const File file = OpenRegularForReading(FileOf(key));
    if (!file) return {};
    Header header{};
    if (!ReadAll(file.get(), &header, sizeof header) || header.magic != KMagic || header.version != _version ||
        header.width != static_cast<uint32_t>(width) || header.height != static_cast<uint32_t>(height) ||
        header.keyLength != key.size() || header.keyLength > KMaximumKey)
        return {};
    std::string storedKey(header.keyLength, '\0');
    if (!ReadAll(file.get(), storedKey.data(), storedKey.size()) || storedKey != key) return {};
    gfx::Bitmap bitmap(width, height);
    auto& pixels = bitmap.Pixels();
    // A byte left over after the last pixel also rejects the file.
    if (!ReadAll(file.get(), pixels.data(), pixels.size() * sizeof(uint32_t)) || std::fgetc(file.get()) != EOF)
        return {};
    if (Checksum(pixels) != header.checksum) return {};
    return bitmap;
}

void PictureCache::Write(const std::string& key, const gfx::Bitmap& bitmap) const {
    if (_folder.empty() || bitmap.IsPending() || key.size() > KMaximumKey) return;
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    const std::filesystem::path target = FileOf(key);
    // The temporary file lies in the target's folder, so the rename stays within one file system.
    // mkstemp replaces the X's in place, which gives two writers of one key separate files.
    std::string pattern = target.string() + ".tmp-" + std::string(KTemporaryRandomLength, 'X');
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) return;
    File file(::fdopen(descriptor, "wb"));
    if (!file) {
        ::close(descriptor);
        ::unlink(pattern.c_str());
        return;
    }
    const Header header{KMagic,
                        _version,
                        static_cast<uint32_t>(bitmap.Width()),
                        static_cast<uint32_t>(bitmap.Height()),
                        static_cast<uint32_t>(key.size()),
                        Checksum(bitmap.Pixels())};
    const auto& pixels = bitmap.Pixels();
    bool written = std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
                   std::fwrite(key.data(), 1, key.size(), file.get()) == key.size() &&
                   std::fwrite(pixels.data(), sizeof(uint32_t), pixels.size(), file.get()) == pixels.size();
    // fclose stands first so that it runs even after a failed write, and its result counts because
    // buffered data may only be written then. release() keeps the File from closing it twice.
    written = std::fclose(file.release()) == 0 && written;
    // No flush to the disk: a file cut short by a crash fails its checksum and is painted again.
    if (!written || std::rename(pattern.c_str(), target.c_str()) != 0) ::unlink(pattern.c_str());
}

}  // namespace engine::assets
