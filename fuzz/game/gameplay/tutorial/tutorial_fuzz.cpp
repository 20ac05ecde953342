// "tutorial.json" as start-up reads it: the tutorial texts, or a ConfigError
// naming the file and the field, never another exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_support.hpp"
#include "game/frame/configs/config_error.hpp"
#include "game/gameplay/tutorial/tutorial_config.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        tutorial::TutorialConfig::Parse(std::string(fuzz::Text(data, size)));
    } catch (const configs::ConfigError& error) {
        fuzz::CheckReadable(error);
    }
    return 0;
}
