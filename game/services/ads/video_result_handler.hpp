#pragma once
#include <functional>

#include "game/services/ads/ad_placement.hpp"

namespace ads {

// Receives the one result of a show request.
using VideoResultHandler = std::function<void(VideoResult)>;

}  // namespace ads
