// "iap.json" as start-up reads it: the purchase catalogue, or a ConfigError naming
// the file and the field, never another exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_support.hpp"
#include "game/collection/iap/iap_config.hpp"
#include "game/frame/configs/config_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        iap::IapConfig::Parse(std::string(fuzz::Text(data, size)));
    } catch (const configs::ConfigError& error) {
        fuzz::CheckReadable(error);
    }
    return 0;
}
