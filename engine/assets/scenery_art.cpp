/*
 * Paints the full-screen pictures by stacking translucent layers on a Canvas, from back to front.
 * Each painter makes a Stage, seeds a SeededRandom from a text key, takes a theme and hands all
 * three to the layer helpers, which draw in design units. The helpers share the one random stream,
 * so adding, removing or reordering a draw changes everything painted after it. The row band goes
 * to the canvas alone, so the draws are the same for each band of a picture.
 */
#include "engine/assets/scenery_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/assets/canvas.hpp"
#include "engine/assets/color_mix.hpp"
#include "engine/assets/scenery_theme.hpp"

namespace engine::assets {

namespace {

using gfx::Color;
using gfx::Vec2;

constexpr float KDesignWidth = 1080;
constexpr float KPi = std::numbers::pi_v<float>;

struct Stage {
    Canvas canvas;
    float width;   // design units
    float height;  // design units
};

// The width is fixed at 1080 units and the height follows from the aspect ratio: 540 x 960 pixels
// give scale 0.5 and a height of 960 / 0.5 = 1920 units.
Stage MakeStage(PictureSize size, RowBand band) {
    const float scale = static_cast<float>(size.width) / KDesignWidth;
    return {Canvas(size.width, size.height, scale, band), KDesignWidth, static_cast<float>(size.height) / scale};
}

void Sky(Stage& stage, const SceneryTheme& theme, Vec2 glowAt, float glowRadius) {
    const float h = stage.height;
    stage.canvas.FillAll(Paint::Linear({0, 0}, theme.sky, {0, h * 0.55f}, theme.horizon));
    // RoundedBox takes half sizes, so at height 1920 this covers y 1054 to 1922. It starts 2 units
    // above the split at 1056, where both gradients have the horizon colour, so no seam shows.
    const Shape lower = Shape::RoundedBox({stage.width / 2, h * 0.775f}, {stage.width, h * 0.225f + 2}, 0);
    stage.canvas.Fill(lower, Paint::Linear({0, h * 0.55f}, theme.horizon, {0, h}, theme.ground));
    stage.canvas.FillAll(Paint::Radial(glowAt, glowRadius, theme.glow.WithAlpha(0.55f), theme.glow.WithAlpha(0)));
}

void Vignette(Stage& stage, float strength) {
    const Vec2 center{stage.width / 2, stage.height * 0.45f};
    // The distance from the centre to the bottom corners, the farthest ones, where the darkening
    // reaches full strength. At 1080 x 1920 it is the length of (540, 1056), about 1186 units.
    const float reach = Vec2{stage.width / 2, stage.height * 0.55f}.Length();
    // Two radial ramps: clear in the middle, darkening only towards the corners.
    stage.canvas.Fill(Shape::Circle(center, reach * 3).Subtract(Shape::Circle(center, reach * 0.55f)),
                      Paint::Radial(center, reach, {0, 0, 0, 0}, {0.05f, 0.02f, 0.1f, strength}),
                      reach * 0.5f * stage.canvas.Scale());
}

void Bokeh(Stage& stage, SeededRandom& random, const SceneryTheme& theme, int count, float minRadius, float maxRadius,
           float maxAlpha, bool soft) {
    const float s = stage.canvas.Scale();
    for (int i = 0; i < count; ++i) {
        // Centres may lie up to 40 units outside, so that discs are also cut by the edges.
        const float x = random.Range(-40, stage.width + 40);
        const float y = random.Range(-40, stage.height + 40);
        const float radius = random.Range(minRadius, maxRadius);
        const float alpha = random.Range(maxAlpha * 0.3f, maxAlpha);
        // Unit stays below 1, so the index is 0, 1 or 2: 0.99 * 3 = 2.97 becomes 2.
        const Color light = theme.lights[static_cast<size_t>(random.Unit() * 3)];
        // Feathers are given in pixels, hence the factor s. A soft disc takes one more random draw
        // than a sharp one, so switching `soft` also moves all later shapes.
        const float feather = soft ? radius * random.Range(0.4f, 1.0f) * s : 2 * s;
        const Shape disc = Shape::Circle({x, y}, radius);
        // The feather is held at one pixel or more, since on small pictures 2 * s drops below
        // that: at width 270 it is 0.5.
        stage.canvas.Fill(disc,
                          Paint::Radial({x, y}, radius * 1.2f, light.WithAlpha(alpha), light.WithAlpha(alpha * 0.45f)),
                          std::max(feather, 1.0f));
        if (!soft) stage.canvas.Fill(disc.Outline(3), Paint::Solid(light.WithAlpha(alpha * 0.6f)), 2 * s);
    }
}

void Sparkles(Stage& stage, SeededRandom& random, const SceneryTheme& theme, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(0, stage.width);
        const float y = random.Range(0, stage.height * 0.8f);
        const float size = random.Range(8, 22);
        const float alpha = random.Range(0.5f, 0.95f);
        stage.canvas.Fill(Shape::Star({x, y}, 4, size, size * 0.22f), Paint::Solid(theme.lights[0].WithAlpha(alpha)));
    }
}

// Silhouettes rising from the bottom edge and reaching in from the sides, leaving
// the middle of the picture open.
void Silhouettes(Stage& stage, SeededRandom& random, const SceneryTheme& theme, int count, float minSize, float maxSize,
                 Color color, float feather) {
    for (int i = 0; i < count; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float fromBottom = random.Unit();
        Vec2 base;
        float angle;
        if (fromBottom < 0.6f) {
            base = {random.Range(0, stage.width), stage.height + 30};
            // Leans outwards in proportion to the distance from the middle, which keeps the centre
            // open: a base at the right edge gets 0.5 * 0.9 = 0.45 radians, give or take 0.2.
            angle = (base.x - stage.width / 2) / stage.width * 0.9f + random.Range(-0.2f, 0.2f);
        } else if (theme.motif == Motif::Crystals) {
            // Crystals do not grow out of thin air: the others hang from the cave roof.
            base = {random.Range(0, stage.width), -30};
            // Half a turn makes the crystal point down from its base above the top edge.
            angle = KPi + random.Range(-0.3f, 0.3f);
        } else {
            base = {side < 0 ? -30.0f : stage.width + 30, random.Range(stage.height * 0.15f, stage.height)};
            // Pieces on the left edge get a positive angle and those on the right a negative one,
            // so both lean into the picture.
            angle = -side * random.Range(0.6f, 1.2f);
        }
        const float size = random.Range(minSize, maxSize);
        const Shape shape = MotifShape(theme.motif, random, base, size, angle);
        stage.canvas.Fill(shape, Paint::Linear({0, base.y - size}, Lighter(color, 0.15f), {0, base.y}, color),
                          feather * stage.canvas.Scale());
    }
}

void FloatingPieces(Stage& stage, SeededRandom& random, const SceneryTheme& theme, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(0, stage.width);
        const float y = random.Range(0, stage.height);
        const float size = random.Range(30, 70);
        const float alpha = random.Range(0.25f, 0.6f);
        stage.canvas.Fill(FloatingPiece(theme.motif, random, {x, y}, size), Paint::Solid(color.WithAlpha(alpha)),
                          1.5f * stage.canvas.Scale());
    }
}

