/*
 * Paints the small interface pictures and finds them by id. One table maps each id to a function
 * that takes no arguments; listing reads its keys and painting runs the matching function, so a
 * picture is drawn only when asked for and anew on each request. The painters work on canvases of
 * fixed size at scale 1 and fill from back to front, so a shadow or lower edge has to be filled
 * before the body that covers it.
 */
#include "engine/assets/ui_art.hpp"

#include <functional>
#include <map>

#include "engine/assets/canvas.hpp"
#include "engine/assets/color_mix.hpp"

namespace engine::assets {

namespace {

using gfx::Color;
using gfx::Vec2;
using Painter = std::function<gfx::Bitmap()>;

gfx::Bitmap Button(Color color) {
    Canvas c(360, 140, 1);
    // The body spans y 10 to 118 of the 140 rows, which leaves room below for the lip and the
    // shadow.
    const Shape body = Shape::RoundedBox({180, 64}, {170, 54}, 40);
    c.Fill(body.Moved({0, 10}), Paint::Solid({0, 0, 0, 0.25f}), 12);
    // A darker copy 8 lower shows only as a strip under the body and gives the button its
    // thickness.
    c.Fill(body.Moved({0, 8}), Paint::Solid(Darker(color, 0.4f)));
    c.Fill(body, Paint::Linear({0, 10}, Lighter(color, 0.25f), {0, 118}, Darker(color, 0.1f)));
    c.Fill(body.Outline(4), Paint::Solid(Darker(color, 0.3f)));
    // The gloss covers y 20 to 52, so it stays within the upper half of the body.
    c.Fill(Shape::RoundedBox({180, 36}, {146, 16}, 16), Paint::Solid({1, 1, 1, 0.3f}), 4);
    return c.ToBitmap();
}

gfx::Bitmap Panel() {
    Canvas c(600, 800, 1);
    const Shape frame = Shape::RoundedBox({300, 396}, {288, 384}, 56);
    const Color wood = Color::FromRgb(0x8A5A3B);
    c.Fill(frame.Moved({0, 8}), Paint::Solid({0, 0, 0, 0.3f}), 16);
    c.Fill(frame, Paint::Linear({0, 12}, Lighter(wood, 0.2f), {0, 780}, Darker(wood, 0.15f)));
    // Shrinking the frame by 16 leaves a wooden border of that width and keeps the corners
    // parallel. The inside then runs from y 28 to 764, where its gradient starts and ends.
    const Shape inside = frame.Grown(-16);
    c.Fill(inside, Paint::Linear({0, 28}, Color::FromRgb(0xFFF9EC), {0, 764}, Color::FromRgb(0xF6E6C8)));
    c.Fill(inside.Outline(3), Paint::Solid(Darker(wood, 0.2f).WithAlpha(0.6f)));
    return c.ToBitmap();
}

gfx::Bitmap Ribbon(Color color) {
    Canvas c(800, 180, 1);
    const Color back = Darker(color, 0.3f);
    for (float side : {-1.0f, 1.0f}) {
        // The tail runs from 300 to 396 units off the middle, on the left from x = 100 to x = 4,
        // with the notch at x = 50.
        const float x = 400 + side * 300;
        const float end = 400 + side * 396;
        c.Fill(Shape::Polygon({{x, 60}, {end, 60}, {400 + side * 350, 104}, {end, 148}, {x, 148}}), Paint::Solid(back));
        // The small dark triangle under each end of the band reads as the fold between band and
        // tail.
        c.Fill(Shape::Polygon({{400 + side * 300, 148}, {400 + side * 340, 148}, {400 + side * 340, 170}}),
               Paint::Solid(Darker(color, 0.55f)));
    }
    // The band reaches 340 units to each side, so it covers the inner ends of the tails and must
    // be filled after them.
    const Shape band = Shape::RoundedBox({400, 88}, {340, 58}, 12);
    c.Fill(band.Moved({0, 6}), Paint::Solid({0, 0, 0, 0.25f}), 10);
    c.Fill(band, Paint::Linear({0, 30}, Lighter(color, 0.25f), {0, 146}, Darker(color, 0.12f)));
    c.Fill(Shape::RoundedBox({400, 88}, {326, 46}, 8).Outline(3), Paint::Solid({1, 1, 1, 0.45f}));
    return c.ToBitmap();
}

gfx::Bitmap BarBackground() {
    Canvas c(600, 64, 1);
    const Shape bar = Shape::RoundedBox({300, 32}, {296, 28}, 28);
    c.Fill(bar, Paint::Solid(Color::FromRgb(0x2E2340, 0.85f)));
    // Shades only the upper half, like a shadow cast into a groove. Intersecting with the shrunken
    // bar keeps it inside the rounded ends.
    c.Fill(bar.Grown(-4).Intersect(Shape::RoundedBox({300, 18}, {290, 14}, 14)), Paint::Solid({0, 0, 0, 0.25f}), 6);
    return c.ToBitmap();
}

gfx::Bitmap BarFill() {
    Canvas c(600, 64, 1);
    const Color green = Color::FromRgb(0x6BD64B);
    // Six units smaller on every side than the background bar on a canvas of the same size, so a
    // rim stays visible when one is laid exactly over the other.
    const Shape bar = Shape::RoundedBox({300, 32}, {290, 22}, 22);
    c.Fill(bar, Paint::Linear({0, 10}, Lighter(green, 0.3f), {0, 54}, Darker(green, 0.2f)));
    c.Fill(Shape::RoundedBox({300, 22}, {276, 7}, 7), Paint::Solid({1, 1, 1, 0.4f}), 3);
    return c.ToBitmap();
}

gfx::Bitmap SoftParticle() {
    Canvas c(64, 64, 1);
    // The alpha reaches 0 exactly at the circle's edge, so no outline shows.
    c.Fill(Shape::Circle({32, 32}, 30), Paint::Radial({32, 32}, 30, {1, 1, 1, 1}, {1, 1, 1, 0}));
    return c.ToBitmap();
}

gfx::Bitmap LinkLine() {
    Canvas c(64, 24, 1);
    // The half width of 32 takes up the whole canvas, so the line runs from the left edge to the
    // right one.
    c.Fill(Shape::RoundedBox({32, 12}, {32, 8}, 8), Paint::Solid(Color::White()), 3);
    return c.ToBitmap();
}

gfx::Bitmap CloudPuff() {
    Canvas c(320, 200, 1);
    // One joined shape gives the shadow and the gradient a single outline instead of separate
    // lobes. The wide box forms the base, down to y 184, where the gradient ends.
    const Shape cloud = Shape::Circle({100, 120}, 58)
                            .Union(Shape::Circle({170, 88}, 70))
                            .Union(Shape::Circle({236, 124}, 52))
                            .Union(Shape::RoundedBox({168, 150}, {124, 34}, 34));
    c.Fill(cloud.Moved({0, 8}), Paint::Solid(Color::FromRgb(0xB9C6E0, 0.6f)), 10);
    c.Fill(cloud, Paint::Linear({0, 20}, Color::White(), {0, 184}, Color::FromRgb(0xE4EBF7)), 3);
    return c.ToBitmap();
}

// A round badge of a map's level markers: a glossy medallion with a light rim.
gfx::Bitmap Marker(Color color) {
    Canvas c(160, 160, 1);
    const Shape disc = Shape::Circle({80, 78}, 70);
    c.Fill(disc.Moved({0, 6}), Paint::Solid({0, 0, 0, 0.3f}), 8);
    c.Fill(disc, Paint::Linear({0, 8}, Lighter(color, 0.3f), {0, 148}, Darker(color, 0.2f)));
    // The rim is centred on the edge, so it reaches 3 units beyond the disc, to x 7 and 153, and
    // still fits the 160 wide canvas.
    c.Fill(disc.Outline(6), Paint::Solid(Color::FromRgb(0xFFF6DC)));
    c.Fill(Shape::Ellipse({80, 44}, {44, 18}), Paint::Solid({1, 1, 1, 0.3f}), 4);
    return c.ToBitmap();
}

const std::map<std::string, Painter>& Painters() {
    // Built on the first call and kept, so the references handed out stay valid. The entries hold
    // functions, not pictures, which makes building the table cheap.
    static const std::map<std::string, Painter> painters{
        {"button/green", [] { return Button(Color::FromRgb(0x55C443)); }},
        {"button/blue", [] { return Button(Color::FromRgb(0x3D9BF0)); }},
        {"button/orange", [] { return Button(Color::FromRgb(0xFF9A2E)); }},
        {"button/grey", [] { return Button(Color::FromRgb(0xA3A8B4)); }},
        {"panel/default", Panel},
        {"ribbon/default", [] { return Ribbon(Color::FromRgb(0xE5566F)); }},
        {"ribbon/complete", [] { return Ribbon(Color::FromRgb(0xF2B628)); }},
        {"progress/background", BarBackground},
        {"progress/fill", BarFill},
        {"particle/soft", SoftParticle},
        {"line/link", LinkLine},
        {"cloud/puff", CloudPuff},
        {"marker/current", [] { return Marker(Color::FromRgb(0xFFB627)); }},
        {"marker/complete", [] { return Marker(Color::FromRgb(0x55C443)); }},
        {"marker/locked", [] { return Marker(Color::FromRgb(0x8E94A3)); }},
        {"dimmer/black", [] { return gfx::Bitmap(1, 1, 0xFF000000); }},
    };
    return painters;
}

}  // namespace

const std::vector<std::string>& UiPieceIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        // The map is sorted by key, so the ids come out in alphabetical order, whatever the order
        // of the entries above.
        for (const auto& [id, painter] : Painters()) all.push_back(id);
        return all;
    }();
    return ids;
}

std::optional<gfx::Bitmap> PaintUiPiece(const std::string& id) {
    auto found = Painters().find(id);
    // An unknown id gives an empty result and paints nothing.
    if (found == Painters().end()) return std::nullopt;
    return found->second();
}

}  // namespace engine::assets
