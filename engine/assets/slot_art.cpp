/*
 * Paints the slot machine's pictures, looked up by id: the symbols, their blurred twins, and the
 * machine, reel and background pieces. The table in Symbols drives both the id list and the
 * lookup, so a symbol added there gets its sharp and blurred ids without further code. Symbols are
 * vector drawings on a 200-unit square scaled to the requested size, and the blur is computed from
 * the finished bitmap. SlotPieceSize answers without painting, so its cases have to stay in step
 * with PaintSlotPiece.
 */
#include "engine/assets/slot_art.hpp"

#include <algorithm>
#include <map>
#include <numbers>

#include "engine/assets/canvas.hpp"
#include "engine/assets/color_mix.hpp"
#include "engine/assets/glossy_shape.hpp"

namespace engine::assets {

namespace {

using gfx::Color;
using gfx::Vec2;
using Layout = SlotMachineLayout;

constexpr float KDesign = 200;  // symbols are drawn on a 200-unit square
constexpr float KPi = std::numbers::pi_v<float>;
constexpr Vec2 KCenter{100, 96};
constexpr const char* KBlurredSuffix = "/blurred";
// How far the blur smears a symbol along its reel, in symbol heights, and in how
// many copies.
constexpr float KBlurReach = 0.22f;
constexpr int KBlurCopies = 9;

const Color KGold = Color::FromRgb(0xFFC83D);
const Color KWhite = Color::FromRgb(0xFFFFFF);

void Coin(Canvas& c, Vec2 center, float radius) {
    DrawGlossyShape(c, Shape::Circle(center, radius), KGold);
    c.Fill(Shape::Circle(center, radius * 0.76f).Outline(5), Paint::Solid(Darker(KGold, 0.25f)));
    DrawGlossyShape(c, Shape::Star(center, 5, radius * 0.5f, radius * 0.23f), Lighter(KGold, 0.3f), {3, 0, 0.3f});
}

void CoinSmall(Canvas& c) { Coin(c, KCenter, 58); }

void CoinBig(Canvas& c) {
    // Counts down so that the ellipses sit at y 108, 122 and 136, each overlapping the one above.
    // The large coin painted last reaches y 148 and hides their middle, leaving the sides and the
    // lowest rim in view.
    for (int i = 3; i >= 1; --i) {
        const float y = 150 - 14 * static_cast<float>(i);
        DrawGlossyShape(c, Shape::Ellipse({100, y}, {70, 20}), Darker(KGold, 0.1f), {4, 3, 0.2f});
    }
    Coin(c, {100, 82}, 66);
}

void Booster(Canvas& c) {
    const Color glass = Color::FromRgb(0x5A6CFF);
    DrawGlossyShape(c, Shape::RoundedBox({100, 42}, {20, 16}, 6), Color::FromRgb(0xB8692E), {4, 3, 0.3f});
    // Bulb and neck are joined before drawing, so the gloss treats them as one silhouette. The
    // neck starts at y 44 and covers the lower part of the stopper, which ends at 58.
    const Shape flask = Shape::Circle({100, 118}, 62).Union(Shape::RoundedBox({100, 66}, {24, 22}, 6));
    DrawGlossyShape(c, flask, glass);
    // The liquid lies inside the bulb: its centre is 8 units lower and its radius 16 smaller, so
    // at least 8 units of glass remain around it.
    c.Fill(Shape::Circle({100, 126}, 46), Paint::Linear({0, 90}, Color::FromRgb(0x7CE07C), {0, 170},
                                                       Color::FromRgb(0x2FA85A)));
    c.Fill(Shape::Star({100, 124}, 4, 26, 8), Paint::Solid(Color::FromRgb(0xFFF3A0)));
    c.Fill(Shape::Circle({72, 100}, 9), Paint::Solid({1, 1, 1, 0.6f}));
}

void Upgrade(Canvas& c) {
    const Color green = Color::FromRgb(0x45C35A);
    // The first corner is turned by 30 degrees, which gives the hexagon a flat top and bottom.
    DrawGlossyShape(c, Shape::Regular(KCenter, 6, 80, KPi / 6), green);
    const Shape arrow = Shape::Polygon({{100, 36}, {150, 92}, {120, 92}, {120, 152}, {80, 152}, {80, 92}, {50, 92}});
    DrawGlossyShape(c, arrow, KWhite, {4, 0, 0});
}

void Chest(Canvas& c) {
    const Color wood = Color::FromRgb(0xB8692E);
    DrawGlossyShape(c, Shape::RoundedBox({100, 128}, {80, 46}, 12), wood);
    // The second box, y 76 to 100, squares off the lower corners that the strongly rounded lid
    // would otherwise have, so the lid meets the chest in a straight line.
    DrawGlossyShape(c, Shape::RoundedBox({100, 70}, {80, 30}, 28).Union(Shape::RoundedBox({100, 88}, {80, 12}, 3)),
                    Lighter(wood, 0.1f));
    c.Fill(Shape::RoundedBox({100, 100}, {84, 8}, 3), Paint::Solid(KGold));
    DrawGlossyShape(c, Shape::RoundedBox({100, 106}, {17, 22}, 6), KGold, {3, 2, 0.3f});
    c.Fill(Shape::Circle({100, 102}, 5.5f), Paint::Solid(Darker(KGold, 0.6f)));
}

// Gives 25 points for 24 equal steps, both ends included. Angles run clockwise from straight up,
// as in Polar.
std::vector<Vec2> ArcPoints(Vec2 center, float radius, float from, float to) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 24; ++i)
        points.push_back(Polar(center, radius, from + (to - from) * static_cast<float>(i) / 24));
    return points;
}

