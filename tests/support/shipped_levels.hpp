#pragma once
// The shipped levels.json with a test's own edits, for cases that need a particular
// goal rather than whatever the content asks for today.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace test_support {

inline std::string ShippedLevelsJson(const std::function<void(nlohmann::json& levels)>& edit) {
    std::ifstream in(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content" / "levels.json");
    auto levels = nlohmann::json::parse(in);
    edit(levels);
    return levels.dump();
}

// Level 1 as a one-chain goal: the tutorial's row wins it.
inline std::string FirstLevelWonByOneTarget() {
    return ShippedLevelsJson([](nlohmann::json& levels) { levels["chapters"][0]["levels"][0]["targetAmount"] = 1; });
}

}  // namespace test_support
