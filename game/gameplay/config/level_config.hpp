#pragma once
// The catalogue of chapters and their levels. Levels are numbered from 1 across all
// chapters, chapters from 1, and a level's index inside its chapter runs 0-6.
#include <span>
#include <vector>

#include "game/gameplay/config/chapter_settings.hpp"

namespace configs {

class LevelConfig final {
public:
    static constexpr int LevelsPerChapter = 7;

    LevelConfig() = default;
    explicit LevelConfig(std::vector<ChapterSettings> chapterSettings);

    // floor((level - 1) / 7) + 1: levels 1-7 give 1, 8-14 give 2, level 0 gives 0.
    static int LevelToChapter(int level);
    // (level - 1) mod 7, keeping the sign of the dividend.
    static int LevelToLevelIndexInChapter(int level);
    static bool IsLastLevelInChapter(int level);

    // Throw std::out_of_range outside the configured chapters.
    const ChapterSettings& GetChapterSettings(int chapter) const;
    const LevelSettings& GetLevelSettings(int level) const;

    std::span<const ChapterSettings> Chapters() const { return _chapterSettings; }
    int MaxLevel() const { return static_cast<int>(_chapterSettings.size()) * LevelsPerChapter; }

private:
    std::vector<ChapterSettings> _chapterSettings;
};

}  // namespace configs
