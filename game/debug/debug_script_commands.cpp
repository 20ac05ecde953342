#include "game/debug/debug_script_commands.hpp"

#include <sstream>

#include "engine/platform/log.hpp"
#include "engine/text/parse_number.hpp"
#include "engine/text/quoted.hpp"

namespace cheats {

DebugScriptCommands::DebugScriptCommands(DebugPanel& panel, engine::input::AppEvents& events)
    : _panel(panel),
      _subscription(events.DebugCommands().Subscribe([this](const std::string& command) { CarryOut(command); })) {}

void DebugScriptCommands::CarryOut(const std::string& command) {
    std::istringstream words(command);
    std::string name;
    std::string value;
    std::string extra;
    words >> name >> value >> extra;
    if (name == "panel" && value.empty()) {
        _panel.Toggle();
        return;
    }
    if (name == "confirm" && value.empty()) {
        _panel.Confirm();
        return;
    }
    bool done = false;
    if (value.empty()) {
        done = _panel.Press(name);
    } else if (extra.empty()) {
        const auto number = engine::text::ParseNumber<double>(value);
        done = number && _panel.Set(name, *number);
    }
    if (!done) engine::platform::Log::Error("No debug option does " + engine::text::Quoted(command));
}

}  // namespace cheats
