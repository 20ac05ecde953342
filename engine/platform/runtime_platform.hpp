/*
 * A plain list of the platforms the engine tells apart.
 */
#pragma once

namespace engine::platform {

enum class RuntimePlatform { Android, IPhone, Desktop };

}  // namespace engine::platform
