#pragma once
// Collects what the engine log writes while the capture lives, for tests:
//   LogCapture capture;  RunSomething();  EXPECT_EQ(capture.Lines().size(), 1u);
#include <memory>
#include <vector>

#include "engine/platform/log_line.hpp"

namespace spdlog::sinks {
class sink;
}

namespace engine::platform {

class LogCapture final {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    const std::vector<LogLine>& Lines() const { return *_lines; }

private:
    std::shared_ptr<std::vector<LogLine>> _lines = std::make_shared<std::vector<LogLine>>();
    std::shared_ptr<spdlog::sinks::sink> _sink;
};

}  // namespace engine::platform
