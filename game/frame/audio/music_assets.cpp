/*
 * Turns music asset ids into clips: the provider registered in Initialize cuts off the prefix,
 * RecipeOf looks up a recipe for the rest, and a synth renders it, while a name without a recipe
 * yields nullopt.
 */
#include "game/frame/audio/music_assets.hpp"

#include <optional>

#include "engine/audio/synth.hpp"
#include "engine/text/parse_number.hpp"

namespace audio {
namespace {

using engine::audio::AudioClipPtr;
using engine::audio::ClipRecipe;

const ClipRecipe* RecipeOf(const AudioContent& content, std::string_view name) {
    if (name == "main") return content.mainTheme.tones.empty() ? nullptr : &content.mainTheme;
    constexpr std::string_view KChapter = "chapter/";
    if (!name.starts_with(KChapter) || content.chapterMusic.empty()) return nullptr;
    name.remove_prefix(KChapter.size());
    const auto chapter = engine::text::ParseNumber<int>(name);
    if (!chapter || *chapter < 1) return nullptr;
    // Chapters count from 1 and the list from 0, and the modulo wraps round: with 3 pieces,
    // chapter 5 gives (5 - 1) % 3 = 1, the second piece.
    return &content.chapterMusic[static_cast<size_t>(*chapter - 1) % content.chapterMusic.size()];
}

}  // namespace

void MusicAssets::Initialize() {
    // Capturing the shared pointer keeps the content alive for as long as the provider exists.
    _loader.RegisterProvider<AudioClipPtr>(
        KPrefix, [content = _content](const std::string& id) -> std::optional<AudioClipPtr> {
            const ClipRecipe* recipe =
                RecipeOf(*content, std::string_view(id).substr(std::string_view(KPrefix).size()));
            if (recipe == nullptr) return std::nullopt;
            return engine::audio::Synth().Render(*recipe);
        });
}

}  // namespace audio
