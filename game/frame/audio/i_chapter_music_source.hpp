#pragma once
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"
#include "game/frame/audio/audio_clip_reference.hpp"

namespace audio {

// What the music follows: the level progress (level starts and the current
// chapter) and the chapter catalogue (each chapter's piece). Bound in the game
// context over the level progress model and the level configuration.
class IChapterMusicSource {
public:
    virtual ~IChapterMusicSource() = default;
    virtual engine::rx::Observable<engine::rx::Unit> StartLevel() const = 0;
    // Emits the current chapter at once on subscription, then every change.
    virtual engine::rx::Observable<int> CurrentChapter() const = 0;
    virtual AudioClipReference MusicClip(int chapter) const = 0;
};

}  // namespace audio
