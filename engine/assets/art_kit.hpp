#pragma once
// Every picture of the game, drawn in code: element pictures ("element/1" to
// "element/15"), icons ("icon/coin" ...), user-interface pieces ("button/green",
// "panel/default", "marker/current", "board/tray" ...), the slot machine
// ("slot/spin", "slot/spin/blurred", "slot/machine" ...), backgrounds
// ("background/level/1" to "/21", "background/chapter/1" to "/3",
// "background/welcome", "background/map"), wallpapers
// ("wallpaper/<chapter>/<level index 0..6>", "wallpaper/<chapter>/-1" for a
// chapter's live wallpaper, "wallpaper/0/-1" for the welcome one) and the live
// wallpapers' drifting lights ("wallpaper-drift/0" to "/3").
//
// A picture is painted at the width it is asked for (its height keeps its
// proportions), so it can be shown at exactly the size it is painted; without a
// width it has the kit's size for its kind. The slot machine's frame, drum and
// backdrop have sizes of their own. Pictures are the same on every run.
// Small ones stay in memory for the run; full-screen ones (8 MB each) stay while
// anyone holds them. With a cache folder, every painted picture is also kept on
// disk, keyed by the kit's version, its id and size, and read back instead of
// painted again.
//
// With painter threads, a sprite is handed out at once with a pending bitmap of
// its size; the picture is read or painted on those threads, full-screen ones in
// bands side by side, and reaches its bitmap on the main thread in Update().
// Without them, pictures are painted when asked for.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/canvas.hpp"
#include "engine/assets/picture_cache.hpp"
#include "engine/assets/scenery_art.hpp"
#include "engine/gfx/bitmap.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/loop/worker_pool.hpp"

namespace engine::assets {

struct ArtKitSettings {
    int elementSize = 200;
    int iconSize = 128;
    PictureSize pictureSize;  // backgrounds and wallpapers
    std::filesystem::path cacheFolder{};  // none: nothing kept on disk
    int painters = 0;                   // threads; none paints on the asking thread
    // Every picture asked for during a frame reaches its bitmap at the next
    // Update, waiting for its painters if need be: fixed-step replays then see
    // the same pictures on the same frames on any machine.
    bool deliversOnNextUpdate = false;
};

class ArtKit final {
public:
    // Raised whenever any drawing changes, so that pictures kept on disk are painted again.
    static constexpr uint32_t KVersion = 1;

    explicit ArtKit(ArtKitSettings settings = {});
    ArtKit(const ArtKit&) = delete;
    ArtKit& operator=(const ArtKit&) = delete;
    ~ArtKit();

    // The finished picture of an id, `width` pixels wide (0: the kit's size),
    // waiting for its painters if need be; nullptr for an id the kit does not know.
    gfx::BitmapPtr Picture(const std::string& id, int width = 0);
    // The picture as a sprite named after its id, at once; its bitmap may be pending.
    std::optional<gfx::Sprite> Sprite(const std::string& id, int width = 0);

    // Main thread, once a frame: hands finished paintings to their bitmaps.
    void Update();
    // Whether some picture asked for is still being painted.
    bool IsPainting() const { return !_pending.empty(); }

    // Every id the kit knows.
    static std::vector<std::string> Ids();
    // The id prefixes the kit serves, for registering it with a loader.
    static std::vector<std::string> Prefixes();

private:
    // How to make one picture: from the disk, or painted band by band.
    struct Recipe {
        std::string key;  // id and size
        int width;
        int height;
        bool large;
        bool banded;  // its painting can paint a band of its rows alone
        std::function<gfx::Bitmap(RowBand)> paint;  // copies everything it uses
    };
    std::optional<Recipe> RecipeOf(const std::string& id, int width) const;
    // The shared bitmap of a recipe, painted now or pending on the painters.
    gfx::BitmapPtr Make(const Recipe& recipe);
    void Post(Recipe recipe, std::shared_ptr<gfx::Bitmap> pending);
    void Finish(const std::string& key, gfx::Bitmap painted);

    ArtKitSettings _settings;
    PictureCache _cache;
    std::map<std::string, gfx::BitmapPtr> _small;
    std::map<std::string, std::weak_ptr<const gfx::Bitmap>> _large;
    std::map<std::string, std::shared_ptr<gfx::Bitmap>> _pending;
    std::unique_ptr<loop::WorkerPool> _painters;  // declared last: its threads stop first
};

}  // namespace engine::assets
