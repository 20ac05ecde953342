/*
 * Turns the JSON content into the immutable settings objects of the game. Each Load method reads a
 * file's text and passes it to the matching Parse method, which parses the root and walks down
 * through the Read helpers, one for each kind of record. Children are built before the object that
 * holds them and then moved into it. Fields read with an "Or" call fall back to a default.
 */
#include "game/gameplay/config/config_loader.hpp"

#include "game/frame/configs/config_node.hpp"

namespace configs {

namespace {

// A merge of two equal elements makes the next level, so a target below level 2
// could never be made by the player.
constexpr int KLowestTargetLevel = 2;

LevelSettings ReadLevel(const ConfigNode& level) {
    // The number after each key is the lowest value accepted, so a level asks for at least one
    // target element.
    return LevelSettings(level.String("levelName"), level.Int("targetLevel", KLowestTargetLevel),
                         level.Int("targetAmount", 1), level.String("wallpaperPreview"), level.String("background"));
}

ChapterSettings ReadChapter(const ConfigNode& chapter) {
    std::vector<LevelSettings> levels;
    // The list is held to LevelsPerChapter entries because LevelConfig finds a level by
    // arithmetic: level 9 is index 1 of chapter 2, which works only if every chapter has seven.
    for (const auto& level : chapter.List("levels", LevelConfig::LevelsPerChapter)) levels.push_back(ReadLevel(level));
    ChapterAssets assets{chapter.String("musicClip"), chapter.String("liveWallpaper"),
                         chapter.String("liveWallpaperBg"), chapter.String("liveWallpaperPreview"),
                         chapter.String("mapSprite")};
    return ChapterSettings(chapter.String("chapterName"), std::move(assets), std::move(levels));
}

ElementTierSettings ReadTier(const ConfigNode& tier) {
    // The same holds for tiers: level 7 is the second element of tier index 1 only while every
    // tier has five.
    std::vector<ElementSettings> elements;
    for (const auto& element : tier.List("elements", ElementsConfig::ElementsPerTier))
        elements.emplace_back(element.Int("levelForUpgradeUnlock", 1), element.Int("upgradeTarget", 1),
                              element.String("sprite"));
    return ElementTierSettings(tier.String("name"), tier.String("description"), tier.String("photo"),
                               std::move(elements));
}

CombineAnimationSettings ReadCombine(const ConfigNode& node) {
    // A default-constructed object supplies the fallback, so changing the initializer in
    // CombineAnimationSettings also changes what a missing ease means. The time has no fallback,
    // as its default there is 0.
    const CombineAnimationSettings defaults;
    return CombineAnimationSettings(node.PositiveFloat("combineTime"),
                                    node.EaseOr("combineEase", defaults.CombineEase()));
}

DropAnimationSettings ReadDrop(const ConfigNode& node) {
    const DropAnimationSettings defaults;
    // Only the time per cell is required. Without the bounce fields an element bounces for 0.15 s
    // over a distance of 0.2 with a vibrato of 3, and the vibrato may not go below 0.
    return DropAnimationSettings(node.PositiveFloat("dropTime"), node.FloatOr("bounceTime", defaults.BounceTime()),
                                 node.FloatOr("bounceDistance", defaults.BounceDistance()),
                                 node.IntOr("bounceVibrato", defaults.BounceVibrato(), 0));
}

WaveAnimationSettings ReadWave(const ConfigNode& node) {
    const WaveTimings timings;
    const WaveEases eases;
    // Every field here is optional. The keys must match the content letter for letter,
    // "delayDistanceMultipler" included, since a key that no longer matches would be taken as
    // missing and its default used.
    return WaveAnimationSettings(
        WaveTimings{node.FloatOr("initialDelay", timings.initialDelay),
                    node.FloatOr("delayDistanceMultipler", timings.delayDistanceMultipler),
                    node.FloatOr("moveUpDuration", timings.moveUpDuration),
                    node.FloatOr("moveDownDuration", timings.moveDownDuration),
                    node.FloatOr("moveDownDistanceMultiplier", timings.moveDownDistanceMultiplier)},
        WaveEases{node.EaseOr("moveUpEase", eases.moveUpEase), node.EaseOr("moveDownEase", eases.moveDownEase),
                  node.EaseOr("sequenceEase", eases.sequenceEase)});
}

}  // namespace

LevelConfig ConfigLoader::LoadLevelConfig(const std::filesystem::path& contentFolder) {
    // The file argument is left at its default, so errors name "levels.json" without the content
    // folder.
    return ParseLevelConfig(ConfigNode::ReadFile(contentFolder / KLevelsFile));
}

ElementsConfig ConfigLoader::LoadElementsConfig(const std::filesystem::path& contentFolder) {
    return ParseElementsConfig(ConfigNode::ReadFile(contentFolder / KElementsFile));
}

GameConfig ConfigLoader::LoadGameConfig(const std::filesystem::path& contentFolder) {
    return ParseGameConfig(ConfigNode::ReadFile(contentFolder / KGameFile));
}

LevelConfig ConfigLoader::ParseLevelConfig(const std::string& text, const std::string& file) {
    const auto root = ConfigNode::ParseRoot(text, file);
    std::vector<ChapterSettings> chapters;
    for (const auto& chapter : ConfigNode(root, file, "").List("chapters")) chapters.push_back(ReadChapter(chapter));
    return LevelConfig(std::move(chapters));
}

ElementsConfig ConfigLoader::ParseElementsConfig(const std::string& text, const std::string& file) {
    const auto root = ConfigNode::ParseRoot(text, file);
    const ConfigNode node(root, file, "");
    std::vector<ElementTierSettings> tiers;
    // Tiers are read before the animation blocks, so when both have a problem the one in the tiers
    // is reported.
    for (const auto& tier : node.List("tiers")) tiers.push_back(ReadTier(tier));
    return ElementsConfig(ReadCombine(node.Child("combineAnimation")), ReadDrop(node.Child("dropAnimation")),
                          ReadWave(node.Child("waveAnimation")), std::move(tiers));
}

GameConfig ConfigLoader::ParseGameConfig(const std::string& text, const std::string& file) {
    const auto root = ConfigNode::ParseRoot(text, file);
    // The fallback repeats GameConfig's own default, so the two have to be changed together.
    return GameConfig(ConfigNode(root, file, "").BoolOr("limitMaxValueToTarget", true));
}

}  // namespace configs
