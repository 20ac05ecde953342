#pragma once

namespace selection {

// The board's input mode, and the mark an element carries in it.
enum class ElementSelectionType { None = 0, Chain = 1, Swap = 2, Combine = 3 };

}  // namespace selection
