#pragma once

namespace particles {

// Where reward particles fly: the level's goal badge or a coins counter.
enum class ParticleTargetType { ProgressTarget = 0, Coin = 1 };

}  // namespace particles