// `angle` is the direction the head points in. The other two corners lie `size` away, 0.55 radians
// to either side of straight back, so size 34 makes a head about 29 long and 36 wide.
Shape ArrowHead(Vec2 tip, float angle, float size) {
    return Shape::Polygon({tip, Polar(tip, size, angle + KPi - 0.55f), Polar(tip, size, angle + KPi + 0.55f)});
}

void Spin(Canvas& c) {
    DrawGlossyShape(c, Shape::Circle(KCenter, 80), Color::FromRgb(0xB86BFF));
    // The second arc is the first turned by half a circle (0.3 + 3.14 = 3.44). Each tip lies 0.3
    // radians past its arc's end, about 14 units at radius 46, so the 29-unit head overlaps the
    // stroke. Adding a quarter turn to the tip's position angle points it clockwise along the
    // circle.
    const Shape arrows = Shape::Stroke(ArcPoints(KCenter, 46, 0.3f, 2.6f), 16)
                             .Union(Shape::Stroke(ArcPoints(KCenter, 46, 3.44f, 5.74f), 16))
                             .Union(ArrowHead(Polar(KCenter, 46, 2.9f), 2.9f + KPi / 2, 34))
                             .Union(ArrowHead(Polar(KCenter, 46, 6.04f), 6.04f + KPi / 2, 34));
    c.Fill(arrows, Paint::Solid(KWhite));
}

using SymbolPainter = void (*)(Canvas&);
const std::map<std::string, SymbolPainter>& Symbols() {
    static const std::map<std::string, SymbolPainter> symbols{
        {"slot/coinSmall", CoinSmall}, {"slot/coinBig", CoinBig}, {"slot/booster", Booster},
        {"slot/upgrade", Upgrade},     {"slot/chest", Chest},     {"slot/spin", Spin}};
    return symbols;
}

gfx::Bitmap PaintSymbol(SymbolPainter painter, int size) {
    Canvas canvas(size, size, static_cast<float>(size) / KDesign);
    painter(canvas);
    return canvas.ToBitmap();
}

