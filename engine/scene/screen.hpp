#pragma once
// The device screen as a service: the window size in pixels, the portrait
// reference resolution the game is laid out for, the screen in reference pixels
// and the safe area (window pixels, origin top-left, y down) outside which notches
// and home bars sit. The test safe area simulates a notched phone on any window.
//
// Reference pixels are the unit of layout, drawing, hit tests, UI dumps and input
// scripts. The screen in reference pixels has the window's shape at the scale at
// which the 1080x1920 layout just fits inside: a window taller than 9:16 is 1080
// across and more than 1920 down, a wider one 1920 down and more than 1080 across.
// Cameras, overlay canvases and the renderer measure with the main screen: the
// latest Screen made that still lives, or a 1080x1920 one while none does.
#include "engine/gfx/math.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"

namespace engine::scene {

class Screen final {
public:
    static constexpr gfx::Vec2 KReferenceResolution{1080, 1920};
    static constexpr float KTestNotchHeight = 100;
    static constexpr float KTestHomeBarHeight = 60;

    // Sizes below one pixel count as one (a minimised window reports zero). The
    // new screen is the main one while it lives.
    Screen(int width, int height);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    static const Screen& Main();

    int Width() const { return _width; }
    int Height() const { return _height; }
    gfx::Vec2 ReferenceResolution() const { return KReferenceResolution; }
    // This screen in reference pixels; the reference resolution itself for a
    // window without area (less than two pixels a side).
    gfx::Vec2 ReferenceSize() const { return ReferenceSizeFor(_width, _height); }
    static gfx::Vec2 ReferenceSizeFor(int width, int height);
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
    struct Unlisted {};
    // A screen that never becomes the main one: the stand-in while no screen lives.
    Screen(int width, int height, Unlisted);

    int _width;
    int _height;
    bool _hasPlatformSafeArea = false;
    gfx::Rect _platformSafeArea;
    bool _testSafeArea = false;
    rx::Subject<gfx::Vec2> _resized;
    bool _listed = true;
};

}  // namespace engine::scene
