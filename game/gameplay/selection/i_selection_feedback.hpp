#pragma once

namespace selection {

// The sounds and the vibration of chain drawing.
class ISelectionFeedback {
public:
    virtual ~ISelectionFeedback() = default;
    // The select sound, pitched by the chain's length after the change.
    virtual void PlayConnectSelectSfx(int count) = 0;
    virtual void PlayConnectCombineSfx() = 0;
    virtual void Vibrate() = 0;
};

}  // namespace selection
