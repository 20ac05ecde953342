/*
 * Hooks a sink into the engine logger for as long as a capture lives. The sink and the capture
 * share one vector of lines.
 */
#include "engine/platform/log_capture.hpp"

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <string>

#include "engine/platform/log.hpp"

namespace engine::platform {

namespace {

class CaptureSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    explicit CaptureSink(std::shared_ptr<std::vector<LogLine>> lines) : _lines(std::move(lines)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        // The payload is the text without time or level, and only a view into the logger's data,
        // so it is copied.
        _lines->push_back(LogLine{LevelOf(message.level), std::string(message.payload.begin(), message.payload.end())});
    }
    void flush_() override {}

private:
    static LogLevel LevelOf(spdlog::level::level_enum level) {
        // Critical counts as Error; debug and trace count as Info.
        if (level >= spdlog::level::err) return LogLevel::Error;
        if (level == spdlog::level::warn) return LogLevel::Warning;
        return LogLevel::Info;
    }

    std::shared_ptr<std::vector<LogLine>> _lines;
};

}  // namespace

LogCapture::LogCapture() : _sink(std::make_shared<CaptureSink>(_lines)) { Log::Logger().sinks().push_back(_sink); }

// Removes by pointer, so other captures alive at the same time keep their sinks.
LogCapture::~LogCapture() { std::erase(Log::Logger().sinks(), _sink); }

}  // namespace engine::platform
