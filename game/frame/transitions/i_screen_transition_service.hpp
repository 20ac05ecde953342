#pragma once
#include <functional>

namespace transitions {

// Covers the screen while a scene is swapped. One cover at a time: a fade-out
// while a cover is up or going up is refused with an error and its callback never
// runs. FadeIn removes whichever cover is up; callbacks may be empty.
class IScreenTransitionService {
public:
    using Callback = std::function<void()>;

    virtual ~IScreenTransitionService() = default;
    // Black cover; once covered, runs the callback and fades in again.
    virtual void FadeOutFadeInBlack(Callback onFadeOutCallback) = 0;
    virtual void FadeOutToBlack(Callback onFadeOutCallback) = 0;
    virtual void FadeOutToClouds(Callback onFadeOutCallback) = 0;
    virtual void FadeIn(Callback onFadeInCallback) = 0;
};

}  // namespace transitions
