#pragma once
// The device screen as a service: the window size in pixels, the portrait
// reference resolution the game lays out in, and the safe area (window pixels,
// origin top-left, y down) outside which notches and home bars sit. The test
// safe area simulates a notched phone on any window.
#include "engine/gfx/math.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"

namespace engine::scene {

class Screen final {
public:
    static constexpr gfx::Vec2 KReferenceResolution{1080, 1920};
    static constexpr float KTestNotchHeight = 100;
    static constexpr float KTestHomeBarHeight = 60;

    // Sizes below one pixel count as one (a minimised window reports zero).
    Screen(int width, int height);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    gfx::Vec2 ReferenceResolution() const { return KReferenceResolution; }
    // Publishes Resized when the size changes.
    void Resize(int width, int height);
    // The new size (width, height) after each change.
    rx::Observable<gfx::Vec2> Resized() const { return _resized.AsObservable(); }

    // The test safe area while enabled, else the platform's, clipped to the screen.
    gfx::Rect SafeArea() const;
    // What the platform reports; the whole screen until set.
    void SetPlatformSafeArea(gfx::Rect area);
    bool TestSafeAreaEnabled() const { return _testSafeArea; }
    void SetTestSafeAreaEnabled(bool enabled) { _testSafeArea = enabled; }

private:
    int _width;
    int _height;
    bool _hasPlatformSafeArea = false;
    gfx::Rect _platformSafeArea;
    bool _testSafeArea = false;
    rx::Subject<gfx::Vec2> _resized;
};

}  // namespace engine::scene
