/*
 * Paints icons by name: PaintIcon looks the name up in the Painters table, makes a canvas scaled
 * from the 128-unit design square to the wanted pixels, and lets the function found there draw on
 * it. The painters keep no state and share only the constants and the two helpers ArcPoints and
 * ArrowHead. They paint from back to front, so the order of calls inside one is part of the
 * picture: later shapes hide the ends and joints of earlier ones. IconNames reads the same table,
 * so the list and the lookup cannot drift apart.
 */
#include "engine/assets/icon_art.hpp"

#include <cmath>
#include <map>
#include <numbers>

#include "engine/assets/color_mix.hpp"
#include "engine/assets/glossy_shape.hpp"

namespace engine::assets {

namespace {

using gfx::Color;
using gfx::Vec2;

constexpr float KDesign = 128;  // icons are drawn on a 128-unit square
constexpr float KPi = std::numbers::pi_v<float>;
// Two units above the middle of the square: a disc of radius 52 spans y 10 to 114 and leaves 14
// units below it against 10 above.
constexpr Vec2 KCenter{64, 62};
// Rim, shadow offset and gloss, in that order. Details laid on top of a body pass their own
// thinner rim instead, such as {3, 0, 0.3f}.
const GlossyStyle KIconStyle{4, 4, 0.35f};

const Color KGold = Color::FromRgb(0xFFC83D);
const Color KWhite = Color::FromRgb(0xFFFFFF);

// Samples an arc at 25 points, both ends included, for Shape::Stroke to join. Angles are in
// radians; the callers count them clockwise from straight up, so -KPi / 2 to KPi / 2 is the upper
// half circle from left to right.
std::vector<Vec2> ArcPoints(Vec2 center, float radius, float from, float to) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 24; ++i)
        points.push_back(Polar(center, radius, from + (to - from) * static_cast<float>(i) / 24));
    return points;
}

// An arrow head at `tip` pointing along `angle`.
Shape ArrowHead(Vec2 tip, float angle, float size) {
    // The two back corners lie `size` away from the tip, 0.55 radians to either side of straight
    // back. A size of 24 therefore gives a head about 20.5 units long and 25 wide, and a shaft has
    // to end less than that behind the tip to join it.
    return Shape::Polygon({tip, Polar(tip, size, angle + KPi - 0.55f), Polar(tip, size, angle + KPi + 0.55f)});
}

void Coin(Canvas& c) {
    DrawGlossyShape(c, Shape::Circle(KCenter, 52), KGold, KIconStyle);
    c.Fill(Shape::Circle(KCenter, 40).Outline(4), Paint::Solid(Darker(KGold, 0.25f)));
    DrawGlossyShape(c, Shape::Star(KCenter, 5, 26, 12), Lighter(KGold, 0.3f), {3, 0, 0.3f});
}

void Spin(Canvas& c) {
    const Color color = Color::FromRgb(0xB86BFF);
    DrawGlossyShape(c, Shape::Circle(KCenter, 52), color, KIconStyle);
    // The second arc and head are the first pair turned by half a circle: 3.44 is 0.3 + pi and
    // 6.04 is 2.9 + pi. A tip sits 0.3 radians past the end of its arc, 9 units at radius 30, so
    // the head covers that end; adding KPi / 2 turns it along the circle instead of outwards.
    const Shape arrows = Shape::Stroke(ArcPoints(KCenter, 30, 0.3f, 2.6f), 11)
                             .Union(Shape::Stroke(ArcPoints(KCenter, 30, 3.44f, 5.74f), 11))
                             .Union(ArrowHead(Polar(KCenter, 30, 2.9f), 2.9f + KPi / 2, 22))
                             .Union(ArrowHead(Polar(KCenter, 30, 6.04f), 6.04f + KPi / 2, 22));
    c.Fill(arrows, Paint::Solid(KWhite));
}

void Organize(Canvas& c) {
    const Color color = Color::FromRgb(0x4FB3FF);
    // RoundedBox takes half sizes: {52, 52} around KCenter spans x 12 to 116 and y 10 to 114.
    DrawGlossyShape(c, Shape::RoundedBox(KCenter, {52, 52}, 18), color, KIconStyle);
    const Color tiles[4] = {Color::FromRgb(0xFF7A7A), Color::FromRgb(0xFFD25A), Color::FromRgb(0x7CE07C),
                            Color::FromRgb(0xC58CFF)};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row, so tile 3 lands at (84, 82).
        // The four centres average to KCenter, and half sizes of 15 leave a gap of 10 units
        // between tiles.
        const Vec2 p{44 + 40 * static_cast<float>(i % 2), 42 + 40 * static_cast<float>(i / 2)};
        DrawGlossyShape(c, Shape::RoundedBox(p, {15, 15}, 6), tiles[i], {3, 2, 0.3f});
    }
}

