/*
 * Names the stages of a load, from waiting to its outcome.
 */
#pragma once

namespace engine::assets {

// Dropping a finished load's result turns Succeeded into Failed.
enum class LoadStatus { Pending, Succeeded, Failed };

}  // namespace engine::assets
