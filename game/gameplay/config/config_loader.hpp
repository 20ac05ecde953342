#pragma once
// Reads the shipped content: "levels.json" (chapters of seven levels), "elements.json"
// (tiers of five element levels and the element animation timings) and "game.json"
// (the game rules). Everything is checked as it is read; the first problem throws a
// ConfigError that names the file and the field.
#include <filesystem>
#include <string>

#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/config/game_config.hpp"
#include "game/gameplay/config/level_config.hpp"

namespace configs {

class ConfigLoader final {
public:
    static constexpr const char* KLevelsFile = "levels.json";
    static constexpr const char* KElementsFile = "elements.json";
    static constexpr const char* KGameFile = "game.json";

    ConfigLoader() = delete;

    static LevelConfig LoadLevelConfig(const std::filesystem::path& contentFolder);
    static ElementsConfig LoadElementsConfig(const std::filesystem::path& contentFolder);
    static GameConfig LoadGameConfig(const std::filesystem::path& contentFolder);

    // The same from a file's text, named `file` in errors.
    static LevelConfig ParseLevelConfig(const std::string& text, const std::string& file = KLevelsFile);
    static ElementsConfig ParseElementsConfig(const std::string& text, const std::string& file = KElementsFile);
    static GameConfig ParseGameConfig(const std::string& text, const std::string& file = KGameFile);
};

}  // namespace configs
