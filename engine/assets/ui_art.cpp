/*
 * Paints the interface's pictures from code: one table maps each id to a natural size and a
 * painter, and the public functions look ids up in it. Painters draw at fixed coordinates in
 * natural units and know nothing of the requested width or row band; PaintUiPiece hands both to
 * the Canvas. Within a painter the order of fills is the layering, back to front, so shadows come
 * before the bodies that cover them. The table is built on first use and does not change
 * afterwards.
 */
#include "engine/assets/ui_art.hpp"

#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/canvas.hpp"
#include "engine/assets/color_mix.hpp"
#include "engine/assets/word_shape.hpp"

namespace engine::assets {

namespace {

using gfx::Color;
using gfx::Vec2;
using Painter = std::function<void(Canvas&)>;

// The box takes a centre and half extents, so the body spans y 10 to 118, the same values as the
// gradient's ends: move them together. The copy shifted by 8 is hidden by the body except for a
// dark lip along the bottom, which makes the button look thick.
void Button(Canvas& c, Color color) {
    const Shape body = Shape::RoundedBox({180, 64}, {170, 54}, 40);
    c.Fill(body.Moved({0, 10}), Paint::Solid({0, 0, 0, 0.25f}), 12);
    c.Fill(body.Moved({0, 8}), Paint::Solid(Darker(color, 0.4f)));
    c.Fill(body, Paint::Linear({0, 10}, Lighter(color, 0.25f), {0, 118}, Darker(color, 0.1f)));
    c.Fill(body.Outline(4), Paint::Solid(Darker(color, 0.3f)));
    c.Fill(Shape::RoundedBox({180, 36}, {146, 16}, 16), Paint::Solid({1, 1, 1, 0.3f}), 4);
}

void Panel(Canvas& c) {
    const Shape frame = Shape::RoundedBox({300, 396}, {288, 384}, 56);
    const Color wood = Color::FromRgb(0x8A5A3B);
    c.Fill(frame.Moved({0, 8}), Paint::Solid({0, 0, 0, 0.3f}), 16);
    c.Fill(frame, Paint::Linear({0, 12}, Lighter(wood, 0.2f), {0, 780}, Darker(wood, 0.15f)));
    // Shrinking the frame leaves a 16 unit border of wood in view. The frame runs from y 12 to 780
    // and this copy from 28 to 764, which are the stops of the two gradients, so a new size or
    // inset needs new stops.
    const Shape inside = frame.Grown(-16);
    c.Fill(inside, Paint::Linear({0, 28}, Color::FromRgb(0xFFF9EC), {0, 764}, Color::FromRgb(0xF6E6C8)));
    c.Fill(inside.Outline(3), Paint::Solid(Darker(wood, 0.2f).WithAlpha(0.6f)));
}

void Ribbon(Canvas& c, Color color) {
    const Color back = Darker(color, 0.3f);
    // The tails mirror each other about x = 400: for side 1 the tail starts at 700, ends at 796
    // and is notched back to 750; for side -1 these become 100, 4 and 50. They come before the
    // band, which reaches from 60 to 740 and hides their inner 40 units.
    for (float side : {-1.0f, 1.0f}) {
        const float x = 400 + side * 300;
        const float end = 400 + side * 396;
        c.Fill(Shape::Polygon({{x, 60}, {end, 60}, {400 + side * 350, 104}, {end, 148}, {x, 148}}), Paint::Solid(back));
        // Hangs just below the band's lower edge at 146 and narrows to nothing towards the middle,
        // which reads as cloth folding back to the tail.
        c.Fill(Shape::Polygon({{400 + side * 300, 148}, {400 + side * 340, 148}, {400 + side * 340, 170}}),
               Paint::Solid(Darker(color, 0.55f)));
    }
    const Shape band = Shape::RoundedBox({400, 88}, {340, 58}, 12);
    c.Fill(band.Moved({0, 6}), Paint::Solid({0, 0, 0, 0.25f}), 10);
    c.Fill(band, Paint::Linear({0, 30}, Lighter(color, 0.25f), {0, 146}, Darker(color, 0.12f)));
    c.Fill(Shape::RoundedBox({400, 88}, {326, 46}, 8).Outline(3), Paint::Solid({1, 1, 1, 0.45f}));
}

void BarBackground(Canvas& c) {
    const Shape bar = Shape::RoundedBox({300, 32}, {296, 28}, 28);
    c.Fill(bar, Paint::Solid(Color::FromRgb(0x2E2340, 0.85f)));
    // The intersection keeps the shade inside the bar: the inset bar covers y 8 to 56 and the box
    // 4 to 32, so only 8 to 32 darkens.
    c.Fill(bar.Grown(-4).Intersect(Shape::RoundedBox({300, 18}, {290, 14}, 14)), Paint::Solid({0, 0, 0, 0.25f}), 6);
}

void BarFill(Canvas& c) {
    const Color green = Color::FromRgb(0x6BD64B);
    // Six units smaller on every side than the background's bar, in a picture of the same size, so
    // the two laid over each other leave an even dark rim.
    const Shape bar = Shape::RoundedBox({300, 32}, {290, 22}, 22);
    c.Fill(bar, Paint::Linear({0, 10}, Lighter(green, 0.3f), {0, 54}, Darker(green, 0.2f)));
    c.Fill(Shape::RoundedBox({300, 22}, {276, 7}, 7), Paint::Solid({1, 1, 1, 0.4f}), 3);
}

void SoftParticle(Canvas& c) {
    // The alpha reaches 0 exactly at the circle's radius, so the particle shows no edge.
    c.Fill(Shape::Circle({32, 32}, 30), Paint::Radial({32, 32}, 30, {1, 1, 1, 1}, {1, 1, 1, 0}));
}

// A four-pointed sparkle of the level-up bursts, white so that particles tint it.
void StarParticle(Canvas& c) {
    c.Fill(Shape::Circle({32, 32}, 14), Paint::Radial({32, 32}, 14, {1, 1, 1, 0.8f}, {1, 1, 1, 0}));
    c.Fill(Shape::Star({32, 32}, 4, 30, 7), Paint::Radial({32, 32}, 30, {1, 1, 1, 1}, {1, 1, 1, 0.5f}), 2);
}

// A praise after a long chain: the word in white over a starburst of `color`.
void Praise(Canvas& c, const char* word, Color color) {
    const Vec2 centre{350, 130};
    c.Fill(Shape::Star(centre, 14, 128, 96).Moved({0, 8}), Paint::Solid({0, 0, 0, 0.25f}), 10);
    c.Fill(Shape::Star(centre, 14, 128, 96), Paint::Radial(centre, 128, Lighter(color, 0.35f), Darker(color, 0.1f)));
    const Shape band = Shape::RoundedBox(centre, {330, 62}, 30);
    c.Fill(band, Paint::Linear({0, 68}, Lighter(color, 0.2f), {0, 192}, Darker(color, 0.25f)));
    c.Fill(band.Outline(6), Paint::Solid(Darker(color, 0.45f)));
    // A height of 76 around y 130 spans 92 to 168, the stops of the letters' gradient. The longest
    // praise, AWESOME!, measures 6.56 heights, about 499 units, and fits the 660 wide band; a
    // longer word would not be shrunk.
    const Shape letters = WordShape(word, centre, 76, 20);
    c.Fill(letters.Grown(7).Moved({0, 5}), Paint::Solid(Darker(color, 0.55f)));
    c.Fill(letters, Paint::Linear({0, 92}, Color::White(), {0, 168}, Color::FromRgb(0xFFF1C4)));
}

// The tutorials' mascot: a round little bird looking to the left.
void Mascot(Canvas& c) {
    const Color feathers = Color::FromRgb(0x4FB6E8);
    c.Fill(Shape::Ellipse({200, 372}, {120, 18}), Paint::Solid({0, 0, 0, 0.2f}), 12);
    // Legs and tuft go in before the body so that it hides their roots: the legs start at y 330,
    // while the body's edge there is at about 335.
    for (float x : {165.0f, 235.0f})
        c.Fill(Shape::Stroke({{x, 330}, {x, 362}, {x - 18, 372}}, 10), Paint::Solid(Color::FromRgb(0xF29A2E)));
    c.Fill(Shape::Leaf({215, 70}, {250, 20}, 36).Union(Shape::Leaf({195, 72}, {190, 14}, 30)),
           Paint::Solid(Darker(feathers, 0.15f)));
    const Shape body = Shape::Circle({200, 200}, 140);
    c.Fill(body, Paint::Linear({0, 60}, Lighter(feathers, 0.25f), {0, 340}, Darker(feathers, 0.2f)));
    c.Fill(Shape::Ellipse({175, 250}, {88, 78}), Paint::Solid(Color::FromRgb(0xFFF4DA)));
    c.Fill(Shape::Leaf({300, 190}, {350, 285}, 70), Paint::Solid(Darker(feathers, 0.25f)), 3);
    // Drawn after the belly and the wing to run unbroken over both, but before the beak, which
    // crosses it and sticks out to x 40.
    c.Fill(body.Outline(6), Paint::Solid(Darker(feathers, 0.45f)));
    c.Fill(Shape::Circle({140, 160}, 36), Paint::Solid(Color::White()));
    // The pupil sits 8 units left of the white's centre, which turns the gaze to the left.
    c.Fill(Shape::Circle({132, 164}, 20), Paint::Solid(Color::FromRgb(0x2A2238)));
    c.Fill(Shape::Circle({126, 156}, 7), Paint::Solid(Color::White()));
    c.Fill(Shape::Polygon({{92, 196}, {40, 214}, {94, 232}}), Paint::Solid(Color::FromRgb(0xF7A531)), 2);
    c.Fill(Shape::Ellipse({120, 224}, {20, 12}), Paint::Solid(Color::FromRgb(0xFF8A8A, 0.55f)), 6);
}

// The pointing finger of the connect tutorial, its tip at the top.
void Finger(Canvas& c) {
    const Color skin = Color::FromRgb(0xFFD9B8);
    // One union, so that the shadow, gradient and outline follow a single silhouette; outlining
    // the parts separately would draw lines across the hand.
    const Shape hand = Shape::RoundedBox({100, 60}, {22, 52}, 22)
                           .Union(Shape::RoundedBox({110, 170}, {62, 62}, 34))
                           .Union(Shape::RoundedBox({150, 132}, {18, 30}, 16))
                           .Union(Shape::RoundedBox({60, 150}, {20, 34}, 18, -20));
    c.Fill(hand.Moved({6, 8}), Paint::Solid({0, 0, 0, 0.25f}), 10);
    c.Fill(hand, Paint::Linear({0, 0}, Lighter(skin, 0.2f), {0, 240}, Darker(skin, 0.12f)));
    c.Fill(hand.Outline(5), Paint::Solid(Darker(skin, 0.5f)));
    c.Fill(Shape::RoundedBox({100, 24}, {12, 10}, 8), Paint::Solid({1, 1, 1, 0.6f}), 2);
}

// The mascot's speech bubble, its tail at the lower right towards the mascot.
void SpeechBubble(Canvas& c) {
    // The tail's two base corners lie inside the box, whose lower edge is at 250, and only the tip
    // at 560, 290 leaves it, so the union's outline has no line across the root.
    const Shape bubble = Shape::RoundedBox({300, 130}, {290, 120}, 60)
                             .Union(Shape::Polygon({{470, 220}, {560, 290}, {520, 210}}));
    c.Fill(bubble.Moved({0, 6}), Paint::Solid({0, 0, 0, 0.2f}), 10);
    c.Fill(bubble, Paint::Solid(Color::White()));
    c.Fill(bubble.Outline(5), Paint::Solid(Color::FromRgb(0x4A3B2A, 0.8f)));
}

void LinkLine(Canvas& c) { c.Fill(Shape::RoundedBox({32, 12}, {32, 8}, 8), Paint::Solid(Color::White()), 3); }

void CloudPuff(Canvas& c) {
    // The box's lower edge at 184 lies below the three circles (178, 158 and 176), which gives the
    // cloud its flat base and the gradient its lower stop.
    const Shape cloud = Shape::Circle({100, 120}, 58)
                            .Union(Shape::Circle({170, 88}, 70))
                            .Union(Shape::Circle({236, 124}, 52))
                            .Union(Shape::RoundedBox({168, 150}, {124, 34}, 34));
    c.Fill(cloud.Moved({0, 8}), Paint::Solid(Color::FromRgb(0xB9C6E0, 0.6f)), 10);
    c.Fill(cloud, Paint::Linear({0, 20}, Color::White(), {0, 184}, Color::FromRgb(0xE4EBF7)), 3);
}

// A round badge of a map's level markers: a glossy medallion with a light rim.
void Marker(Canvas& c, Color color) {
    const Shape disc = Shape::Circle({80, 78}, 70);
    c.Fill(disc.Moved({0, 6}), Paint::Solid({0, 0, 0, 0.3f}), 8);
    c.Fill(disc, Paint::Linear({0, 8}, Lighter(color, 0.3f), {0, 148}, Darker(color, 0.2f)));
    c.Fill(disc.Outline(6), Paint::Solid(Color::FromRgb(0xFFF6DC)));
    c.Fill(Shape::Ellipse({80, 44}, {44, 18}), Paint::Solid({1, 1, 1, 0.3f}), 4);
}

// The board's tray: a dark, translucent rounded square with every other cell lit.
constexpr float KBoardDesign = 1000;
constexpr int KBoardCells = 5;

// Shared by the tray and its rim, so that the two pictures line up when laid over each other.
Shape Tray() {
    return Shape::RoundedBox({KBoardDesign / 2, KBoardDesign / 2}, {KBoardDesign / 2 - 6, KBoardDesign / 2 - 6}, 70);
}

void BoardTray(Canvas& c) {
    c.Fill(Tray(),
           Paint::Linear({0, 0}, Color::FromRgb(0x3B2E5A, 0.72f), {0, KBoardDesign}, Color::FromRgb(0x24193D, 0.8f)));
    const float cell = KBoardDesign / KBoardCells;
    for (int x = 0; x < KBoardCells; ++x) {
        for (int y = 0; y < KBoardCells; ++y) {
            // Even sums are lit, corners included: 13 of the 25 cells. Cell 0, 0 has its centre at
            // 100, 100 and its square runs from 10 to 190.
            if ((x + y) % 2 != 0) continue;
            const Vec2 centre{cell * (static_cast<float>(x) + 0.5f), cell * (static_cast<float>(y) + 0.5f)};
            c.Fill(Shape::RoundedBox(centre, {cell / 2 - 10, cell / 2 - 10}, 28), Paint::Solid({1, 1, 1, 0.06f}));
        }
    }
}

// The tray's light rim, drawn over the elements.
void BoardOutline(Canvas& c) {
    c.Fill(Tray().Outline(12), Paint::Solid(Color::FromRgb(0xFFE7A8, 0.9f)), 3);
    c.Fill(Tray().Grown(-14).Outline(3), Paint::Solid({1, 1, 1, 0.25f}));
}

// The painter's coordinates are laid out for `natural`, so changing the size alone crops the piece
// or leaves it off centre.
struct Piece {
    PictureSize natural;
    Painter paint;
};

const std::map<std::string, Piece>& Pieces() {
    // Colours are captured by value because the painters outlive this call.
    auto button = [](uint32_t rgb) { return Piece{{360, 140}, [rgb](Canvas& c) { Button(c, Color::FromRgb(rgb)); }}; };
    auto ribbon = [](uint32_t rgb) { return Piece{{800, 180}, [rgb](Canvas& c) { Ribbon(c, Color::FromRgb(rgb)); }}; };
    auto marker = [](uint32_t rgb) { return Piece{{160, 160}, [rgb](Canvas& c) { Marker(c, Color::FromRgb(rgb)); }}; };
    // Only the pointer to the word is kept, for as long as the table lives: pass string literals,
    // not a temporary string's buffer.
    auto praise = [](const char* word, uint32_t rgb) {
        return Piece{{700, 260}, [word, rgb](Canvas& c) { Praise(c, word, Color::FromRgb(rgb)); }};
    };
    // Ids must be unique: a map keeps one entry per key and drops a repeated one without an error.
    static const std::map<std::string, Piece> pieces{
        {"button/green", button(0x55C443)},
        {"button/blue", button(0x3D9BF0)},
        {"button/orange", button(0xFF9A2E)},
        {"button/grey", button(0xA3A8B4)},
        {"panel/default", {{600, 800}, Panel}},
        {"ribbon/default", ribbon(0xE5566F)},
        {"ribbon/complete", ribbon(0xF2B628)},
        {"progress/background", {{600, 64}, BarBackground}},
        {"progress/fill", {{600, 64}, BarFill}},
        {"particle/soft", {{64, 64}, SoftParticle}},
        {"particle/star", {{64, 64}, StarParticle}},
        {"line/link", {{64, 24}, LinkLine}},
        {"praise/nice", praise("NICE!", 0x55C443)},
        {"praise/great", praise("GREAT!", 0x3D9BF0)},
        {"praise/super", praise("SUPER!", 0xB45CE0)},
        {"praise/awesome", praise("AWESOME!", 0xFF9A2E)},
        {"mascot/bird", {{400, 400}, Mascot}},
        {"tutorial/finger", {{200, 250}, Finger}},
        {"bubble/speech", {{600, 300}, SpeechBubble}},
        {"cloud/puff", {{320, 200}, CloudPuff}},
        {"marker/current", marker(0xFFB627)},
        {"marker/complete", marker(0x55C443)},
        {"marker/locked", marker(0x8E94A3)},
        {"board/tray", {{1000, 1000}, BoardTray}},
        {"board/outline", {{1000, 1000}, BoardOutline}},
        {"dimmer/black", {{1, 1}, [](Canvas& c) { c.FillAll(Paint::Solid(Color::Black())); }}},
    };
    return pieces;
}

}  // namespace

const std::vector<std::string>& UiPieceIds() {
    // Copied from the map, so the ids come sorted by name, "board/outline" first, and not in the
    // order the table lists them.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const auto& [id, piece] : Pieces()) all.push_back(id);
        return all;
    }();
    return ids;
}

std::optional<PictureSize> UiPieceSize(const std::string& id) {
    auto found = Pieces().find(id);
    if (found == Pieces().end()) return std::nullopt;
    return found->second.natural;
}

std::optional<gfx::Bitmap> PaintUiPiece(const std::string& id, int width, RowBand band) {
    auto found = Pieces().find(id);
    if (found == Pieces().end()) return std::nullopt;
    const auto [naturalWidth, naturalHeight] = found->second.natural;
    // One factor serves both axes and keeps the proportions: a 360 by 140 button at width 180 gets
    // 0.5 and becomes 180 by 70. A zero or negative width gives the natural size. Heights round to
    // the nearest pixel, so an 800 by 180 ribbon at width 100 turns 22.5 into 23.
    const float scale = width > 0 ? static_cast<float>(width) / static_cast<float>(naturalWidth) : 1;
    Canvas canvas(static_cast<int>(std::lround(static_cast<float>(naturalWidth) * scale)),
                  static_cast<int>(std::lround(static_cast<float>(naturalHeight) * scale)), scale, band);
    found->second.paint(canvas);
    return canvas.ToBitmap();
}

}  // namespace engine::assets
