// An input script as --input-script reads it: every line is an action, or the
// script is refused with an InputScriptError that shows the bad line in full.
#include <cstddef>
#include <cstdint>

#include "engine/input/input_script.hpp"
#include "fuzz/support/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto script = engine::input::InputScript::Parse(fuzz::Text(data, size));
        for (const auto& action : script.Actions())
            if (script.ActionsAt(action.frame).empty()) fuzz::Finding("an action is missing from its frame");
    } catch (const engine::input::InputScriptError& error) {
        fuzz::CheckReadable(error);
    }
    return 0;
}
