/*
 * ToJson turns a draw list into one ordered JSON object, and Write puts that object into a file,
 * replacing what was there.
 */
#include "engine/input/ui_dump.hpp"

#include <spdlog/spdlog.h>

#include <cmath>
#include <fstream>

#include "engine/render/screen_geometry.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace engine::input {

namespace {

// Hundredths of a pixel: enough for any reader, and float noise stays out of the file.
float Tidy(float value) { return std::round(value * 100) / 100 + 0.0f; }

}  // namespace

// The ordered JSON type keeps keys in the order they are assigned here, so moving an assignment
// changes the layout of the output.
nlohmann::ordered_json UiDump::ToJson(const render::DrawList& list, int64_t frame) {
    auto nodes = nlohmann::ordered_json::array();
    for (const render::DrawEntry& entry : list.Entries()) {
        if (entry.kind == render::DrawEntryKind::CameraClear) continue;
        const scene::Node& node = *entry.node;
        const gfx::Rect rect = render::EntryScreenRect(entry);
        nlohmann::ordered_json item;
        item["name"] = node.Name();
        item["path"] = node.Path();
        // Adding 0.0f in Tidy turns a negative zero into plain zero: -0.001 rounds to -0 and comes
        // out as 0.
        item["rect"] = {Tidy(rect.x), Tidy(rect.y), Tidy(rect.width), Tidy(rect.height)};
        if (const auto* text = node.GetComponent<ui::Text>()) item["text"] = text->GetText();
        item["active"] = node.ActiveInHierarchy();
        // A node with both a button and a toggle is described by its button. The control's own
        // flag and the entry's flag must both be true.
        if (const auto* button = node.GetComponent<ui::Button>())
            item["interactable"] = button->interactable && entry.interactable;
        else if (const auto* toggle = node.GetComponent<ui::Toggle>())
            item["interactable"] = toggle->interactable && entry.interactable;
        nodes.push_back(std::move(item));
    }
    nlohmann::ordered_json dump;
    dump["frame"] = frame;
    dump["nodes"] = std::move(nodes);
    return dump;
}

bool UiDump::Write(const render::DrawList& list, int64_t frame, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << ToJson(list, frame).dump(2) << '\n';
    // Tested again after the write, so this branch handles a file that didn't open as well as an
    // output error seen by then.
    if (!file) {
        spdlog::error("input: cannot write the UI dump {}", path.string());
        return false;
    }
    return true;
}

}  // namespace engine::input