void Evolve(Canvas& c) {
    const Color color = Color::FromRgb(0x45D08A);
    DrawGlossyShape(c, Shape::Circle(KCenter, 52), color, KIconStyle);
    const Shape arrow = Shape::Polygon({{64, 22}, {96, 58}, {76, 58}, {76, 98}, {52, 98}, {52, 58}, {32, 58}});
    DrawGlossyShape(c, arrow, KWhite, {3, 0, 0});
    c.Fill(Shape::Star({98, 28}, 4, 14, 4), Paint::Solid(Color::FromRgb(0xFFF3A0)));
}

void Swap(Canvas& c) {
    const Color color = Color::FromRgb(0xFF9B42);
    DrawGlossyShape(c, Shape::Circle(KCenter, 52), color, KIconStyle);
    // The shaft stops 16 units behind the tip, inside the 20.5-unit head, so no gap shows. The
    // bottom arrow is the same one turned around, with its tip at the left.
    const Shape top = Shape::Stroke({{34, 48}, {84, 48}}, 11).Union(ArrowHead({100, 48}, KPi / 2, 24));
    const Shape bottom = Shape::Stroke({{44, 78}, {94, 78}}, 11).Union(ArrowHead({28, 78}, -KPi / 2, 24));
    c.Fill(top.Union(bottom), Paint::Solid(KWhite));
}

void Combine(Canvas& c) {
    const Color color = Color::FromRgb(0x5A6CFF);
    DrawGlossyShape(c, Shape::Circle(KCenter, 52), color, KIconStyle);
    const Shape bolt = Shape::Polygon({{72, 14}, {38, 70}, {60, 70}, {50, 112}, {90, 52}, {68, 52}});
    DrawGlossyShape(c, bolt, Color::FromRgb(0xFFE45C), {3, 0, 0.3f});
}

void Chest(Canvas& c) {
    const Color wood = Color::FromRgb(0xB8692E);
    DrawGlossyShape(c, Shape::RoundedBox({64, 80}, {52, 30}, 8), wood, KIconStyle);
    // The lid is a box with strongly rounded corners, joined with a nearly square one over y 48 to
    // 64 that fills in the lower corners, so only the top looks domed. It is drawn after the body
    // and hides the body's upper edge at y 50.
    DrawGlossyShape(c, Shape::RoundedBox({64, 44}, {52, 20}, 18).Union(Shape::RoundedBox({64, 56}, {52, 8}, 2)),
                    Lighter(wood, 0.1f), KIconStyle);
    // The band covers the seam at y 64, where the lid ends, and sticks out 2 units on either side
    // of the chest.
    c.Fill(Shape::RoundedBox({64, 64}, {54, 5}, 2), Paint::Solid(KGold));
    DrawGlossyShape(c, Shape::RoundedBox({64, 68}, {11, 14}, 4), KGold, {3, 2, 0.3f});
    c.Fill(Shape::Circle({64, 66}, 3.5f), Paint::Solid(Darker(KGold, 0.6f)));
}

void Album(Canvas& c) {
    const Color cover = Color::FromRgb(0xE0527A);
    DrawGlossyShape(c, Shape::RoundedBox(KCenter, {44, 52}, 8), cover, KIconStyle);
    c.Fill(Shape::RoundedBox({26, 62}, {6, 52}, 3), Paint::Solid(Darker(cover, 0.3f)));
    DrawGlossyShape(c, Shape::RoundedBox({68, 54}, {24, 20}, 4), KWhite, {3, 0, 0});
    // Hills and sun must stay inside the white photo, which spans x 44 to 92 and y 34 to 74;
    // nothing clips them to it.
    c.Fill(Shape::Polygon({{48, 70}, {62, 50}, {72, 62}, {78, 56}, {88, 70}}), Paint::Solid(Color::FromRgb(0x6CC46C)));
    c.Fill(Shape::Circle({80, 44}, 5), Paint::Solid(KGold));
}

