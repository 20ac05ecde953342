#pragma once

namespace album {

// The album's two tabs; stored and sent as numbers.
enum class AlbumTab { Collection = 0, Wallpapers = 1 };

}  // namespace album
