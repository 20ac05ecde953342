/*
 * Paints the element pictures, each from a stack of simple shapes in fixed design coordinates,
 * with y growing downwards. PaintElement checks the level through ElementColor, sets up a canvas
 * scaled to the wanted size, runs the level's painter and puts the number badge on top. Colours
 * and painters sit in two tables indexed by level - 1, which must stay in the same order. Within a
 * painter the order of calls matters, because each fill covers what lies beneath it.
 */
#include "engine/assets/element_art.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/assets/color_mix.hpp"
#include "engine/assets/glossy_shape.hpp"
#include "engine/assets/number_shape.hpp"

namespace engine::assets {

namespace {

using gfx::Color;
using gfx::Vec2;

constexpr float KDesign = 200;  // pictures are drawn on a 200-unit square
constexpr float KPi = std::numbers::pi_v<float>;
// Six units above the middle of the square, for the round motifs.
constexpr Vec2 KCenter{100, 94};

// Level n uses entry n - 1. An entry left out would still compile and give black, so extend this
// table together with KElementLevels.
constexpr std::array<uint32_t, KElementLevels> KColors{
    0xA0662E,  // 1 seed, nut brown
    0xA6D84A,  // 2 sprout, lime
    0x3FAF4F,  // 3 leaf, green
    0x17806D,  // 4 fern frond, deep teal
    0x7FE0B0,  // 5 fiddlehead, mint
    0xF27BA6,  // 6 tulip, pink
    0xE8473F,  // 7 blossom, red
    0xF59A23,  // 8 sunflower, orange
    0x9B5DE5,  // 9 violet, purple
    0xD63AAF,  // 10 lotus, magenta
    0x3EC9E6,  // 11 ice shard, cyan
    0x3A6FE0,  // 12 sapphire, blue
    0xDDE8F2,  // 13 diamond, silver white
    0xB0123B,  // 14 ruby heart, crimson
    0xFFD23F,  // 15 star crystal, gold
};

// Petals stand at equal angles around a central disc. Each starts at 0.15 of the reach, inside the
// disc's 0.3, so no gap shows at the base: with reach 86 the petals start at 12.9 and the disc
// ends at 25.8.
Shape Flower(Vec2 center, int petals, float reach, float width, float angle) {
    Shape shape = Shape::Circle(center, reach * 0.3f);
    for (int i = 0; i < petals; ++i) {
        const float a = angle + 2 * KPi * static_cast<float>(i) / static_cast<float>(petals);
        shape = shape.Union(Shape::Leaf(Polar(center, reach * 0.15f, a), Polar(center, reach, a), width));
    }
    return shape;
}

void Seed(Canvas& c, Color color) {
    // The ellipse stops at y 50; the leaf shape carries the outline on to a point at y 22.
    const Shape body = Shape::Ellipse({100, 108}, {50, 58}).Union(Shape::Leaf({100, 140}, {100, 22}, 92));
    DrawGlossyShape(c, body, color);
    c.Fill(Shape::Stroke({{100, 60}, {96, 100}, {100, 150}}, 6), Paint::Solid(Darker(color, 0.35f).WithAlpha(0.7f)));
}

void Sprout(Canvas& c, Color color) {
    DrawGlossyShape(c, Shape::Ellipse({100, 160}, {58, 16}), Color::FromRgb(0x8A5A2B), {3, 3, 0.2f});
    // The stem goes over the mound but under the leaves, which hide its upper end.
    c.Fill(Shape::Stroke({{100, 158}, {100, 110}, {104, 82}}, 10), Paint::Solid(Darker(color, 0.3f)));
    const Shape leaves = Shape::Leaf({102, 92}, {36, 48}, 50).Union(Shape::Leaf({102, 88}, {168, 34}, 56));
    DrawGlossyShape(c, leaves, color);
}

void Leaf(Canvas& c, Color color) {
    DrawGlossyShape(c, Shape::Leaf({44, 158}, {160, 28}, 100), color);
    c.Fill(Shape::Stroke({{30, 172}, {62, 138}, {150, 40}}, 6), Paint::Solid(Darker(color, 0.35f)));
    for (int i = 0; i < 3; ++i) {
        const float t = 0.3f + 0.2f * static_cast<float>(i);
        // Side veins branch off at 0.3, 0.5 and 0.7 of the midrib's upper segment, from (62, 138)
        // to (150, 40). The middle one starts at (106, 89). Moving the midrib means changing these
        // numbers too.
        const Vec2 p = Vec2{62, 138} + Vec2{88, -98} * t;
        c.Fill(Shape::Stroke({p, p + Vec2{-28, -16}}, 4), Paint::Solid(Darker(color, 0.3f).WithAlpha(0.8f)));
        c.Fill(Shape::Stroke({p, p + Vec2{16, 28}}, 4), Paint::Solid(Darker(color, 0.3f).WithAlpha(0.8f)));
    }
}

void Frond(Canvas& c, Color color) {
    Shape frond = Shape::Stroke({{100, 180}, {98, 110}, {104, 18}}, 8);
    for (int i = 0; i < 6; ++i) {
        // Leaflet pairs climb from y 150 to y 40 in steps of 22, while their reach shrinks from 64
        // to 24 and their width from 26 to 16, which tapers the frond.
        const float y = 150 - 22 * static_cast<float>(i);
        const float reach = 64 - 8 * static_cast<float>(i);
        frond = frond.Union(Shape::Leaf({100, y}, {100 - reach, y - 26}, 26 - 2 * static_cast<float>(i)))
                    .Union(Shape::Leaf({100, y}, {100 + reach, y - 26}, 26 - 2 * static_cast<float>(i)));
    }
    // Everything is joined into one shape before the glossy drawing, so the leaflets are not
    // shaded as separate pieces.
    DrawGlossyShape(c, frond.Union(Shape::Leaf({100, 40}, {104, 12}, 22)), color, {4, 6, 0.3f});
}

void Fiddlehead(Canvas& c, Color color) {
    // A young fern frond still rolled up: a stem rising into a tight spiral.
    std::vector<Vec2> curl{{86, 174}, {92, 148}, {112, 118}};
    const Vec2 center{104, 76};
    for (int i = 0; i <= 60; ++i) {
        const float t = static_cast<float>(i) / 60;
        // Over t from 0 to 1 the angle turns back by 3.3 pi, about 1.65 turns, while the radius
        // falls from 46 to 9.2. The points follow the three stem points in the same list, so stem
        // and spiral form one stroke.
        const float a = KPi * 0.62f - t * 3.3f * KPi;
        const float r = 46 * (1 - t * 0.8f);
        curl.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
    }
    // The side leaves are drawn before the stem, so it covers their bases.
    for (int i = 0; i < 3; ++i) {
        const float y = 168 - 22 * static_cast<float>(i);
        const float x = 86 + 8 * static_cast<float>(i);
        c.Fill(Shape::Leaf({x, y}, {x - 34, y - 18}, 18), Paint::Solid(Darker(color, 0.25f)));
        c.Fill(Shape::Leaf({x, y}, {x + 30, y - 24}, 16), Paint::Solid(Darker(color, 0.15f)));
    }
    // The last point is the inner end of the spiral, where the disc makes a rounded tip.
    DrawGlossyShape(c, Shape::Stroke(curl, 24).Union(Shape::Circle(curl.back(), 15)), color);
}

void Tulip(Canvas& c, Color color) {
    // Stem and leaf come first so that the cup hides the stem's top, which runs up to y 120.
    c.Fill(Shape::Stroke({{100, 185}, {100, 120}}, 9), Paint::Solid(Color::FromRgb(0x3F9A4A)));
    DrawGlossyShape(c, Shape::Leaf({100, 182}, {58, 122}, 26), Color::FromRgb(0x4CB35A), {3, 3, 0.2f});
    const Shape cup = Shape::Ellipse({100, 108}, {50, 42})
                          .Union(Shape::Leaf({62, 130}, {56, 28}, 48))
                          .Union(Shape::Leaf({138, 130}, {144, 28}, 48))
                          .Union(Shape::Leaf({100, 132}, {100, 24}, 56));
    DrawGlossyShape(c, cup, color);
}

void Blossom(Canvas& c, Color color) {
    Shape petals = Shape::Circle(KCenter, 30);
    // Neighbouring petal centres are about 52 units apart, less than two radii of 34, so the
    // petals overlap; the disc of radius 30 fills the middle.
    for (int i = 0; i < 5; ++i) petals = petals.Union(Shape::Circle(Polar(KCenter, 44, 2 * KPi * i / 5.0f), 34));
    DrawGlossyShape(c, petals, color);
    DrawGlossyShape(c, Shape::Circle(KCenter, 22), Color::FromRgb(0xFFE066), {3, 0, 0.5f});
}

void Sunflower(Canvas& c, Color color) {
    DrawGlossyShape(c, Flower(KCenter, 14, 86, 30, 0), color, {4, 6, 0.25f});
    DrawGlossyShape(c, Shape::Circle(KCenter, 36), Color::FromRgb(0x6B3E1E), {4, 0, 0.25f});
    // The seeds reach 24 units from the centre, well within the disc of 36.
    for (int i = 0; i < 8; ++i)
        c.Fill(Shape::Circle(Polar(KCenter, 20, 2 * KPi * i / 8.0f), 4), Paint::Solid(Color::FromRgb(0x4A2810)));
}

void Violet(Canvas& c, Color color) {
    Shape petals = Shape::Circle(KCenter, 20);
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * KPi * static_cast<float>(i) / 6;
        const Vec2 p = Polar(KCenter, 46, a);
        // Each petal is turned by its own angle around the flower, so all six keep the same pose
        // relative to the centre.
        petals = petals.Union(Shape::RoundedBox(p, {20, 32}, 20, a));
    }
    DrawGlossyShape(c, petals, color);
    DrawGlossyShape(c, Shape::Star(KCenter, 6, 22, 12, KPi / 6), Color::FromRgb(0xFFF4C2), {3, 0, 0.4f});
}

void Lotus(Canvas& c, Color color) {
    // The layers run from back to front and from dark to light, which gives the flower depth.
    const Color back = Darker(color, 0.2f);
    Shape outer = Shape::Leaf({100, 160}, {24, 92}, 44).Union(Shape::Leaf({100, 160}, {176, 92}, 44));
    DrawGlossyShape(c, outer, back, {4, 6, 0.2f});
    Shape middle = Shape::Leaf({100, 162}, {46, 52}, 52).Union(Shape::Leaf({100, 162}, {154, 52}, 52));
    DrawGlossyShape(c, middle, color, {4, 0, 0.3f});
    DrawGlossyShape(c, Shape::Leaf({100, 164}, {100, 20}, 62), Lighter(color, 0.15f), {4, 0, 0.35f});
}

void IceShard(Canvas& c, Color color) {
    const Shape shard = Shape::Polygon({{100, 10}, {142, 52}, {142, 142}, {100, 186}, {58, 142}, {58, 52}});
    DrawGlossyShape(c, shard, color, {5, 6, 0.25f});
    // This polygon reuses the shard's corners from x 100 rightwards, so the dark tint falls on the
    // right half alone and reads as a second facet. Keep the two lists in step.
    c.Fill(Shape::Polygon({{100, 10}, {142, 52}, {142, 142}, {100, 186}}), Paint::Solid({0, 0.1f, 0.3f, 0.18f}));
    c.Fill(Shape::Stroke({{100, 14}, {100, 182}}, 3), Paint::Solid({1, 1, 1, 0.5f}));
    DrawGlossyShape(c, Shape::Polygon({{40, 112}, {56, 94}, {70, 112}, {70, 168}, {40, 168}}), Lighter(color, 0.25f),
                    {4, 4, 0.25f});
}

void Sapphire(Canvas& c, Color color) {
    const Shape gem = Shape::Regular(KCenter, 8, 82, KPi / 8);
    DrawGlossyShape(c, gem, color, {5, 6, 0.2f});
    const Shape table = Shape::Regular(KCenter, 8, 44, KPi / 8);
    c.Fill(table, Paint::Solid(Lighter(color, 0.25f)));
    for (int i = 0; i < 8; ++i) {
        // The spokes start from the same pi / 8 turn as both octagons. They run from the inner
        // octagon's radius of 44 to 76, stopping 6 short of the outer 82.
        const float a = KPi / 8 + 2 * KPi * static_cast<float>(i) / 8;
        c.Fill(Shape::Stroke({Polar(KCenter, 44, a), Polar(KCenter, 76, a)}, 3), Paint::Solid({1, 1, 1, 0.45f}));
    }
}

void Diamond(Canvas& c, Color color) {
    const Shape gem = Shape::Polygon({{52, 44}, {148, 44}, {184, 84}, {100, 180}, {16, 84}});
    DrawGlossyShape(c, gem, color, {5, 6, 0.2f});
    const Color line = Color::FromRgb(0x7C97B8, 0.8f);
    // The three strokes share points on the line y = 84 and the bottom tip (100, 180), so the
    // facets join up. A changed outline needs the same change here.
    c.Fill(Shape::Stroke({{16, 84}, {184, 84}}, 3), Paint::Solid(line));
    c.Fill(Shape::Stroke({{52, 44}, {76, 84}, {100, 44}, {124, 84}, {148, 44}}, 3), Paint::Solid(line));
    c.Fill(Shape::Stroke({{76, 84}, {100, 180}, {124, 84}}, 3), Paint::Solid(line));
    c.Fill(Shape::Polygon({{124, 84}, {184, 84}, {100, 180}}), Paint::Solid({0.3f, 0.45f, 0.7f, 0.22f}));
}

void RubyHeart(Canvas& c, Color color) {
    // The two circles overlap, their centres being 64 apart with radii of 44. At y 96 the left one
    // reaches x 28.8, so the triangle starting at x 28 continues its side almost without a step.
    const Shape heart = Shape::Circle({68, 76}, 44)
                            .Union(Shape::Circle({132, 76}, 44))
                            .Union(Shape::Polygon({{28, 96}, {172, 96}, {100, 180}}));
    DrawGlossyShape(c, heart, color);
    c.Fill(Shape::Polygon({{100, 84}, {138, 100}, {100, 164}, {62, 100}}),
           Paint::Solid(Lighter(color, 0.2f).WithAlpha(0.7f)));
}

void StarCrystal(Canvas& c, Color color) {
    const Shape star = Shape::Star(KCenter, 5, 92, 42);
    DrawGlossyShape(c, star, color);
    // Rays 72 degrees apart end at 80, inside the star's outer radius of 92.
    for (int i = 0; i < 5; ++i)
        c.Fill(Shape::Stroke({KCenter, Polar(KCenter, 80, 2 * KPi * static_cast<float>(i) / 5)}, 3),
               Paint::Solid(Lighter(color, 0.6f).WithAlpha(0.8f)));
    c.Fill(Shape::Star({160, 30}, 4, 16, 4), Paint::Solid({1, 1, 1, 0.9f}));
}

using Painter = void (*)(Canvas&, Color);
// Must follow the order of KColors. Too few entries would compile and leave null pointers, which
// PaintElement would then call.
constexpr std::array<Painter, KElementLevels> KPainters{Seed,     Sprout,   Leaf,      Frond,     Fiddlehead,
                                                        Tulip,    Blossom,  Sunflower, Violet,    Lotus,
                                                        IceShard, Sapphire, Diamond,   RubyHeart, StarCrystal};

void DrawBadge(Canvas& c, int level, Color color) {
    const Vec2 center{160, 164};
    const Shape disc = Shape::Circle(center, 29);
    // Feather is measured in pixels while shapes are in design units, so it is multiplied by the
    // scale: 6 pixels on a 200-pixel picture, 12 on a 400-pixel one. Without that the shadow would
    // look harder at larger sizes.
    c.Fill(disc.Moved({0, 3}), Paint::Solid({0, 0, 0, 0.3f}), 6 * c.Scale());
    c.Fill(disc, Paint::Solid(Darker(color, 0.5f)));
    // Shrinking the disc by 5 leaves a coloured ring around a white face of radius 24.
    c.Fill(disc.Grown(-5), Paint::Solid(Color::White()));
    // Two-digit levels get smaller, thinner digits so that they fit the same face.
    const float height = level < 10 ? 30.0f : 24.0f;
    c.Fill(NumberShape(level, center, height, level < 10 ? 7.0f : 6.0f), Paint::Solid(Darker(color, 0.6f)));
}

}  // namespace

Color ElementColor(int level) {
    if (level < 1 || level > KElementLevels) throw std::out_of_range("ElementColor: level");
    return Color::FromRgb(KColors[static_cast<size_t>(level - 1)]);
}

gfx::Bitmap PaintElement(int level, int size) {
    // This call also checks the range: a bad level throws here, before it can index KPainters.
    const Color color = ElementColor(level);
    // A 100-pixel picture gets scale 0.5, so the painters work with the same coordinates at every
    // size.
    Canvas canvas(size, size, static_cast<float>(size) / KDesign);
    KPainters[static_cast<size_t>(level - 1)](canvas, color);
    DrawBadge(canvas, level, color);
    return canvas.ToBitmap();
}

}  // namespace engine::assets
