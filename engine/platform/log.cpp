/*
 * Sends every message through one shared spdlog logger, which is created on first use; the named
 * calls go through Write, which maps the level to spdlog's.
 */
#include "engine/platform/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <memory>

namespace engine::platform {

spdlog::logger& Log::Logger() {
    // The _st sink takes no lock, so logging must stay on one thread at a time.
    static const auto logger = [] {
        auto created = std::make_shared<spdlog::logger>("fernwick", std::make_shared<spdlog::sinks::stderr_sink_st>());
        created->set_pattern("[%H:%M:%S.%e] [%l] %v");
        created->set_level(spdlog::level::info);
        return created;
    }();
    return *logger;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    switch (level) {
        case LogLevel::Info:
            // The text is passed as a message, not as a format string, so braces in it are printed
            // as they are.
            Logger().info(text);
            break;
        case LogLevel::Warning:
            Logger().warn(text);
            break;
        case LogLevel::Error:
            Logger().error(text);
            break;
    }
}

}  // namespace engine::platform