// The key is the picture's identity, for example "wallpaper/2/-1". Changing its format or a kind
// gives each picture a new seed and so a new look.
std::string KeyOf(const char* kind, int chapter, int levelIndex) {
    return std::string(kind) + "/" + std::to_string(chapter) + "/" + std::to_string(levelIndex);
}

}  // namespace

gfx::Bitmap PaintBackground(int chapter, int levelIndex, PictureSize size, RowBand band) {
    Stage stage = MakeStage(size, band);
    SeededRandom random(SeededRandom::SeedOf(KeyOf("background", chapter, levelIndex)));
    const SceneryTheme theme = ThemeFor(chapter, levelIndex);
    Sky(stage, theme, {stage.width * random.Range(0.3f, 0.7f), stage.height * 0.3f}, stage.height * 0.6f);
    Bokeh(stage, random, theme, 10, 40, 120, 0.18f, true);
    Silhouettes(stage, random, theme, 5, 380, 640, theme.far.WithAlpha(0.45f), 6);
    Silhouettes(stage, random, theme, 3, 300, 480, Lighter(theme.near, 0.25f).WithAlpha(0.5f), 3);
    FloatingPieces(stage, random, theme, 6, theme.lights[1]);
    Vignette(stage, 0.25f);
    return stage.canvas.ToBitmap();
}

