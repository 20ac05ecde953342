#include "engine/assets/art_kit.hpp"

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

// A number written the one canonical way ("7", "-1"; not "07" or "+7").
std::optional<int> ParseCanonical(std::string_view digits) {
    const auto value = text::ParseNumber<int>(digits);
    if (!value || std::to_string(*value) != digits) return std::nullopt;
    return value;
}

// The rest of `id` after `prefix`, when it starts with it.
std::optional<std::string_view> After(std::string_view id, std::string_view prefix) {
    if (!id.starts_with(prefix)) return std::nullopt;
    return id.substr(prefix.size());
}

}  // namespace

ArtKit::ArtKit(ArtKitSettings settings) : _settings(settings) {}

gfx::BitmapPtr ArtKit::Picture(const std::string& id) {
    if (auto found = _small.find(id); found != _small.end()) return found->second;
    if (auto found = _large.find(id); found != _large.end())
        if (auto shared = found->second.lock()) return shared;
    auto drawing = Draw(id);
    if (!drawing) return nullptr;
    auto picture = std::make_shared<const gfx::Bitmap>(std::move(drawing->bitmap));
    if (drawing->large)
        _large[id] = picture;
    else
        _small[id] = picture;
    return picture;
}

std::optional<gfx::Sprite> ArtKit::Sprite(const std::string& id) {
    auto picture = Picture(id);
    if (!picture) return std::nullopt;
    return gfx::Sprite::FromBitmap(std::move(picture), id);
}

std::optional<ArtKit::Drawing> ArtKit::Draw(const std::string& id) const {
    const PictureSize size = _settings.pictureSize;
    if (auto rest = After(id, "element/")) {
        const auto level = ParseCanonical(*rest);
        if (!level || *level < 1 || *level > KElementLevels) return std::nullopt;
        return Drawing{PaintElement(*level, _settings.elementSize), false};
    }
    if (auto rest = After(id, "icon/")) {
        auto icon = PaintIcon(std::string(*rest), _settings.iconSize);
        if (!icon) return std::nullopt;
        return Drawing{std::move(*icon), false};
    }
    if (auto rest = After(id, "background/level/")) {
        const auto level = ParseCanonical(*rest);
        if (!level || *level < 1 || *level > KLevels) return std::nullopt;
        return Drawing{PaintBackground((*level - 1) / KLevelsPerChapter + 1, (*level - 1) % KLevelsPerChapter, size),
                       true};
    }
    if (auto rest = After(id, "background/chapter/")) {
        const auto chapter = ParseCanonical(*rest);
        if (!chapter || *chapter < 1 || *chapter > KChapters) return std::nullopt;
        return Drawing{PaintBackground(*chapter, -1, size), true};
    }
    if (id == "background/welcome") return Drawing{PaintBackground(0, -1, size), true};
    if (id == "background/map") return Drawing{PaintMapBackground(size), true};
    if (auto rest = After(id, "wallpaper-drift/")) {
        const auto chapter = ParseCanonical(*rest);
        if (!chapter || *chapter < 0 || *chapter > KChapters) return std::nullopt;
        return Drawing{PaintDriftLayer(*chapter, size), true};
    }
    if (auto rest = After(id, "wallpaper/")) {
        const size_t slash = rest->find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const auto chapter = ParseCanonical(rest->substr(0, slash));
        const auto levelIndex = ParseCanonical(rest->substr(slash + 1));
        if (!chapter || !levelIndex || *chapter < 0 || *chapter > KChapters) return std::nullopt;
        const int lowest = -1, highest = *chapter == 0 ? -1 : KLevelsPerChapter - 1;
        if (*levelIndex < lowest || *levelIndex > highest) return std::nullopt;
        return Drawing{PaintWallpaper(*chapter, *levelIndex, size), true};
    }
    if (id.starts_with("slot/")) {
        auto slot = PaintSlotPiece(id, _settings.elementSize);
        if (!slot) return std::nullopt;
        return Drawing{std::move(*slot), false};
    }
    auto piece = PaintUiPiece(id);
    if (!piece) return std::nullopt;
    return Drawing{std::move(*piece), false};
}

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
    for (int chapter = 1; chapter <= KChapters; ++chapter)
        for (int index = -1; index < KLevelsPerChapter; ++index)
            ids.push_back("wallpaper/" + std::to_string(chapter) + "/" + std::to_string(index));
    return ids;
}

std::vector<std::string> ArtKit::Prefixes() {
    std::set<std::string> prefixes{"element/", "icon/", "background/", "wallpaper/", "wallpaper-drift/", "slot/"};
    for (const auto& piece : UiPieceIds()) prefixes.insert(piece.substr(0, piece.find('/') + 1));
    return {prefixes.begin(), prefixes.end()};
}

}  // namespace engine::assets
