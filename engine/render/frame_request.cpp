#include "engine/render/frame_request.hpp"

#include <charconv>

namespace engine::render {

std::optional<FrameRequest> ParseFrameRequest(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    int64_t frame = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + colon, frame);
    if (error != std::errc{} || end != text.data() + colon || frame < 0) return std::nullopt;
    return FrameRequest{frame, std::filesystem::path(text.substr(colon + 1))};
}

std::vector<std::filesystem::path> FrameRequests::FilesAt(int64_t frame) const {
    std::vector<std::filesystem::path> files;
    for (const FrameRequest& request : _requests)
        if (request.frame == frame) files.push_back(request.file);
    return files;
}

}  // namespace engine::render
