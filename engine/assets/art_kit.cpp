/*
 * Turns a picture id and a width into a bitmap by way of a recipe, which holds the final size, a
 * key and the painting function. Sprite looks the key up in memory and calls Make on a miss; Make
 * reads the disk cache or paints, at once or through Post when there are painter threads. Painters
 * never touch the maps: they hand the picture back to the pool, and Finish completes the pending
 * bitmap when Update or Picture delivers it. The maps have no lock, so Sprite, Picture and Update
 * belong on one thread.
 */
#include "engine/assets/art_kit.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <set>
#include <string_view>

#include "engine/assets/element_art.hpp"
#include "engine/assets/icon_art.hpp"
#include "engine/assets/scenery_theme.hpp"
#include "engine/assets/slot_art.hpp"
#include "engine/assets/ui_art.hpp"
#include "engine/text/parse_number.hpp"

namespace engine::assets {

namespace {

constexpr int KLevels = KChapters * KLevelsPerChapter;
// Pictures of at least this many pixels are painted in bands side by side.
constexpr int KBandedPixels = 500'000;

// A number written the one canonical way ("7", "-1"; not "07" or "+7").
std::optional<int> ParseCanonical(std::string_view digits) {
    // The key of a picture contains its id, so accepting "element/07" beside "element/7" would
    // paint and keep one picture twice.
    const auto value = text::ParseNumber<int>(digits);
    if (!value || std::to_string(*value) != digits) return std::nullopt;
    return value;
}

// The rest of `id` after `prefix`, when it starts with it.
std::optional<std::string_view> After(std::string_view id, std::string_view prefix) {
    if (!id.starts_with(prefix)) return std::nullopt;
    // The result is a view into `id`: it must not outlive that string, so a painting function that
    // needs the text copies it.
    return id.substr(prefix.size());
}

// `natural` scaled to `width` pixels across, keeping its proportions; itself for 0.
PictureSize ScaledTo(PictureSize natural, int width) {
    if (width <= 0) return natural;
    // Computed in double, so the product cannot overflow an int: 1080 x 1920 at width 400 gives
    // 711.1, so 711 rows. The lower limit of 1 keeps a very flat piece from rounding to no rows.
    const double height = static_cast<double>(natural.height) * width / natural.width;
    return {width, std::max(1, static_cast<int>(std::lround(height)))};
}

// A band's rows: its canvas, at 16 bytes a pixel, stays a few megabytes however
// large the picture.
constexpr int KBandRows = 128;

// One picture painted band by band straight into its bitmap; whichever band
// finishes last hands it on.
struct Assembly {
    Assembly(int width, int height, int bands) : whole(width, height), left(bands) {}
    gfx::Bitmap whole;
    std::atomic<int> left;
};

}  // namespace

// Members are initialised in the order of their declaration, so the cache and the pool must read
// `_settings`; the parameter has been moved from by then.
ArtKit::ArtKit(ArtKitSettings settings)
    : _settings(std::move(settings)),
      _cache(_settings.cacheFolder.empty() ? PictureCache() : PictureCache(_settings.cacheFolder, KVersion)),
      _painters(_settings.painters > 0 ? std::make_unique<loop::WorkerPool>(_settings.painters) : nullptr) {}

ArtKit::~ArtKit() = default;

// Only Make creates pending bitmaps, and only with painters, so the loop may use `_painters`
// unchecked. It repeats until Finish has completed this very bitmap, which the local sprite keeps
// alive.
gfx::BitmapPtr ArtKit::Picture(const std::string& id, int width) {
    auto sprite = Sprite(id, width);
    if (!sprite) return nullptr;
    while (sprite->bitmap->IsPending()) _painters->Deliver(true);
    return sprite->bitmap;
}

// The sprite is named by the id alone, while the maps use the key with the size, so one id at two
// widths gives two pictures under one name.
std::optional<gfx::Sprite> ArtKit::Sprite(const std::string& id, int width) {
    const auto recipe = RecipeOf(id, width);
    if (!recipe) return std::nullopt;
    gfx::BitmapPtr picture;
    if (auto found = _small.find(recipe->key); found != _small.end()) picture = found->second;
    // A large picture that nobody holds any more locks to null; it is then made again and its
    // entry overwritten.
    if (auto found = _large.find(recipe->key); !picture && found != _large.end()) picture = found->second.lock();
    if (!picture) {
        picture = Make(*recipe);
        if (recipe->large)
            _large[recipe->key] = picture;
        else
            _small[recipe->key] = picture;
    }
    return gfx::Sprite::FromBitmap(std::move(picture), id);
}

void ArtKit::Update() {
    if (_painters) _painters->Deliver(_settings.deliversOnNextUpdate);
}

gfx::BitmapPtr ArtKit::Make(const Recipe& recipe) {
    if (_painters) {
        // Callers get this same object as a const bitmap, while `_pending` keeps the writable
        // pointer through which Finish fills it in.
        auto pending = std::make_shared<gfx::Bitmap>(gfx::Bitmap::Pending(recipe.width, recipe.height));
        Post(recipe, pending);
        return pending;
    }
    if (auto kept = _cache.Read(recipe.key, recipe.width, recipe.height))
        return std::make_shared<const gfx::Bitmap>(std::move(*kept));
    auto painted = recipe.paint({});
    _cache.Write(recipe.key, painted);
    return std::make_shared<const gfx::Bitmap>(std::move(painted));
}

void ArtKit::Post(Recipe recipe, std::shared_ptr<gfx::Bitmap> pending) {
    // This strong reference also keeps a large picture's weak entry alive until Finish, so asking
    // again meanwhile finds the pending bitmap and posts no second painting.
    _pending[recipe.key] = std::move(pending);
    loop::WorkerPool& pool = *_painters;
    // Runs on a painter thread, with its own copies of the cache and key. A picture read from disk
    // comes with `painted` false and is not written back; only the handed-back call touches the
    // kit's maps.
    auto finish = [this, &pool, cache = _cache, key = recipe.key](gfx::Bitmap picture, bool painted) {
        if (painted) cache.Write(key, picture);
        pool.HandBack([this, key, picture = std::move(picture)]() mutable { Finish(key, std::move(picture)); });
    };
    // Moved only now, since `finish` has just copied the key from it. The band tasks share this
    // one constant recipe.
    auto shared = std::make_shared<const Recipe>(std::move(recipe));
    pool.Post([&pool, cache = _cache, recipe = shared, finish]() {
        if (auto kept = cache.Read(recipe->key, recipe->width, recipe->height)) return finish(std::move(*kept), false);
        // A 1080 x 1920 picture has 2,073,600 pixels and is split; at 400 x 711 it has 284,400 and
        // is painted in one call.
        const bool banded = recipe->banded && recipe->width * recipe->height >= KBandedPixels;
        if (!banded) return finish(recipe->paint({}), true);
        // Rounds up, so a remainder gets a band of its own: 1920 rows make 15 bands, 1930 make 16,
        // the last with 10 rows.
        const int bands = (recipe->height + KBandRows - 1) / KBandRows;
        auto assembly = std::make_shared<Assembly>(recipe->width, recipe->height, bands);
        for (int band = 0; band < bands; ++band) {
            pool.Post([assembly, recipe, band, finish] {
                const gfx::Bitmap part = recipe->paint({band * KBandRows, KBandRows});
                // Widened to size_t before multiplying. At 1080 pixels across, band 2 starts at
                // pixel 2 * 128 * 1080 = 276,480.
                std::memcpy(assembly->whole.Pixels().data() + static_cast<size_t>(band) * KBandRows * recipe->width,
                            part.Pixels().data(), part.Pixels().size() * sizeof(uint32_t));
                // The atomic decrement lets exactly one band see zero, and also makes the other
                // bands' copied pixels visible to it before the bitmap is moved away.
                if (--assembly->left == 0) finish(std::move(assembly->whole), true);
            });
        }
    });
}

void ArtKit::Finish(const std::string& key, gfx::Bitmap painted) {
    auto found = _pending.find(key);
    if (found == _pending.end()) return;
    // Completed before the erase, which invalidates `found` and may drop the last reference to a
    // large picture.
    found->second->Complete(std::move(painted));
    _pending.erase(found);
}

std::optional<ArtKit::Recipe> ArtKit::RecipeOf(const std::string& id, int width) const {
    auto recipe = [&](PictureSize size, bool large, std::function<gfx::Bitmap(RowBand)> paint, bool banded = true) {
        // Built from the final size, not the width asked for: with an element size of 200, widths
        // 0 and 200 both give "element/7@200x200" and share one picture.
        const std::string key = id + "@" + std::to_string(size.width) + "x" + std::to_string(size.height);
        return Recipe{key, size.width, size.height, large, banded, std::move(paint)};
    };
    if (auto rest = After(id, "element/")) {
        const auto level = ParseCanonical(*rest);
        if (!level || *level < 1 || *level > KElementLevels) return std::nullopt;
        const int size = width > 0 ? width : _settings.elementSize;
        return recipe({size, size}, false, [level = *level, size](RowBand) { return PaintElement(level, size); });
    }
    if (auto rest = After(id, "icon/")) {
        std::string name(*rest);
        // Checked here because the painting function dereferences PaintIcon's result without
        // looking.
        if (std::ranges::find(IconNames(), name) == IconNames().end()) return std::nullopt;
        const int size = width > 0 ? width : _settings.iconSize;
        return recipe({size, size}, false, [name, size](RowBand) { return *PaintIcon(name, size); });
    }
    const PictureSize picture = ScaledTo(_settings.pictureSize, width);
    // Binds the final size into a scenery painter and marks the picture large, so memory holds it
    // only weakly.
    auto scenery = [&](std::function<gfx::Bitmap(PictureSize, RowBand)> paint) {
        return recipe(picture, true, [paint = std::move(paint), picture](RowBand band) { return paint(picture, band); });
    };
    if (auto rest = After(id, "background/level/")) {
        const auto level = ParseCanonical(*rest);
        if (!level || *level < 1 || *level > KLevels) return std::nullopt;
        // Levels count from 1 across chapters, the index from 0 within one. With seven levels a
        // chapter, level 8 is chapter 2, index 0, and level 21 is chapter 3, index 6.
        const int chapter = (*level - 1) / KLevelsPerChapter + 1, index = (*level - 1) % KLevelsPerChapter;
        return scenery([=](PictureSize size, RowBand band) { return PaintBackground(chapter, index, size, band); });
    }
    if (auto rest = After(id, "background/chapter/")) {
        const auto chapter = ParseCanonical(*rest);
        if (!chapter || *chapter < 1 || *chapter > KChapters) return std::nullopt;
        return scenery([chapter = *chapter](PictureSize size, RowBand band) {
            return PaintBackground(chapter, -1, size, band);
        });
    }
    if (id == "background/welcome")
        return scenery([](PictureSize size, RowBand band) { return PaintBackground(0, -1, size, band); });
    if (id == "background/map") return scenery(PaintMapBackground);
    if (auto rest = After(id, "wallpaper-drift/")) {
        const auto chapter = ParseCanonical(*rest);
        if (!chapter || *chapter < 0 || *chapter > KChapters) return std::nullopt;
        return scenery([chapter = *chapter](PictureSize size, RowBand band) { return PaintDriftLayer(chapter, size, band); });
    }
    if (auto rest = After(id, "wallpaper/")) {
        const size_t slash = rest->find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const auto chapter = ParseCanonical(rest->substr(0, slash));
        const auto levelIndex = ParseCanonical(rest->substr(slash + 1));
        if (!chapter || !levelIndex || *chapter < 0 || *chapter > KChapters) return std::nullopt;
        // Index -1 stands for the chapter as a whole. Chapter 0 has no levels, so both limits are
        // -1 and only "wallpaper/0/-1" passes.
        const int lowest = -1, highest = *chapter == 0 ? -1 : KLevelsPerChapter - 1;
        if (*levelIndex < lowest || *levelIndex > highest) return std::nullopt;
        return scenery([chapter = *chapter, index = *levelIndex](PictureSize size, RowBand band) {
            return PaintWallpaper(chapter, index, size, band);
        });
    }
    if (id.starts_with("slot/")) {
        const auto natural = SlotPieceSize(id, width > 0 ? width : _settings.elementSize);
        if (!natural) return std::nullopt;
        // PaintSlotPiece takes no band, hence the final false: the piece is painted whole at any
        // size.
        return recipe(*natural, false, [id, symbolSize = natural->width](RowBand) {
            return *PaintSlotPiece(id, symbolSize);
        }, false);
    }
    // Whatever matched no prefix above ends here, so UiPieceSize decides whether the id is known
    // at all.
    const auto natural = UiPieceSize(id);
    if (!natural) return std::nullopt;
    const PictureSize size = ScaledTo(*natural, width);
    return recipe(size, false, [id, width = size.width](RowBand band) { return *PaintUiPiece(id, width, band); });
}

// Repeats by hand the ids and ranges RecipeOf accepts; a new kind of picture has to be added to
// both, and its prefix to Prefixes.
std::vector<std::string> ArtKit::Ids() {
    std::vector<std::string> ids;
    for (int level = 1; level <= KElementLevels; ++level) ids.push_back("element/" + std::to_string(level));
    for (const auto& name : IconNames()) ids.push_back("icon/" + name);
    for (const auto& piece : UiPieceIds()) ids.push_back(piece);
    for (const auto& slot : SlotArtIds()) ids.push_back(slot);
    for (int level = 1; level <= KLevels; ++level) ids.push_back("background/level/" + std::to_string(level));
    for (int chapter = 1; chapter <= KChapters; ++chapter)
        ids.push_back("background/chapter/" + std::to_string(chapter));
    ids.push_back("background/welcome");
    ids.push_back("background/map");
    ids.push_back("wallpaper/0/-1");
    for (int chapter = 0; chapter <= KChapters; ++chapter) ids.push_back("wallpaper-drift/" + std::to_string(chapter));
    // Starts at -1 to include the chapter's own wallpaper: three chapters of seven levels add 3 *
    // 8 = 24 ids.
    for (int chapter = 1; chapter <= KChapters; ++chapter)
        for (int index = -1; index < KLevelsPerChapter; ++index)
            ids.push_back("wallpaper/" + std::to_string(chapter) + "/" + std::to_string(index));
    return ids;
}

std::vector<std::string> ArtKit::Prefixes() {
    std::set<std::string> prefixes{"element/", "icon/", "background/", "wallpaper/", "wallpaper-drift/", "slot/"};
    // "button/green" gives "button/", and the set drops repeats. A piece id needs a slash: without
    // one, npos + 1 wraps to 0 and the empty prefix would match every id in the loader.
    for (const auto& piece : UiPieceIds()) prefixes.insert(piece.substr(0, piece.find('/') + 1));
    return {prefixes.begin(), prefixes.end()};
}

}  // namespace engine::assets
