#pragma once

namespace tutorial {

// Steps of the first board's chain tutorial, stored as their numbers.
enum class ConnectTutorialType { Finished = 0, ConnectHorizontal = 1, PrepareDiagonal = 2, ConnectDiagonal = 3 };

}  // namespace tutorial
