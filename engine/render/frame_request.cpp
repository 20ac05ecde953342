/*
 * Parses frame requests and picks them out by frame number, scanning the list in the order of
 * adding.
 */
#include "engine/render/frame_request.hpp"

#include "engine/text/parse_number.hpp"

namespace engine::render {

// Splits at the first colon, so "12:a:b.png" gives frame 12 and file "a:b.png". An empty part on
// either side gives nothing.
std::optional<FrameRequest> ParseFrameRequest(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    const auto frame = engine::text::ParseNumber<int64_t>(text.substr(0, colon));
    if (!frame || *frame < 0) return std::nullopt;
    return FrameRequest{*frame, std::filesystem::path(text.substr(colon + 1))};
}

std::vector<std::filesystem::path> FrameRequests::FilesAt(int64_t frame) const {
    std::vector<std::filesystem::path> files;
    for (const FrameRequest& request : _requests)
        if (request.frame == frame) files.push_back(request.file);
    return files;
}

// Frame 0 parses but counts as unreached: with `lastFrame` 10, requests for 0 and 11 are returned,
// one for 10 is not.
std::vector<FrameRequest> FrameRequests::Unreached(int64_t lastFrame) const {
    std::vector<FrameRequest> unreached;
    for (const FrameRequest& request : _requests)
        if (request.frame < 1 || request.frame > lastFrame) unreached.push_back(request);
    return unreached;
}

}  // namespace engine::render
