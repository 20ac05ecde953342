#pragma once
// The booster catalogue shipped in "boosters.json": a list "boosters" with one row
// per booster, each with "type" (its name), "cost" (coins), "name", "description",
// "unlockLevel" and "sprite" (an art id). Every booster must have exactly one row.
#include <filesystem>
#include <string>
#include <vector>

#include "game/gameplay/boosters/i_booster_config.hpp"

namespace boosters {

class BoosterConfig final : public IBoosterConfig {
public:
    static constexpr const char* KFile = "boosters.json";

    explicit BoosterConfig(std::vector<BoosterSettings> boosterSettings);

    // Read from the content folder; a missing or bad file throws a configs::ConfigError
    // naming the file and the field.
    static BoosterConfig Load(const std::filesystem::path& contentFolder);
    static BoosterConfig Parse(const std::string& text, const std::string& file = KFile);

    const BoosterSettings& GetBoosterSettings(BoosterType boosterType) const override;

private:
    std::vector<BoosterSettings> _boosterSettings;
};

}  // namespace boosters
