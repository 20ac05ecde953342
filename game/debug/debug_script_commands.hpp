#pragma once
// Debug lines of an input script (`<frame> debug …`), carried out on the debug panel:
//   debug panel            opens or closes it
//   debug <option>         presses that button
//   debug <option> <value> sets that value
//   debug confirm          answers yes to the question a button asked
// so that end-to-end runs reach every option without pointing at the panel. A line
// the panel cannot carry out is logged and changes nothing.
#include <string>

#include "engine/input/app_events.hpp"
#include "engine/rx/disposable.hpp"
#include "game/debug/debug_panel.hpp"

namespace cheats {

class DebugScriptCommands final : public engine::rx::IDisposable {
public:
    DebugScriptCommands(DebugPanel& panel, engine::input::AppEvents& events);
    DebugScriptCommands(const DebugScriptCommands&) = delete;
    DebugScriptCommands& operator=(const DebugScriptCommands&) = delete;

    void Dispose() override { _subscription->Dispose(); }

private:
    void CarryOut(const std::string& command);

    DebugPanel& _panel;
    engine::rx::Disposable _subscription;
};

}  // namespace cheats
