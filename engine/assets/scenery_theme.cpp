/*
 * Turns a chapter and level into a set of colours and builds the motif shapes drawn with them. The
 * chapter selects a row of the look table, and the level picks a point between that row's morning
 * and evening gradients. Motifs are joined with Union into a single Shape, so a translucent fill
 * does not darken where the parts overlap. Angles follow Polar, with 0 pointing up and positive
 * values turning clockwise. Random values come from the caller's source, so their number and order
 * here also affect what the caller draws next.
 */
#include "engine/assets/scenery_theme.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace engine::assets {

namespace {

using gfx::Color;
using gfx::Vec2;

constexpr float KPi = std::numbers::pi_v<float>;

struct Palette {
    uint32_t sky, horizon, ground;
};

// Only the gradient has two moods; glow, silhouettes and lights stay the same over all levels of a
// chapter.
struct ChapterLook {
    Palette morning;
    Palette evening;
    uint32_t glow, far, near;
    std::array<uint32_t, 3> lights;
    Motif motif;
};

// The row index is the chapter number, and row 0 for the welcome look makes the table one longer
// than KChapters. Values are matched to fields by position, so both must keep the same order.
constexpr std::array<ChapterLook, KChapters + 1> KLooks{{
    // welcome: a warm sunrise
    {{0xFFE7B8, 0xFFB88A, 0xE0708A},
     {0xFFD9A8, 0xFF9F8A, 0xC85A86},
     0xFFFBE6,
     0xFFC9A0,
     0xA8466A,
     {0xFFFFFF, 0xFFE6A0, 0xFFC4D8},
     Motif::Mixed},
    // chapter 1: fern forest
    {{0xBFEFD9, 0x7ACB9A, 0x2F7A5A},
     {0x9FD0E8, 0x4E9E7E, 0x1D4D3F},
     0xFFF7C2,
     0x6FBF92,
     0x1F5E45,
     {0xFFFBD0, 0xD8FFB0, 0xFFFFFF},
     Motif::Ferns},
    // chapter 2: flower meadow
    {{0xFFE0EC, 0xF7A8C4, 0xC2578A},
     {0xFFD9B8, 0xF08A9A, 0x8E3A6E},
     0xFFF3D6,
     0xF7B0C8,
     0x8F356A,
     {0xFFFFFF, 0xFFE3F0, 0xFFD1A8},
     Motif::Flowers},
    // chapter 3: crystal cave
    {{0xCFE3FF, 0x8EA8F0, 0x3D3F9E},
     {0xBFB4F5, 0x6E62C8, 0x231E5E},
     0xE8F6FF,
     0xA5BCF7,
     0x26266A,
     {0xFFFFFF, 0xC8F4FF, 0xE6D2FF},
     Motif::Crystals},
}};

Shape Frond(SeededRandom& random, Vec2 base, float size, float angle) {
    const float bend = random.Range(-0.35f, 0.35f);
    std::vector<Vec2> stem;
    // Nine points, each measured from the base, with the bend growing along the way: the foot
    // starts at `angle` and the tip ends at `angle + bend`, exactly `size` away.
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        stem.push_back(Polar(base, size * t, angle + bend * t));
    }
    Shape frond = Shape::Stroke(stem, size * 0.025f);
    for (int i = 1; i < 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        const float a = angle + bend * t;
        // Leaflets shorten towards the tip. For size 400 the first pair reaches 128 * 0.9 = 115.2
        // and the seventh 128 * 0.3 = 38.4.
        const float reach = size * 0.32f * (1 - t * 0.8f);
        for (float side : {-1.0f, 1.0f})
            frond = frond.Union(Shape::Leaf(stem[i], Polar(stem[i], reach, a + side * 1.1f), reach * 0.32f));
    }
    return frond.Union(Shape::Leaf(stem[7], stem[8], size * 0.06f));
}

Shape Crystal(Vec2 base, float height, float width, float angle) {
    // Half the width, at right angles to the crystal's direction. With base (0, 0), height 100,
    // width 28 and angle 0 the corners are (-14, 0), (-14, -78), (0, -100), (14, -78) and (14, 0).
    const Vec2 side{std::cos(angle) * width / 2, std::sin(angle) * width / 2};
    const Vec2 shoulder = Polar(base, height * 0.78f, angle);
    return Shape::Polygon({base - side, shoulder - side, Polar(base, height, angle), shoulder + side, base + side});
}

