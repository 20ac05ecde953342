#pragma once
// Every picture of the game, drawn in code: element pictures ("element/1" to
// "element/15"), icons ("icon/coin" ...), user-interface pieces ("button/green",
// "panel/default", "marker/current" ...), the slot machine ("slot/spin",
// "slot/spin/blurred", "slot/machine" ...), backgrounds ("background/level/1" to "/21",
// "background/chapter/1" to "/3", "background/welcome", "background/map") and
// wallpapers ("wallpaper/<chapter>/<level index 0..6>", "wallpaper/<chapter>/-1"
// for a chapter's live wallpaper, "wallpaper/0/-1" for the welcome one) and the
// live wallpapers' drifting lights ("wallpaper-drift/0" to "/3").
//
// Pictures are drawn on first request and are the same on every run. Small ones
// stay cached; full-screen ones (8 MB each) stay shared while anyone holds them
// and are drawn again, identically, when asked for after everyone let go.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/scenery_art.hpp"
#include "engine/gfx/bitmap.hpp"
#include "engine/gfx/sprite.hpp"

namespace engine::assets {

struct ArtKitSettings {
    int elementSize = 200;
    int iconSize = 128;
    PictureSize pictureSize;  // backgrounds and wallpapers
};

class ArtKit final {
public:
    explicit ArtKit(ArtKitSettings settings = {});
    ArtKit(const ArtKit&) = delete;
    ArtKit& operator=(const ArtKit&) = delete;

    // The picture of an id; nullptr for an id the kit does not know.
    gfx::BitmapPtr Picture(const std::string& id);
    // The picture as a sprite named after its id.
    std::optional<gfx::Sprite> Sprite(const std::string& id);

    // Every id the kit knows.
    static std::vector<std::string> Ids();
    // The id prefixes the kit serves, for registering it with a loader.
    static std::vector<std::string> Prefixes();

private:
    // The drawing of an id and whether it is full-screen.
    struct Drawing {
        gfx::Bitmap bitmap;
        bool large;
    };
    std::optional<Drawing> Draw(const std::string& id) const;

    ArtKitSettings _settings;
    std::map<std::string, gfx::BitmapPtr> _small;
    std::map<std::string, std::weak_ptr<const gfx::Bitmap>> _large;
};

}  // namespace engine::assets
