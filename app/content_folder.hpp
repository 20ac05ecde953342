#pragma once
#include <filesystem>

namespace app {

// The shipped configuration: "content" beside the executable's folder
// (build/bin/fernwick reads build/content).
std::filesystem::path ContentFolder();

}  // namespace app
