#pragma once
// "FRAME:FILE" requests from the command line (--screenshot, --ui-dump): what to
// write at which frame. Headless runs draw only on frames that have a screenshot
// request.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::render {

struct FrameRequest {
    int64_t frame = 0;
    std::filesystem::path file;
    friend bool operator==(const FrameRequest&, const FrameRequest&) = default;
};

// None unless the text is a non-negative frame number, a colon and a file name.
std::optional<FrameRequest> ParseFrameRequest(std::string_view text);

class FrameRequests final {
public:
    void Add(FrameRequest request) { _requests.push_back(std::move(request)); }
    bool Empty() const { return _requests.empty(); }
    std::vector<std::filesystem::path> FilesAt(int64_t frame) const;
    // Those a run that drew frames 1 to `lastFrame` never reached.
    std::vector<FrameRequest> Unreached(int64_t lastFrame) const;

private:
    std::vector<FrameRequest> _requests;
};

}  // namespace engine::render
