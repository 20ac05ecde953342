#pragma once

namespace tutorial {

// A feature tutorial's state, which is also its feature's unlock state: the
// feature is available once the tutorial is no longer Locked. Shop is used by
// the Organize booster only. Stored as their numbers.
enum class TutorialProgressType { Finished = 0, Locked = 1, Shop = 2, InProgress = 3 };

}  // namespace tutorial
