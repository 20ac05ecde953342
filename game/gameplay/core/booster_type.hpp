/*
 * Names the four boosters as fixed numbers from 0 to 3.
 */
#pragma once

namespace boosters {

enum class BoosterType { Organize = 0, Evolve = 1, Swap = 2, Combine = 3 };

}  // namespace boosters
