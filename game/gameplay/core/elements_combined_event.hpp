#pragma once
#include "game/gameplay/core/chain_connect_result.hpp"

namespace selection {

// Published once per merge, after the board's models have changed.
class ElementsCombinedEvent final {
public:
    explicit ElementsCombinedEvent(selection::ChainConnectResult chainConnectResult) : _chainConnectResult(chainConnectResult) {}

    const selection::ChainConnectResult& ChainConnectResult() const { return _chainConnectResult; }
    int ChainLength() const { return _chainConnectResult.NumberOfInitialElements; }

private:
    selection::ChainConnectResult _chainConnectResult;
};

}  // namespace selection
