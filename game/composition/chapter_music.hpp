#pragma once
#include "engine/rx/subject.hpp"
#include "game/frame/audio/i_chapter_music_source.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/level/game_model.hpp"

namespace composition {

// The music's view of the level progress: level starts, the current chapter and
// each chapter's piece from the level configuration.
class ChapterMusic final : public audio::IChapterMusicSource {
public:
    ChapterMusic(level::GameModel& gameModel, const configs::LevelConfig& levelConfig)
        : _gameModel(gameModel), _levelConfig(levelConfig) {}

    engine::rx::Observable<engine::rx::Unit> StartLevel() const override { return _gameModel.StartLevel().AsObservable(); }
    engine::rx::Observable<int> CurrentChapter() const override {
        return _gameModel.CurrentLevel().AsObservable().Select(&configs::LevelConfig::LevelToChapter).DistinctUntilChanged();
    }
    audio::AudioClipReference MusicClip(int chapter) const override {
        return audio::AudioClipReference(_levelConfig.GetChapterSettings(chapter).MusicClip());
    }

private:
    level::GameModel& _gameModel;
    const configs::LevelConfig& _levelConfig;
};

}  // namespace composition