void Settings(Canvas& c) {
    const Color steel = Color::FromRgb(0x8FA3B8);
    Shape gear = Shape::Circle(KCenter, 38);
    for (int i = 0; i < 8; ++i) {
        // Teeth stand 45 degrees apart, and passing `a` to the box turns each one to face
        // outwards. Centred at radius 42 with a half length of 12, a tooth reaches from 30 to 54,
        // so it is rooted 8 units deep in the disc of radius 38.
        const float a = 2 * KPi * static_cast<float>(i) / 8;
        gear = gear.Union(Shape::RoundedBox(Polar(KCenter, 42, a), {9, 12}, 3, a));
    }
    DrawGlossyShape(c, gear.Subtract(Shape::Circle(KCenter, 16)), steel, KIconStyle);
}

void Shop(Canvas& c) {
    const Color bag = Color::FromRgb(0x34B6A6);
    // The handle comes first so that the bag, whose top edge is grown to y 44, covers its two open
    // ends.
    c.Fill(Shape::Stroke(ArcPoints({64, 44}, 20, -KPi / 2, KPi / 2), 8), Paint::Solid(Darker(bag, 0.4f)));
    DrawGlossyShape(c, Shape::Polygon({{22, 46}, {106, 46}, {112, 112}, {16, 112}}).Grown(2), bag, KIconStyle);
    DrawGlossyShape(c, Shape::Star({64, 80}, 5, 20, 9), KGold, {3, 0, 0.3f});
}

void Quests(Canvas& c) {
    const Color paper = Color::FromRgb(0xFFF1CF);
    DrawGlossyShape(c, Shape::RoundedBox(KCenter, {42, 52}, 8), paper, KIconStyle);
    DrawGlossyShape(c, Shape::RoundedBox({64, 14}, {20, 8}, 4), Color::FromRgb(0xB8692E), {3, 0, 0.3f});
    for (int i = 0; i < 3; ++i) {
        // Rows at y 40, 64 and 88. The tick dips 6 units below its row and rises 6 above it, so it
        // stays centred on the line beside it.
        const float y = 40 + 24 * static_cast<float>(i);
        c.Fill(Shape::Stroke({{36, y}, {42, y + 6}, {52, y - 6}}, 5), Paint::Solid(Color::FromRgb(0x3FAF4F)));
        c.Fill(Shape::Stroke({{62, y}, {92, y}}, 5), Paint::Solid(Darker(paper, 0.45f)));
    }
}

void Lock(Canvas& c) {
    const Color metal = Color::FromRgb(0xF2B33D);
    // The arc ends at (40, 50) and (88, 50), exactly where the two straight legs begin. The legs
    // run on to y 62, behind the lock body that starts at y 54 and is drawn over them.
    c.Fill(Shape::Stroke(ArcPoints({64, 50}, 24, -KPi / 2, KPi / 2), 11)
               .Union(Shape::Stroke({{40, 50}, {40, 62}}, 11))
               .Union(Shape::Stroke({{88, 50}, {88, 62}}, 11)),
           Paint::Solid(Color::FromRgb(0x9AA6B2)));
    DrawGlossyShape(c, Shape::RoundedBox({64, 84}, {40, 30}, 9), metal, KIconStyle);
    c.Fill(Shape::Circle({64, 80}, 8).Union(Shape::RoundedBox({64, 92}, {3.5f, 9}, 3)),
           Paint::Solid(Darker(metal, 0.6f)));
}

void Map(Canvas& c) {
    const Color land = Color::FromRgb(0x9ED47A);
    const Shape map =
        Shape::Polygon({{14, 30}, {48, 20}, {80, 30}, {114, 20}, {114, 100}, {80, 110}, {48, 100}, {14, 110}});
    DrawGlossyShape(c, map, land, KIconStyle);
    // The middle panel reuses four corners of the outline, so its shading meets the folds exactly.
    // If the outline's points at x 48 or 80 move, these must move with them.
    c.Fill(Shape::Polygon({{48, 20}, {80, 30}, {80, 110}, {48, 100}}), Paint::Solid({0, 0, 0, 0.12f}));
    c.Fill(Shape::Stroke({{26, 92}, {44, 72}, {66, 80}, {86, 54}}, 4), Paint::Solid(Color::FromRgb(0xFFFFFF, 0.9f)));
    // The triangle starts at y 46, inside the circle, and runs down to the tip at (88, 68); the
    // union turns both into one drop with a single rim.
    const Shape pin = Shape::Circle({88, 40}, 14).Union(Shape::Polygon({{76, 46}, {100, 46}, {88, 68}}));
    DrawGlossyShape(c, pin.Subtract(Shape::Circle({88, 40}, 5)), Color::FromRgb(0xF0504A), {3, 3, 0.3f});
}

