#pragma once
#include <functional>

#include "game/services/ads/video_result.hpp"

namespace ads {

// Receives the one result of a show request.
using VideoResultHandler = std::function<void(VideoResult)>;

}  // namespace ads