// The picture averaged over copies shifted up and down the reel, so it reads as
// moving fast; straight alpha is averaged premultiplied.
gfx::Bitmap Blurred(const gfx::Bitmap& sharp) {
    const int width = sharp.Width(), height = sharp.Height();
    // At least one pixel, so that very small symbols are smeared too.
    const int reach = std::max(1, static_cast<int>(KBlurReach * static_cast<float>(height)));
    gfx::Bitmap blurred(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < KBlurCopies; ++k) {
                // Spreads the copies evenly from -reach to +reach: a reach of 44 gives -44, -33,
                // -22 and so on up to 44, with the middle copy unshifted. The product has to be
                // formed before the integer division, or nearly all offsets would become 0.
                const int sy = y + reach * (2 * k - (KBlurCopies - 1)) / (KBlurCopies - 1);
                // A skipped copy still counts in the division by KBlurCopies below, so it acts as
                // a transparent one and the symbol fades near the top and bottom.
                if (sy < 0 || sy >= height) continue;
                const uint32_t p = sharp.At(x, sy);
                const float pa = static_cast<float>(p >> 24) / 255;
                a += pa;
                r += pa * static_cast<float>((p >> 16) & 0xFF);
                g += pa * static_cast<float>((p >> 8) & 0xFF);
                b += pa * static_cast<float>(p & 0xFF);
            }
            // Leaves the pixel unset where no copy has any alpha, which also keeps `channel` from
            // dividing by zero.
            if (a <= 0) continue;
            const auto channel = [a](float premultiplied) { return static_cast<uint32_t>(premultiplied / a + 0.5f); };
            // Colour is divided by the summed alpha but alpha by the number of copies. One opaque
            // red copy out of nine therefore stays full red, with alpha 255 / 9 rounded to 28.
            const auto alpha = static_cast<uint32_t>(a / KBlurCopies * 255 + 0.5f);
            blurred.Set(x, y, alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b));
        }
    }
    return blurred;
}

gfx::Bitmap Machine() {
    Canvas c(Layout::KWidth, Layout::KHeight, 1);
    const Color body = Color::FromRgb(0xC8324A);
    const Vec2 windowCenter{Layout::KWindowX + Layout::KWindowWidth / 2.0f,
                            Layout::KWindowY + Layout::KWindowHeight / 2.0f};
    const Vec2 windowHalf{Layout::KWindowWidth / 2.0f, Layout::KWindowHeight / 2.0f};
    const Shape window = Shape::RoundedBox(windowCenter, windowHalf, 24);
    const Shape cabinet = Shape::RoundedBox({500, 520}, {490, 470}, 70).Union(Shape::RoundedBox({500, 90}, {300, 80}, 60));
    // The shadow comes first, 12 units lower, so the cabinet covers all but its soft edge.
    c.Fill(cabinet.Moved({0, 12}), Paint::Solid({0, 0, 0, 0.3f}), 18);
    c.Fill(cabinet, Paint::Linear({0, 10}, Lighter(body, 0.2f), {0, 990}, Darker(body, 0.25f)));
    c.Fill(cabinet.Outline(8), Paint::Solid(Darker(body, 0.45f)));
    // The crown with its lights.
    c.Fill(Shape::RoundedBox({500, 90}, {260, 52}, 40), Paint::Solid(Darker(body, 0.3f)));
    for (int i = 0; i < 7; ++i)
        DrawGlossyShape(c, Shape::Circle({290 + 70 * static_cast<float>(i), 90}, 18), KGold, {3, 2, 0.4f});
    // A gold rim around the window, then the window cut out of everything.
    const Shape rim = window.Grown(22);
    c.Fill(rim, Paint::Linear({0, windowCenter.y - 320}, Lighter(KGold, 0.3f), {0, windowCenter.y + 320},
                              Darker(KGold, 0.3f)));
    c.Fill(rim.Outline(5), Paint::Solid(Darker(KGold, 0.5f)));
    gfx::Bitmap bitmap = c.ToBitmap();
    // The window is drawn on a canvas of the same size to serve as a mask, so its smooth edge
    // carries over into the cut.
    Canvas cut(Layout::KWidth, Layout::KHeight, 1);
    cut.Fill(window, Paint::Solid(KWhite));
    const gfx::Bitmap hole = cut.ToBitmap();
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Scales alpha by what the mask leaves and keeps the colour, as alpha is straight: an
            // opaque pixel under mask alpha 64 keeps 191. Inside the window the result is 0, so
            // symbols placed behind can show through.
            const uint32_t keep = 255 - (hole.At(x, y) >> 24);
            const uint32_t p = bitmap.At(x, y);
            bitmap.Set(x, y, ((p >> 24) * keep / 255) << 24 | (p & 0xFFFFFF));
        }
    // Dividers between the three reels and a pay line, over the symbols.
    Canvas marks(Layout::KWidth, Layout::KHeight, 1);
    for (int i = 1; i < 3; ++i) {
        const float x = Layout::KWindowX + Layout::KWindowWidth * static_cast<float>(i) / 3;
        marks.Fill(Shape::RoundedBox({x, windowCenter.y}, {5, windowHalf.y}, 3), Paint::Solid(Darker(KGold, 0.35f)));
    }
    for (float side : {-1.0f, 1.0f})
        marks.Fill(ArrowHead({windowCenter.x + side * (windowHalf.x - 4), windowCenter.y}, side * -KPi / 2, 36),
                   Paint::Solid(Color::FromRgb(0xFFE45C)));
    const gfx::Bitmap overlay = marks.ToBitmap();
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if ((overlay.At(x, y) >> 24) > (bitmap.At(x, y) >> 24)) bitmap.Set(x, y, overlay.At(x, y));
    return bitmap;
}

