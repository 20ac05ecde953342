#pragma once
// The visible tree as JSON, for automation and debugging:
//   {"frame":N,"nodes":[{"name":…,"path":…,"rect":[x,y,w,h],"text":…,
//                        "active":…,"interactable":…},…]}
// Nodes in draw order, back to front; rectangles in reference pixels to the
// hundredth (world
// sprites through their camera); "text" only for nodes with a Text;
// "interactable" only for buttons and toggles, false under a non-interactable
// canvas group.
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/render/draw_list.hpp"

namespace engine::input {

class UiDump final {
public:
    static nlohmann::ordered_json ToJson(const render::DrawList& list, int64_t frame);
    // False (and an error in the log) when the file cannot be written.
    static bool Write(const render::DrawList& list, int64_t frame, const std::filesystem::path& path);
};

}  // namespace engine::input
