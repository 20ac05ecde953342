/*
 * The outcome an ad service hands to a show request's handler.
 */
#pragma once

namespace ads {

enum class VideoResult { Finished = 0, Failed = 1, Dismissed = 2 };

}  // namespace ads
