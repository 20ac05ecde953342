#pragma once
// The phone's photo gallery: pictures saved into named albums, behind a write
// permission that the player grants, denies or has not been asked for yet.
//
// On the desktop the gallery is a folder, "gallery" in the data folder, with one
// folder per album. Its permission is the word in "gallery/permission" ("granted",
// "denied" or "ask"; anything else, or no file, is "ask"), so a test or a player can
// switch it; a save while it is "ask" asks, and the desktop answers granted and
// writes that down. Names are taken as they are or refused: an album or file name
// that is empty, "." or "..", or holds a separator, saves nothing. A picture never
// replaces another: a name already taken gets " (2)", " (3)" … before its extension.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

enum class GalleryPermission { Granted, Denied, Ask };

class IPhotoGallery {
public:
    // Whether the picture was saved, and where.
    using SaveCallback = std::function<void(bool success, const std::string& path)>;

    virtual ~IPhotoGallery() = default;
    virtual GalleryPermission CheckWritePermission() = 0;
    // `done` is called once, now or later, on the main thread.
    virtual void SaveImage(std::vector<uint8_t> png, const std::string& album, const std::string& fileName,
                           SaveCallback done) = 0;
    // The app's page in the device's settings, where the permission is changed.
    virtual void OpenAppSettings() = 0;
};

class FolderPhotoGallery final : public IPhotoGallery {
public:
    explicit FolderPhotoGallery(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }
    GalleryPermission CheckWritePermission() override;
    void SetPermission(GalleryPermission permission);
    void SaveImage(std::vector<uint8_t> png, const std::string& album, const std::string& fileName,
                   SaveCallback done) override;
    void OpenAppSettings() override;
    int SettingsOpened() const { return _settingsOpened; }

private:
    std::filesystem::path FreePath(const std::filesystem::path& folder, const std::string& fileName) const;

    std::filesystem::path _root;
    int _settingsOpened = 0;
};

}  // namespace engine::platform
