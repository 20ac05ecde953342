#pragma once
#include <string>
#include <utility>

#include "engine/assets/asset_loader.hpp"
#include "engine/assets/asset_reference.hpp"
#include "engine/audio/audio_clip.hpp"

namespace audio {

// A reference to an audio clip asset: the main theme and each chapter's music.
// Loading through it can only ever ask for a clip.
class AudioClipReference final {
public:
    AudioClipReference() = default;
    explicit AudioClipReference(std::string id) : _reference(std::move(id)) {}

    const engine::assets::AssetReference& Reference() const { return _reference; }
    bool RuntimeKeyIsValid() const { return _reference.RuntimeKeyIsValid(); }
    // The loader hands out a load of this clip still in use, else a new one.
    engine::assets::AsyncLoadHandle<engine::audio::AudioClipPtr> LoadAssetAsync(
        engine::assets::AssetLoader& loader) const {
        return loader.LoadAsync<engine::audio::AudioClipPtr>(_reference);
    }

    friend bool operator==(const AudioClipReference&, const AudioClipReference&) = default;

private:
    engine::assets::AssetReference _reference;
};

}  // namespace audio