gfx::Bitmap Reels() {
    Canvas c(Layout::KWindowWidth, Layout::KWindowHeight, 1);
    const float h = Layout::KWindowHeight;
    // Dark at the top and light at mid-height; the box below mirrors it for the lower half with
    // the same light colour at h / 2, so the strip looks like a rounded drum without a seam.
    c.FillAll(Paint::Linear({0, 0}, Color::FromRgb(0x8E8AA0), {0, h / 2}, Color::FromRgb(0xFFFDF6)));
    c.Fill(Shape::RoundedBox({Layout::KWindowWidth / 2.0f, h * 0.75f}, {Layout::KWindowWidth / 2.0f, h / 4}, 0),
           Paint::Linear({0, h / 2}, Color::FromRgb(0xFFFDF6), {0, h}, Color::FromRgb(0x8E8AA0)));
    return c.ToBitmap();
}

// Shared with SlotPieceSize. The gradient and the star positions in Background repeat 108 and 192
// as literals, so they have to change along with it.
constexpr PictureSize KBackgroundSize{108, 192};

gfx::Bitmap Background() {
    Canvas c(KBackgroundSize.width, KBackgroundSize.height, 1);
    c.FillAll(Paint::Linear({0, 0}, Color::FromRgb(0x3B2A6E), {0, 192}, Color::FromRgb(0x7A3C8C)));
    for (int i = 0; i < 14; ++i) {
        // Multiplying and wrapping scatters the stars the same way each time without a random
        // source: i = 3 gives x 111 % 108 = 3 and y 183.
        const Vec2 p{static_cast<float>((i * 37) % 108), static_cast<float>((i * 61) % 192)};
        c.Fill(Shape::Star(p, 4, 3, 1), Paint::Solid({1, 1, 1, 0.5f}));
    }
    return c.ToBitmap();
}

}  // namespace

const std::vector<std::string>& SlotArtIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        // The map is sorted, so ids come out alphabetically, each sharp id directly before its
        // blurred one, and the three fixed pieces last.
        for (const auto& [id, painter] : Symbols()) {
            all.push_back(id);
            all.push_back(id + KBlurredSuffix);
        }
        all.insert(all.end(), {"slot/machine", "slot/reels", "slot/background"});
        return all;
    }();
    return ids;
}

// The three fixed pieces ignore `symbolSize`. They have no blurred form: "slot/machine/blurred" is
// stripped to "slot/machine", which is not in Symbols, and gives nullopt like an unknown id.
std::optional<gfx::Bitmap> PaintSlotPiece(const std::string& id, int symbolSize) {
    if (id == "slot/machine") return Machine();
    if (id == "slot/reels") return Reels();
    if (id == "slot/background") return Background();
    const bool blurred = id.ends_with(KBlurredSuffix);
    const std::string symbol = blurred ? id.substr(0, id.size() - std::string(KBlurredSuffix).size()) : id;
    const auto found = Symbols().find(symbol);
    if (found == Symbols().end()) return std::nullopt;
    gfx::Bitmap sharp = PaintSymbol(found->second, symbolSize);
    return blurred ? Blurred(sharp) : sharp;
}

std::optional<PictureSize> SlotPieceSize(const std::string& id, int symbolSize) {
    if (id == "slot/machine") return PictureSize{Layout::KWidth, Layout::KHeight};
    if (id == "slot/reels") return PictureSize{Layout::KWindowWidth, Layout::KWindowHeight};
    if (id == "slot/background") return KBackgroundSize;
    // Searching the full list accepts the blurred ids as well, and both forms of a symbol have the
    // same square size.
    if (std::ranges::find(SlotArtIds(), id) == SlotArtIds().end()) return std::nullopt;
    return PictureSize{symbolSize, symbolSize};
}

}  // namespace engine::assets
