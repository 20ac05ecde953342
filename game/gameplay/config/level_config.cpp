/*
 * Converts running level numbers into a chapter and an index inside it, and looks up the settings
 * with that pair.
 */
#include "game/gameplay/config/level_config.hpp"

#include <stdexcept>
#include <string>

namespace configs {

namespace {
// floor(a / b) for b > 0, rounding towards minus infinity.
int FloorDivide(int a, int b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }
}  // namespace

LevelConfig::LevelConfig(std::vector<ChapterSettings> chapterSettings)
    : _chapterSettings(std::move(chapterSettings)) {}

int LevelConfig::LevelToChapter(int level) { return FloorDivide(level - 1, LevelsPerChapter) + 1; }

int LevelConfig::LevelToLevelIndexInChapter(int level) { return (level - 1) % LevelsPerChapter; }

// Level 7 has index 6 and is a last level; level 0 has index -1 and is not.
bool LevelConfig::IsLastLevelInChapter(int level) { return LevelToLevelIndexInChapter(level) == LevelsPerChapter - 1; }

const ChapterSettings& LevelConfig::GetChapterSettings(int chapter) const {
    if (chapter < 1 || static_cast<size_t>(chapter) > _chapterSettings.size())
        throw std::out_of_range("No chapter " + std::to_string(chapter) + " in the level configuration");
    return _chapterSettings[static_cast<size_t>(chapter - 1)];
}

const LevelSettings& LevelConfig::GetLevelSettings(int level) const {
    // The chapter lookup rejects levels below 1 before their negative index could be used: level 0
    // asks for chapter 0 and throws. Level 10 reads index 2 of chapter 2.
    return GetChapterSettings(LevelToChapter(level)).GetLevelSettings(LevelToLevelIndexInChapter(level));
}

}  // namespace configs
