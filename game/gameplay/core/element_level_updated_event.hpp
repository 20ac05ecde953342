#pragma once

namespace selection {

// Published for every level change of a board element.
struct ElementLevelUpdatedEvent {
    int ElementLevel = 0;
};

}  // namespace selection