Shape CrystalCluster(SeededRandom& random, Vec2 base, float size, float angle) {
    Shape cluster = Crystal(base, size, size * 0.28f, angle);
    for (int i = 0; i < 3; ++i) {
        const float lean = angle + random.Range(-0.7f, 0.7f);
        // The feet spread sideways only, whatever the lean, so the whole cluster stays on one
        // level.
        const Vec2 foot = base + Vec2{random.Range(-0.2f, 0.2f) * size, 0};
        const float height = size * random.Range(0.35f, 0.7f);
        const float width = size * random.Range(0.14f, 0.22f);
        cluster = cluster.Union(Crystal(foot, height, width, lean));
    }
    return cluster;
}

Shape FlowerHead(Vec2 center, int petals, float reach, float angle) {
    // The disc fills the gaps between the petals, which all start as points at the centre.
    Shape head = Shape::Circle(center, reach * 0.32f);
    for (int i = 0; i < petals; ++i) {
        const float a = angle + 2 * KPi * static_cast<float>(i) / static_cast<float>(petals);
        head = head.Union(Shape::Leaf(center, Polar(center, reach, a), reach * 0.55f));
    }
    return head;
}

Shape FlowerStem(SeededRandom& random, Vec2 base, float size, float angle) {
    const float bend = random.Range(-0.25f, 0.25f);
    const Vec2 middle = Polar(base, size * 0.5f, angle);
    const Vec2 top = Polar(middle, size * 0.5f, angle + bend);
    Shape flower = Shape::Stroke({base, middle, top}, size * 0.03f);
    flower = flower.Union(Shape::Leaf(middle, Polar(middle, size * 0.25f, angle + 1.0f), size * 0.09f));
    // Gives 5, 6 or 7 petals, as Unit() is below 1: 0.7 * 3 = 2.1 is cut to 2 and makes 7.
    const int petals = 5 + static_cast<int>(random.Unit() * 3);
    return flower.Union(FlowerHead(top, petals, size * 0.2f, random.Range(0, KPi)));
}

}  // namespace

SceneryTheme ThemeFor(int chapter, int levelIndex) {
    // The chapter has to be 0 to KChapters, because it indexes the table directly.
    const ChapterLook& look = KLooks[static_cast<size_t>(chapter)];
    // Level 0 gives 0, level 3 gives 0.5 and level 6 gives 1. A chapter's own picture also uses
    // 0.5, so it shares its colours with level 3.
    const float t = levelIndex < 0 ? 0.5f : static_cast<float>(levelIndex) / (KLevelsPerChapter - 1);
    auto mix = [t](uint32_t a, uint32_t b) { return gfx::Lerp(Color::FromRgb(a), Color::FromRgb(b), t); };
    return {mix(look.morning.sky, look.evening.sky),
            mix(look.morning.horizon, look.evening.horizon),
            mix(look.morning.ground, look.evening.ground),
            Color::FromRgb(look.glow),
            Color::FromRgb(look.far),
            Color::FromRgb(look.near),
            {Color::FromRgb(look.lights[0]), Color::FromRgb(look.lights[1]), Color::FromRgb(look.lights[2])},
            look.motif};
}

Shape MotifShape(Motif motif, SeededRandom& random, Vec2 base, float size, float angle) {
    switch (motif) {
        case Motif::Ferns: return Frond(random, base, size, angle);
        case Motif::Flowers: return FlowerStem(random, base, size, angle);
        case Motif::Crystals: return CrystalCluster(random, base, size * 0.8f, angle);
        case Motif::Mixed: break;
    }
    // Mixed draws one value and calls again with a definite motif, so it goes one level deep and
    // never yields crystals.
    const float pick = random.Unit();
    return MotifShape(pick < 0.5f ? Motif::Ferns : Motif::Flowers, random, base, size, angle);
}

Shape FloatingPiece(Motif motif, SeededRandom& random, Vec2 center, float size) {
    const float angle = random.Range(0, 2 * KPi);
    // Leaves and crystals start at `center` and extend to `tip`; only the star is really centred
    // there.
    const Vec2 tip = Polar(center, size, angle);
    switch (motif) {
        case Motif::Ferns: return Shape::Leaf(center, tip, size * 0.42f);
        case Motif::Flowers: return Shape::Leaf(center, tip, size * 0.6f);
        case Motif::Crystals: return Crystal(center, size, size * 0.32f, angle);
        case Motif::Mixed: break;
    }
    return random.Unit() < 0.5f ? Shape::Leaf(center, tip, size * 0.42f)
                                : Shape::Star(center, 5, size * 0.5f, size * 0.22f, angle);
}

}  // namespace engine::assets
