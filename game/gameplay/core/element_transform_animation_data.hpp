/*
 * Describes a level change as a plain value: its cause, the level before and the level after. The
 * makers pack their arguments as given, without checking that the new level is higher, and Empty
 * yields cause None with both levels 0.
 */
#pragma once

namespace elements {

enum class ElementTransformAnimationType {
    None = 0,
    ConnectChain = 1,
    Upgrade = 2,
    EvolveBooster = 3,
    CombineBooster = 4,
};

// The last level change an element must show.
struct ElementTransformAnimationData {
    ElementTransformAnimationType Type = ElementTransformAnimationType::None;
    int PreviousLevel = 0;
    int NewLevel = 0;

    static constexpr ElementTransformAnimationData Empty() { return {}; }
    static constexpr ElementTransformAnimationData Upgrade(int previous, int next) {
        return {ElementTransformAnimationType::Upgrade, previous, next};
    }
    static constexpr ElementTransformAnimationData ConnectChain(int previous, int next) {
        return {ElementTransformAnimationType::ConnectChain, previous, next};
    }
    static constexpr ElementTransformAnimationData Evolve(int previous, int next) {
        return {ElementTransformAnimationType::EvolveBooster, previous, next};
    }
    static constexpr ElementTransformAnimationData Combine(int previous, int next) {
        return {ElementTransformAnimationType::CombineBooster, previous, next};
    }
    // Two changes with the same cause and levels are equal, say two merges from 3 to 4, so a
    // publisher that skips equal values would drop the second.
    friend constexpr bool operator==(const ElementTransformAnimationData&,
                                     const ElementTransformAnimationData&) = default;
};

}  // namespace elements
