/*
 * Fits a canvas to tall screens and keeps its content out of the safe-area margins. OnEnable picks
 * the size to scale, and each Update first fits the height, then converts the margins to canvas
 * units and writes them as the content's offsets. Both steps write only when their value has moved
 * enough since the last time.
 */
#include "game/frame/screen/safe_area_ui_fixer.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/scene/node.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/screen/aspect_ratio_helper.hpp"
#include "game/frame/screen/safe_area_helper.hpp"

namespace screen {

using engine::scene::IsNullOrDestroyed;
using engine::scene::Screen;

SafeAreaUIFixer::SafeAreaUIFixer(SafeAreaUIFixerSettings settings)
    : _adjustTop(settings.adjustTop), _adjustBottom(settings.adjustBottom) {
    if (settings.contentRectTransform != nullptr)
        _contentRectTransform = engine::scene::MakeWeak(*settings.contentRectTransform);
}

void SafeAreaUIFixer::OnEnable() {
    if (_canvasScaler != nullptr) return;
    const auto& node = GetNode();
    _canvasScaler = node.GetComponent<engine::scene::CanvasScaler>();
    if (_canvasScaler == nullptr) throw std::logic_error("No canvas scaler found on " + node.Name());
    _canvas = node.GetComponent<engine::scene::Canvas>();
    if (_canvas == nullptr) throw std::logic_error("No canvas found on " + node.Name());
    // Whether _canvasRect is set decides later what FitHeight resizes: null means the scaler's
    // reference resolution.
    if (_canvas->renderMode == engine::scene::RenderMode::WorldCamera) {
        _canvasRect = node.GetComponent<engine::scene::RectTransform>();
        if (_canvasRect == nullptr) throw std::logic_error("No rect transform found on " + node.Name());
        // Its authored size, which the fitting rewrites.
        _originalSize = _canvasRect->sizeDelta;
    } else {
        _originalSize = _canvasScaler->referenceResolution;
    }
}

// The fit goes first because GetSafeHeight reads the reference height it may rewrite. The tracker
// starts at 0, so even a 9:16 screen, factor 1, is fitted the first time the window can be
// measured.
void SafeAreaUIFixer::Update(float, float) {
    if (const auto factor = _heightIncrease.Next(Screen::Main())) FitHeight(*factor);
    Inset();
}

// With a reference height of 2400 on a screen 3000 pixels high, 100 pixels give 80 units.
float SafeAreaUIFixer::GetSafeHeight(float pixels) const {
    return _canvasScaler->referenceResolution.y * pixels / static_cast<float>(Screen::Main().Height());
}

void SafeAreaUIFixer::FitHeight(float factor) {
    const float height = factor * _originalSize.y;
    if (_canvasRect == nullptr) {
        _canvasScaler->referenceResolution = {_originalSize.x, height};
        return;
    }
    // A factor only comes with a window that has an aspect ratio.
    const float aspect = AspectRatioHelper::AspectRatio(Screen::Main()).value_or(1.0f);
    // The width follows the window's shape: height 2400 at aspect 0.45 gives 1080.
    _canvasRect->sizeDelta = {height * aspect, height};
}

void SafeAreaUIFixer::Inset() {
    const auto content = _contentRectTransform.lock();
    const Screen& screen = Screen::Main();
    if (IsNullOrDestroyed(content) || !AspectRatioHelper::AspectRatio(screen)) return;
    if (_adjustTop) {
        const float top = GetSafeHeight(SafeAreaHelper::TopSafeAreaHeight(screen));
        // The last inset starts at 0, so a screen without a notch leaves the authored top offset
        // untouched.
        if (std::abs(top - _previousTopInset) > KFloatEpsilon) {
            _previousTopInset = top;
            content->SetOffsetMax({content->OffsetMax().x, -top});
        }
    }
    if (_adjustBottom) {
        const float bottom = GetSafeHeight(SafeAreaHelper::BottomSafeAreaHeight(screen));
        if (std::abs(bottom - _previousBottomInset) > KFloatEpsilon) {
            _previousBottomInset = bottom;
            content->SetOffsetMin({content->OffsetMin().x, bottom});
        }
    }
}

}  // namespace screen
