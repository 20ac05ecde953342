#pragma once
#include <vector>

#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/core/chain_connect_result.hpp"
#include "game/gameplay/core/element_model.hpp"

namespace selection {

// Touches on board elements: chains in Chain mode, picks for the Swap and Combine
// boosters while one of them is selected. One pointer at a time: a press while a
// chain is held is ignored, and only the release of the press that started the
// chain ends it.
class IElementSelectionModel {
public:
    virtual ~IElementSelectionModel() = default;
    // What the current chain would give on release.
    virtual const engine::rx::IReadOnlyReactiveProperty<selection::ChainConnectResult>& ChainConnectResult() const = 0;
    // Null when the chain is shorter.
    virtual elements::ElementModelPtr LastChainElement() const = 0;
    virtual elements::ElementModelPtr PenultimateChainElement() const = 0;
    virtual const std::vector<elements::ElementModelPtr>& SwapElements() const = 0;
    virtual void AddElementToChain(const elements::ElementModelPtr& elementModel) = 0;
    virtual void UnselectLastChainElement() = 0;
    // `elementModel` is the element the press began on, which delivers its release.
    virtual void OnMouseUp(const elements::ElementModelPtr& elementModel) = 0;
    virtual void OnMouseDown(const elements::ElementModelPtr& elementModel) = 0;
    virtual void OnMouseOver(const elements::ElementModelPtr& elementModel) = 0;
};

}  // namespace selection