void Play(Canvas& c) {
    const Color color = Color::FromRgb(0x45C35A);
    DrawGlossyShape(c, Shape::Circle(KCenter, 52), color, KIconStyle);
    // The corners average to (64, 62), which is KCenter, so the triangle looks balanced on the
    // disc although it reaches further right than left.
    DrawGlossyShape(c, Shape::Polygon({{50, 36}, {92, 62}, {50, 88}}).Grown(4), KWhite, {3, 0, 0});
}

void Close(Canvas& c) {
    const Color color = Color::FromRgb(0xF0504A);
    DrawGlossyShape(c, Shape::Circle(KCenter, 50), color, KIconStyle);
    c.Fill(Shape::Stroke({{44, 42}, {84, 82}}, 14).Union(Shape::Stroke({{84, 42}, {44, 82}}, 14)),
           Paint::Solid(KWhite));
}

void Slots(Canvas& c) {
    const Color body = Color::FromRgb(0xE8455A);
    // Lever and knob are painted before the cabinet, whose right edge at x 106 covers the inner
    // side of the lever's foot.
    c.Fill(Shape::Stroke({{108, 70}, {112, 34}}, 6), Paint::Solid(Color::FromRgb(0x9AA6B2)));
    DrawGlossyShape(c, Shape::Circle({112, 30}, 9), KGold, {3, 2, 0.3f});
    DrawGlossyShape(c, Shape::RoundedBox({60, 66}, {46, 48}, 12), body, KIconStyle);
    c.Fill(Shape::RoundedBox({60, 60}, {36, 22}, 6), Paint::Solid(KWhite));
    const Color symbols[3] = {KGold, Color::FromRgb(0xB86BFF), KGold};
    for (int i = 0; i < 3; ++i)
        DrawGlossyShape(c, Shape::Circle({36 + 24 * static_cast<float>(i), 60}, 8), symbols[i], {2, 0, 0.3f});
    c.Fill(Shape::RoundedBox({60, 100}, {30, 5}, 2), Paint::Solid(Darker(body, 0.35f)));
}

void Star(Canvas& c) { DrawGlossyShape(c, Shape::Star({64, 66}, 5, 56, 26).Grown(3), KGold, KIconStyle); }

void Check(Canvas& c) {
    const Color color = Color::FromRgb(0x45C35A);
    DrawGlossyShape(c, Shape::Circle(KCenter, 50), color, KIconStyle);
    c.Fill(Shape::Stroke({{38, 64}, {56, 82}, {90, 44}}, 14), Paint::Solid(KWhite));
}

void Butterfly(Canvas& c) {
    const Color wing = Color::FromRgb(0xFF9ED2);
    const Color spot = Color::FromRgb(0xFFF3A0);
    // Offsets from x 64 are multiplied by `side`, which mirrors the wings. The upper ones end 2
    // units short of the middle line and the lower ones 4; the body drawn afterwards is 12 wide
    // and closes that gap.
    for (const float side : {-1.0f, 1.0f}) {
        const Shape upper = Shape::Ellipse({64 + side * 30, 44}, {28, 26});
        const Shape lower = Shape::Ellipse({64 + side * 24, 84}, {20, 22});
        DrawGlossyShape(c, upper.Union(lower), wing, KIconStyle);
        c.Fill(Shape::Circle({64 + side * 36, 40}, 8), Paint::Solid(spot));
        c.Fill(Shape::Circle({64 + side * 26, 88}, 6), Paint::Solid(Lighter(wing, 0.4f)));
    }
    const Color body = Color::FromRgb(0x5B3A6E);
    DrawGlossyShape(c, Shape::RoundedBox({64, 66}, {6, 34}, 6), body, {3, 2, 0.3f});
    c.Fill(Shape::Stroke({{60, 34}, {50, 14}}, 3).Union(Shape::Stroke({{68, 34}, {78, 14}}, 3)), Paint::Solid(body));
    c.Fill(Shape::Circle({50, 14}, 4).Union(Shape::Circle({78, 14}, 4)), Paint::Solid(body));
}

