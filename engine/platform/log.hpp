#pragma once
// The engine log, on standard error: "[12:00:01.250] [warning] text".
#include <string_view>

#include "engine/platform/log_line.hpp"

namespace spdlog {
class logger;
}

namespace engine::platform {

class Log final {
public:
    Log() = delete;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The one logger behind these calls, for sinks such as LogCapture.
    static spdlog::logger& Logger();
};

}  // namespace engine::platform
