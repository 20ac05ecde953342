#include "engine/assets/ui_art.hpp"

#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/canvas.hpp"
#include "engine/assets/color_mix.hpp"

namespace engine::assets {

namespace {

using gfx::Color;
using gfx::Vec2;
using Painter = std::function<void(Canvas&)>;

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
    const Shape inside = frame.Grown(-16);
    c.Fill(inside, Paint::Linear({0, 28}, Color::FromRgb(0xFFF9EC), {0, 764}, Color::FromRgb(0xF6E6C8)));
    c.Fill(inside.Outline(3), Paint::Solid(Darker(wood, 0.2f).WithAlpha(0.6f)));
}

void Ribbon(Canvas& c, Color color) {
    const Color back = Darker(color, 0.3f);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 400 + side * 300;
        const float end = 400 + side * 396;
        c.Fill(Shape::Polygon({{x, 60}, {end, 60}, {400 + side * 350, 104}, {end, 148}, {x, 148}}), Paint::Solid(back));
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
    c.Fill(bar.Grown(-4).Intersect(Shape::RoundedBox({300, 18}, {290, 14}, 14)), Paint::Solid({0, 0, 0, 0.25f}), 6);
}

void BarFill(Canvas& c) {
    const Color green = Color::FromRgb(0x6BD64B);
    const Shape bar = Shape::RoundedBox({300, 32}, {290, 22}, 22);
    c.Fill(bar, Paint::Linear({0, 10}, Lighter(green, 0.3f), {0, 54}, Darker(green, 0.2f)));
    c.Fill(Shape::RoundedBox({300, 22}, {276, 7}, 7), Paint::Solid({1, 1, 1, 0.4f}), 3);
}

void SoftParticle(Canvas& c) {
    c.Fill(Shape::Circle({32, 32}, 30), Paint::Radial({32, 32}, 30, {1, 1, 1, 1}, {1, 1, 1, 0}));
}

// A four-pointed sparkle of the level-up bursts, white so that particles tint it.
void StarParticle(Canvas& c) {
    c.Fill(Shape::Circle({32, 32}, 14), Paint::Radial({32, 32}, 14, {1, 1, 1, 0.8f}, {1, 1, 1, 0}));
    c.Fill(Shape::Star({32, 32}, 4, 30, 7), Paint::Radial({32, 32}, 30, {1, 1, 1, 1}, {1, 1, 1, 0.5f}), 2);
}

void LinkLine(Canvas& c) { c.Fill(Shape::RoundedBox({32, 12}, {32, 8}, 8), Paint::Solid(Color::White()), 3); }

void CloudPuff(Canvas& c) {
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

Shape Tray() {
    return Shape::RoundedBox({KBoardDesign / 2, KBoardDesign / 2}, {KBoardDesign / 2 - 6, KBoardDesign / 2 - 6}, 70);
}

void BoardTray(Canvas& c) {
    c.Fill(Tray(),
           Paint::Linear({0, 0}, Color::FromRgb(0x3B2E5A, 0.72f), {0, KBoardDesign}, Color::FromRgb(0x24193D, 0.8f)));
    const float cell = KBoardDesign / KBoardCells;
    for (int x = 0; x < KBoardCells; ++x) {
        for (int y = 0; y < KBoardCells; ++y) {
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

struct Piece {
    PictureSize natural;
    Painter paint;
};

const std::map<std::string, Piece>& Pieces() {
    auto button = [](uint32_t rgb) { return Piece{{360, 140}, [rgb](Canvas& c) { Button(c, Color::FromRgb(rgb)); }}; };
    auto ribbon = [](uint32_t rgb) { return Piece{{800, 180}, [rgb](Canvas& c) { Ribbon(c, Color::FromRgb(rgb)); }}; };
    auto marker = [](uint32_t rgb) { return Piece{{160, 160}, [rgb](Canvas& c) { Marker(c, Color::FromRgb(rgb)); }}; };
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
    const float scale = width > 0 ? static_cast<float>(width) / static_cast<float>(naturalWidth) : 1;
    Canvas canvas(static_cast<int>(std::lround(static_cast<float>(naturalWidth) * scale)),
                  static_cast<int>(std::lround(static_cast<float>(naturalHeight) * scale)), scale, band);
    found->second.paint(canvas);
    return canvas.ToBitmap();
}

}  // namespace engine::assets
