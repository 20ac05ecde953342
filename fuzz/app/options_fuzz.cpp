// The command line: the input is split at NUL bytes into arguments, as a shell
// would pass them. Parsing either gives options or an exit code with its message,
// never an exception or a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "fuzz/support/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments{"fernwick"};
    std::string argument;
    for (const char c : fuzz::Text(data, size)) {
        if (c != '\0') {
            argument += c;
            continue;
        }
        arguments.push_back(std::move(argument));
        argument.clear();
    }
    arguments.push_back(std::move(argument));

    std::vector<char*> argv;
    for (auto& each : arguments) argv.push_back(each.data());
    argv.push_back(nullptr);
    app::Options options;
    std::ostringstream out, err;
    const auto exitCode = app::ParseOptions(static_cast<int>(arguments.size()), argv.data(), options, out, err);
    if (!exitCode && options.frames < 0) fuzz::Finding("a negative frame count was accepted");
    return 0;
}
