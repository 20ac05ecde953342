#pragma once

namespace busy {

// The looks of the busy indicator: Loading while an ad starts or a purchase
// completes, Installing while a wallpaper is installed or saved.
enum class ActivityIndicatorType : int { Loading = 0, Installing = 1 };

}  // namespace busy
