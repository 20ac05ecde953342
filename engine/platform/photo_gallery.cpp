/*
 * Saves pictures as files in album folders under one root. A save goes through the permission
 * check, the name check and the search for a free name before it writes, and each way out calls
 * the callback once, before SaveImage returns. The permission is read from its file on each check,
 * not cached, so an edit made while the game runs counts from the next save.
 */
#include "engine/platform/photo_gallery.hpp"

#include <string_view>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text_file.hpp"

namespace engine::platform {

namespace {

constexpr const char* KPermissionFile = "permission";

bool IsPlainName(const std::string& name) {
    // Both kinds of slash are refused, so an album called "a/b" cannot reach into another folder.
    // A NUL is refused because system calls would end the name there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

const char* WordOf(GalleryPermission permission) {
    switch (permission) {
        case GalleryPermission::Granted:
            return "granted";
        case GalleryPermission::Denied:
            return "denied";
        case GalleryPermission::Ask:
            break;
    }
    return "ask";
}

}  // namespace

GalleryPermission FolderPhotoGallery::CheckWritePermission() {
    const auto text = ReadTextFile(_root / KPermissionFile, 64);
    if (!text) return GalleryPermission::Ask;
    // Trailing line ends and spaces are dropped, so the newline SetPermission writes, or
    // "granted\r\n" from an editor, still matches.
    std::string_view word = *text;
    while (!word.empty() && (word.back() == '\n' || word.back() == '\r' || word.back() == ' ')) word.remove_suffix(1);
    if (word == "granted") return GalleryPermission::Granted;
    if (word == "denied") return GalleryPermission::Denied;
    return GalleryPermission::Ask;
}

void FolderPhotoGallery::SetPermission(GalleryPermission permission) {
    WriteFileAtomically(_root / KPermissionFile, std::string(WordOf(permission)) + "\n");
}

void FolderPhotoGallery::SaveImage(std::vector<uint8_t> png, const std::string& album, const std::string& fileName,
                                   SaveCallback done) {
    auto permission = CheckWritePermission();
    if (permission == GalleryPermission::Ask) {
        Log::Info("Photo gallery: write permission asked for and granted");
        // Stored before the names are checked, so the answer stands even if this save is then
        // refused.
        SetPermission(GalleryPermission::Granted);
        permission = GalleryPermission::Granted;
    }
    if (permission != GalleryPermission::Granted) {
        done(false, {});
        return;
    }
    if (!IsPlainName(album) || !IsPlainName(fileName)) {
        Log::Error("Photo gallery: refused the name " + album + "/" + fileName);
        done(false, {});
        return;
    }
    const auto path = FreePath(_root / album, fileName);
    const bool saved =
        WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    done(saved, saved ? path.string() : std::string{});
}

std::filesystem::path FolderPhotoGallery::FreePath(const std::filesystem::path& folder,
                                                   const std::string& fileName) const {
    const std::filesystem::path name(fileName);
    const std::string stem = name.stem().string(), extension = name.extension().string();
    std::error_code error;
    auto path = folder / fileName;
    // symlink_status does not follow links, so a dangling link counts as a taken name too. With
    // "a.png" and "a (2).png" present, the loop ends at "a (3).png".
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(path, error)); ++copy) {
        path = folder / (stem + " (" + std::to_string(copy) + ")" + extension);
    }
    return path;
}

void FolderPhotoGallery::OpenAppSettings() {
    ++_settingsOpened;
    Log::Info("Photo gallery: the app's settings page opened");
}

}  // namespace engine::platform