gfx::Bitmap PaintMapBackground(PictureSize size, RowBand band) {
    Stage stage = MakeStage(size, band);
    SeededRandom random(SeededRandom::SeedOf("background/map"));
    // Only the three gradient colours are replaced below; the glow and the motif of the floating
    // pieces stay those of chapter 1's first level.
    SceneryTheme theme = ThemeFor(1, 0);
    theme.sky = Color::FromRgb(0xCBEFFF);
    theme.horizon = Color::FromRgb(0xB4E38C);
    theme.ground = Color::FromRgb(0x6DBB5A);
    Sky(stage, theme, {stage.width * 0.7f, stage.height * 0.1f}, stage.height * 0.5f);
    // Rolling hills, lighter towards the back.
    for (int i = 0; i < 6; ++i) {
        // The hills go down the picture from 0.18 to 0.93 of its height, each painted over the
        // ones before. An ellipse's top lies 0.05 * radius above y, as its centre is 0.55 below
        // and its half height 0.6.
        const float y = stage.height * (0.18f + 0.15f * static_cast<float>(i));
        const float x = random.Range(0, stage.width);
        const float radius = random.Range(500, 800);
        const Color hill = gfx::Lerp(Color::FromRgb(0xC9EBA6), Color::FromRgb(0x4E9E48), static_cast<float>(i) / 5);
        stage.canvas.Fill(Shape::Ellipse({x, y + radius * 0.55f}, {radius * 1.4f, radius * 0.6f}), Paint::Solid(hill),
                          4);
    }
    // A dotted trail winding up the map.
    for (int i = 0; i < 40; ++i) {
        // Dividing by 39 puts the 40th dot exactly at t = 1. The sine runs through one and a half
        // periods, so the trail swings right, left and right again, and starts and ends at
        // mid-width; at t = 1/6 it reaches 0.8 of the width.
        const float t = static_cast<float>(i) / 39;
        const Vec2 p{stage.width * (0.5f + 0.3f * std::sin(t * 3 * KPi)), stage.height * (0.97f - 0.94f * t)};
        stage.canvas.Fill(Shape::Circle(p, 11), Paint::Solid(Color::FromRgb(0xFFF6DC, 0.85f)));
    }
    FloatingPieces(stage, random, theme, 10, Color::FromRgb(0x3E8A3E));
    Vignette(stage, 0.2f);
    return stage.canvas.ToBitmap();
}

gfx::Bitmap PaintWallpaper(int chapter, int levelIndex, PictureSize size, RowBand band) {
    Stage stage = MakeStage(size, band);
    SeededRandom random(SeededRandom::SeedOf(KeyOf("wallpaper", chapter, levelIndex)));
    const SceneryTheme theme = ThemeFor(chapter, levelIndex);
    // A chapter's own picture, with index -1, gets a wider glow and more lights than a level's.
    const bool live = levelIndex < 0;
    const Vec2 glow{stage.width * random.Range(0.25f, 0.75f), stage.height * random.Range(0.2f, 0.4f)};
    Sky(stage, theme, glow, stage.height * (live ? 0.75f : 0.55f));
    // A second, smaller light gives the gradient depth.
    const Vec2 second{stage.width - glow.x, stage.height * random.Range(0.55f, 0.75f)};
    stage.canvas.FillAll(
        Paint::Radial(second, stage.height * 0.35f, theme.lights[2].WithAlpha(0.3f), theme.lights[2].WithAlpha(0)));
    Bokeh(stage, random, theme, live ? 22 : 16, 60, 170, 0.22f, true);
    Silhouettes(stage, random, theme, 7, 520, 900, theme.far.WithAlpha(0.55f), 10);
    // The sharp lights lie between the far and the near silhouettes, which separates the two
    // depths.
    Bokeh(stage, random, theme, live ? 40 : 28, 10, 40, 0.45f, false);
    FloatingPieces(stage, random, theme, 12, theme.lights[1]);
    Silhouettes(stage, random, theme, live ? 5 : 4, 600, 1000, theme.near.WithAlpha(0.92f), 2);
    Sparkles(stage, random, theme, live ? 24 : 14);
    Vignette(stage, 0.5f);
    return stage.canvas.ToBitmap();
}

gfx::Bitmap PaintDriftLayer(int chapter, PictureSize size, RowBand band) {
    Stage stage = MakeStage(size, band);
    SeededRandom random(SeededRandom::SeedOf(KeyOf("wallpaper-drift", chapter, -1)));
    const SceneryTheme theme = ThemeFor(chapter, -1);
    const float s = stage.canvas.Scale();
    for (int i = 0; i < 36; ++i) {
        // Braces evaluate x before y, so the order of the two draws is fixed; the arguments of a
        // function call have no such guarantee.
        const Vec2 at{random.Range(0, stage.width), random.Range(0, stage.height)};
        const float radius = random.Range(8, 46);
        const float alpha = random.Range(0.15f, 0.5f);
        const Color light = theme.lights[static_cast<size_t>(random.Unit() * 3)];
        // Drawn again one picture over in each direction, so the layer tiles without a seam.
        for (const float dx : {-stage.width, 0.0f, stage.width}) {
            for (const float dy : {-stage.height, 0.0f, stage.height}) {
                const Vec2 p{at.x + dx, at.y + dy};
                // Skips copies that cannot touch the picture. With radius 30 and x 10, the copy at
                // 1090 is kept and fills the right edge, while the one at -1070 is dropped. The
                // radius is margin enough because the paint has faded to zero alpha there.
                if (p.x < -radius || p.x > stage.width + radius || p.y < -radius || p.y > stage.height + radius)
                    continue;
                stage.canvas.Fill(Shape::Circle(p, radius),
                                  Paint::Radial(p, radius, light.WithAlpha(alpha), light.WithAlpha(0)), radius * 0.3f * s);
            }
        }
    }
    return stage.canvas.ToBitmap();
}

}  // namespace engine::assets
