#pragma once
// The music as assets of the loader: "audio/music/main" is the theme and
// "audio/music/chapter/<n>" the piece of chapter n (from 1). A piece is rendered
// from its recipe when it is loaded, so only music in use takes memory. Chapters
// beyond the authored pieces take them round again.
#include <memory>
#include <string>

#include "engine/assets/asset_loader.hpp"
#include "engine/di/initializable.hpp"
#include "game/frame/audio/audio_clip_reference.hpp"
#include "game/frame/audio/audio_content.hpp"

namespace audio {

class MusicAssets final : public engine::di::IInitializable {
public:
    static constexpr const char* KPrefix = "audio/music/";

    MusicAssets(engine::assets::AssetLoader& loader, std::shared_ptr<const AudioContent> content)
        : _loader(loader), _content(std::move(content)) {}

    static AudioClipReference MainTheme() { return AudioClipReference(std::string(KPrefix) + "main"); }
    static AudioClipReference Chapter(int chapter) {
        return AudioClipReference(std::string(KPrefix) + "chapter/" + std::to_string(chapter));
    }

    // Registers the music provider with the loader.
    void Initialize() override;

private:
    engine::assets::AssetLoader& _loader;
    std::shared_ptr<const AudioContent> _content;
};

}  // namespace audio