void Seed(Canvas& c) {
    const Color glow = Color::FromRgb(0xFFF3A0);
    // The gradient reaches zero alpha at the circle's own radius, so the glow ends without a
    // visible edge. Both stops have the same colour, so only the opacity changes on the way out.
    c.Fill(Shape::Circle(KCenter, 56), Paint::Radial(KCenter, 56, glow.WithAlpha(0.7f), glow.WithAlpha(0)), 12);
    const Color husk = Color::FromRgb(0xC8894A);
    DrawGlossyShape(c, Shape::Ellipse(KCenter, {24, 32}), husk, KIconStyle);
    c.Fill(Shape::Stroke({{64, 38}, {60, 62}, {64, 86}}, 4), Paint::Solid(Darker(husk, 0.35f)));
    // The leaf's base at y 34 lies just inside the husk, whose top is at y 30, so the leaf seems
    // to grow out of it.
    DrawGlossyShape(c, Shape::Leaf({64, 34}, {86, 12}, 14), Color::FromRgb(0x6CC46C), {3, 0, 0.3f});
}

void Lightning(Canvas& c) {
    const Color glow = Color::FromRgb(0xBFD8FF);
    c.Fill(Shape::Circle(KCenter, 60), Paint::Radial(KCenter, 60, glow.WithAlpha(0.8f), glow.WithAlpha(0)), 16);
    const Shape bolt = Shape::Polygon({{76, 4}, {34, 70}, {60, 70}, {46, 124}, {96, 50}, {70, 50}});
    // A white copy of the bolt, 5 units larger all round, goes underneath as a halo; drawn after
    // the bolt it would cover it.
    c.Fill(bolt.Grown(5), Paint::Solid(KWhite.WithAlpha(0.9f)), 6);
    DrawGlossyShape(c, bolt, Color::FromRgb(0xFFE45C), {3, 0, 0.4f});
}

// A wide crest of water, meant to be stretched across the screen.
void Wave(Canvas& c) {
    const Color water = Color::FromRgb(0x7FD3FF);
    std::vector<Vec2> crest;
    for (int i = 0; i <= 32; ++i) {
        // Two full waves over the width. The height is 44 at both x 0 and x 128, so the two ends
        // are level. As y points down, x 16 gives 54, a trough, and x 48 gives 34, a peak.
        const float x = 128.0f * static_cast<float>(i) / 32;
        crest.push_back({x, 44 + 10 * std::sin(x / 128 * 4 * KPi)});
    }
    // A copy, because the open crest is still needed for the foam line; only this one is closed
    // through the two bottom corners.
    std::vector<Vec2> body = crest;
    body.push_back({128, 128});
    body.push_back({0, 128});
    c.Fill(Shape::Polygon(body), Paint::Linear({0, 40}, water.WithAlpha(0.85f), {0, 128}, water.WithAlpha(0)));
    c.Fill(Shape::Stroke(crest, 7), Paint::Solid(KWhite.WithAlpha(0.9f)), 3);
}

using Painter = void (*)(Canvas&);
// An icon is added by writing its painter and entering it here. Keys must be unique, since the map
// would silently keep just one of two equal names.
const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters{
        {"coin", Coin},       {"spin", Spin},   {"organize", Organize}, {"evolve", Evolve},     {"swap", Swap},
        {"combine", Combine}, {"chest", Chest}, {"album", Album},       {"settings", Settings}, {"shop", Shop},
        {"quests", Quests},   {"lock", Lock},   {"map", Map},           {"play", Play},         {"close", Close},
        {"star", Star},       {"check", Check}, {"slots", Slots}, {"butterfly", Butterfly}, {"seed", Seed},
        {"lightning", Lightning}, {"wave", Wave}};
    return painters;
}

}  // namespace

// The order is the map's, alphabetical from "album" to "wave", not that of the table's text. The
// list is built on the first call, and the reference stays valid afterwards.
const std::vector<std::string>& IconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, painter] : Painters()) all.push_back(name);
        return all;
    }();
    return names;
}

std::optional<gfx::Bitmap> PaintIcon(const std::string& name, int size) {
    auto found = Painters().find(name);
    if (found == Painters().end()) return std::nullopt;
    // The scale lets painters work in design units: at size 64 it is 0.5, so a radius of 52
    // becomes 26 pixels.
    Canvas canvas(size, size, static_cast<float>(size) / KDesign);
    found->second(canvas);
    return canvas.ToBitmap();
}

}  // namespace engine::assets
