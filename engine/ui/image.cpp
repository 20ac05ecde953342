/*
 * Works out where an image is drawn in its box and which part of it shows. The visible part is an
 * outline in unit-square coordinates with y pointing down: a quad for simple and straight fills,
 * or a fan around the centre for radial ones. An empty outline means nothing shows.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

// A point on the unit square's edge seen from its centre at `degrees`, measured
// clockwise on screen from the +x axis (y points down).
gfx::Vec2 EdgePoint(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Stretches the direction until its longer component is 0.5: at 45 degrees both become 0.5,
    // giving the corner (1, 1).
    const float reach = 0.5f / std::max(std::abs(c), std::abs(s));
    return {0.5f + c * reach, 0.5f + s * reach};
}

float StartDegrees(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Bottom: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Top: return 270;
    }
    return 0;
}

std::vector<gfx::Vec2> RadialFan(float amount, FillOrigin origin, bool clockwise) {
    const float start = StartDegrees(origin);
    const float sweep = amount * 360.0f;
    const float direction = clockwise ? 1.0f : -1.0f;
    std::vector<gfx::Vec2> fan{{0.5f, 0.5f}, EdgePoint(start)};
    // The corners passed on the way keep the outline on the square's edge.
    float corner = clockwise ? std::floor((start - 45) / 90) * 90 + 135 : std::ceil((start - 45) / 90) * 90 - 45;
    // Clockwise from Top (270) with amount 0.5, the corners at 315 and 405 are added and 495 is
    // past the sweep of 180; the fan then ends at 450, the middle of the bottom edge.
    while ((corner - start) * direction < sweep) {
        fan.push_back(EdgePoint(corner));
        corner += 90 * direction;
    }
    fan.push_back(EdgePoint(start + sweep * direction));
    return fan;
}

std::vector<gfx::Vec2> Quad(float left, float top, float right, float bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

}  // namespace

// NaN is caught first because clamp would let it through.
void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f); }

gfx::Rect Image::DrawRect(gfx::Rect box) const {
    if (!preserveAspect || !sprite.IsValid() || box.width <= 0 || box.height <= 0) return box;
    const float aspect = static_cast<float>(sprite.rect.width) / static_cast<float>(sprite.rect.height);
    // The largest size of the sprite's shape that fits, then centred: a square sprite in a 200 by
    // 100 box becomes 100 by 100, 50 in from the left.
    const float width = std::min(box.width, box.height * aspect);
    const float height = width / aspect;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

std::vector<gfx::Vec2> Image::FillFan() const {
    if (type == ImageType::Simple) return Quad(0, 0, 1, 1);
    const float f = _fillAmount;
    if (f <= 0) return {};
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // Origins that do not belong to the axis fall back to Left here, and to Bottom for
            // vertical fills.
            return fillOrigin == FillOrigin::Right ? Quad(1 - f, 0, 1, 1) : Quad(0, 0, f, 1);
        case FillMethod::Vertical:
            return fillOrigin == FillOrigin::Top ? Quad(0, 0, 1, f) : Quad(0, 1 - f, 1, 1);
        case FillMethod::Radial360:
            return RadialFan(f, fillOrigin, fillClockwise);
    }
    return {};
}

}  // namespace engine::ui
