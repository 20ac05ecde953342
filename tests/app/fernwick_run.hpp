#pragma once
// Runs the real fernwick executable headless on a fixed step, as a player's device
// would run it, and reads back what it left: the exit code, the log, the save file,
// UI dumps and screenshots.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace app_tests {

struct FernwickRun {
    int exitCode = -1;
    std::string log;  // standard error
};

class FernwickDevice {
public:
    // A fresh data folder named after the test.
    explicit FernwickDevice(const std::string& name);

    const std::filesystem::path& DataFolder() const { return _data; }
    std::filesystem::path File(const std::string& name) const { return _data / name; }

    // `fernwick --headless --fixed-step --seed 7 --data-dir <data> --frames <frames> <extra>`,
    // with `script` (one action a line) as its input script when not empty.
    FernwickRun Run(int frames, const std::string& script = {}, const std::vector<std::string>& extra = {}) const;
    // `fernwick <arguments>` and nothing else; the log still goes to the data folder.
    FernwickRun RunExactly(const std::vector<std::string>& arguments) const;

    nlohmann::json ReadJson(const std::string& name) const;

private:
    std::filesystem::path _data;
};

// A save's "Board" record of levels 1 to 3 in diagonal stripes: every element has
// a neighbour of its level, so a chain can be drawn anywhere.
nlohmann::json PlayableBoard();

// The text of every dumped node whose path ends with `suffix`.
std::vector<std::string> TextsOf(const nlohmann::json& dump, const std::string& suffix);
// The first dumped node whose path ends with `suffix`, or nullptr.
const nlohmann::json* FindNode(const nlohmann::json& dump, const std::string& suffix);
bool HasNode(const nlohmann::json& dump, const std::string& suffix);

// Counts the distinct colours of a PNG's pixels, sampled on a grid; a blank
// picture has one.
int DistinctColours(const std::filesystem::path& png);
// A PNG's width and height in pixels; zero for a file that is no picture.
std::pair<int, int> PictureSize(const std::filesystem::path& png);
// How many pixels of a PNG, sampled on every second row and column, lie within
// `tolerance` (the sum of the three channel differences, 0 to 765) of `rgb` (0xRRGGBB).
int PixelsNear(const std::filesystem::path& png, uint32_t rgb, int tolerance);

}  // namespace app_tests
