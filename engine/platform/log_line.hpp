#pragma once
#include <string>

namespace engine::platform {

enum class LogLevel { Info, Warning, Error };

// One message as a LogCapture saw it.
struct LogLine {
    LogLevel level;
    std::string text;

    friend bool operator==(const LogLine&, const LogLine&) = default;
};

}  // namespace engine::platform
