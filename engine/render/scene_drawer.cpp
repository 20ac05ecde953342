/*
 * Walks a DrawList in order and turns each entry into painter calls, so a later entry lands on top
 * of an earlier one. World entries are placed through their entry's camera, canvas entries through
 * their node's RectTransform or text arrangement, and both end up in reference pixels, which
 * leaves window scaling to the Painter. Simple shapes go out as sprite copies or filled
 * rectangles, while waves, lines, particles and filled images are built as triangles in the shared
 * _vertices and _indices. Each method that uses those two buffers clears them first and hands them
 * over before it returns, so no geometry carries over from one entry to the next.
 */
#include "engine/render/scene_drawer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/render/screen_geometry.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/line_renderer.hpp"
#include "engine/ui/particle_system.hpp"
#include "engine/ui/sprite_mask.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace engine::render {

namespace {

gfx::Rect WholeScreen() {
    const gfx::Vec2 size = scene::Screen::Main().ReferenceSize();
    return {0, 0, size.x, size.y};
}

// Matches on the name alone, lowered first so that "Blur" and "blur" both count. The cast through
// unsigned char is needed because std::tolower is undefined for negative char values. An image
// without a material is never veiled.
bool IsVeiledMaterial(const scene::Material* material) {
    if (!material) return false;
    std::string name = material->Name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("blur") != std::string::npos || name.find("distort") != std::string::npos;
}

// Unlike the veil test this one is case-sensitive, and it also wants a "_Radius" value, so a
// material that merely has "Wave" in its name keeps its ordinary picture. The property id is
// looked up once, on the first call.
bool IsWaveMaterial(const scene::Material* material) {
    static const int radius = scene::Material::PropertyToId("_Radius");
    return material && material->Name().find("Wave") != std::string::npos && material->HasFloat(radius);
}

gfx::Color WithAlphaTimes(gfx::Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

// A texture offset ("_OffsetX", "_OffsetY", in texture widths and heights) that
// the material asks for, as the fraction in [0, 1) it shifts each axis by.
std::optional<gfx::Vec2> TextureOffset(const scene::Material* material) {
    // One of the two properties is enough to choose the wrapped drawing. With neither set the
    // result is empty, which is different from an offset of zero: DrawImage then goes on to its
    // ordinary cases.
    static const int offsetX = scene::Material::PropertyToId("_OffsetX");
    static const int offsetY = scene::Material::PropertyToId("_OffsetY");
    if (!material || !(material->HasFloat(offsetX) || material->HasFloat(offsetY))) return std::nullopt;
    // Keeps only the part after the whole repeats: 2.25 gives 0.25 and -0.25 gives 0.75. A tiny
    // negative value can round to exactly 1, and an infinite one gives NaN; both become 0, so
    // DrawWrappedSprite can rely on the range [0, 1).
    auto fraction = [](float value) {
        const float shifted = value - std::floor(value);
        return std::isfinite(shifted) && shifted < 1 ? shifted : 0.0f;
    };
    return gfx::Vec2{fraction(material->GetFloat(offsetX)), fraction(material->GetFloat(offsetY))};
}

// A mask's rectangle through the camera.
gfx::Rect MaskClip(const ui::SpriteMask& mask, const scene::Camera& camera) {
    const gfx::Rect world = mask.WorldRect();
    // Two opposite corners go through the camera, and the bounding box then orders them, so it
    // does not matter which of them comes out higher on the screen.
    const gfx::Vec2 corners[] = {camera.WorldToScreenPoint({world.x, world.y, 0}),
                                 camera.WorldToScreenPoint({world.x + world.width, world.y + world.height, 0})};
    return gfx::BoundingBox(corners);
}

// The comparisons are strict, so rectangles that only touch do not overlap: one spanning 0 to 10
// and one starting at 10 give false. DrawSprite uses this to skip masks that would clip everything
// away.
bool Overlap(const gfx::Rect& a, const gfx::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void SceneDrawer::Draw(const DrawList& list) {
    for (const DrawEntry& entry : list.Entries()) {
        const scene::Node& node = *entry.node;
        switch (entry.kind) {
            case DrawEntryKind::CameraClear:
                // Alpha is forced to 1 so the background replaces whatever earlier entries drew,
                // even when the camera's colour is translucent.
                _painter.FillRect(WholeScreen(), entry.camera->backgroundColor.WithAlpha(1));
                break;
            case DrawEntryKind::World:
                // At most one renderer is drawn for a world entry, the sprite renderer winning
                // over a line and a line over particles.
                if (const auto* sprite = node.GetComponent<ui::SpriteRenderer>())
                    DrawSprite(*sprite, entry, list);
                else if (const auto* line = node.GetComponent<ui::LineRenderer>())
                    DrawLine(*line, entry);
                else if (const auto* particles = node.GetComponent<ui::ParticleSystem>())
                    DrawParticles(*particles, entry);
                break;
            case DrawEntryKind::Ui:
                // These are two separate tests, not a choice: a node with both components gets its
                // text drawn over its image.
                if (const auto* image = node.GetComponent<ui::Image>()) DrawImage(*image, entry);
                if (const auto* text = node.GetComponent<ui::Text>()) DrawText(*text, entry);
                break;
        }
    }
}

void SceneDrawer::DrawSprite(const ui::SpriteRenderer& renderer, const DrawEntry& entry, const DrawList& list) {
    // This comes before the sprite check because a wave is drawn without its picture and so needs
    // no valid sprite. It also returns before any mask is considered.
    if (IsWaveMaterial(renderer.material.get())) {
        DrawWave(*renderer.material, renderer.color);
        return;
    }
    if (!renderer.sprite.IsValid()) return;
    const bool masked = renderer.maskInteraction == ui::SpriteMaskInteraction::VisibleInsideMask;
    gfx::Color tint = renderer.color;
    if (renderer.material) tint = tint * renderer.material->MainColor();
    const Quad quad = WorldSpriteQuad(renderer, *entry.camera);
    SpriteDraw draw = QuadToSpriteDraw(quad, tint);
    // The quad may already be mirrored, which QuadToSpriteDraw reports as a flip, so the
    // renderer's own flipX toggles that value instead of replacing it. Two mirrors cancel out:
    // true and true give false.
    draw.flipX = draw.flipX != renderer.flipX;
    draw.flipY = renderer.flipY;
    if (!masked) {
        _painter.DrawSprite(renderer.sprite, draw);
        return;
    }
    // Shown inside each mask it overlaps, each clipping it on its own, so masks far
    // apart (the board's and the slot machine's) never show what lies between them.
    const gfx::Rect bounds = gfx::BoundingBox(quad);
    // The quad's bounding box serves only to pass over masks out of reach; the clip does the exact
    // cutting. A sprite that asks for a mask and overlaps none is not drawn. Every PushClip is
    // paired with its PopClip inside the loop, so the next mask is not narrowed by this one.
    for (const ui::SpriteMask* mask : list.Masks()) {
        const gfx::Rect clip = MaskClip(*mask, *entry.camera);
        if (!Overlap(clip, bounds)) continue;
        _painter.PushClip(clip);
        _painter.DrawSprite(renderer.sprite, draw);
        _painter.PopClip();
    }
}

// Builds the ring as a triangle mesh whose colour fades from the crest to nothing at both edges.
// The centre is a fraction of each screen axis, but radius and thickness use the shorter side
// alone, which keeps the ring round on a wide screen.
void SceneDrawer::DrawWave(const scene::Material& wave, gfx::Color tint) {
    static const int centerX = scene::Material::PropertyToId("_CenterX");
    static const int centerY = scene::Material::PropertyToId("_CenterY");
    static const int radiusId = scene::Material::PropertyToId("_Radius");
    static const int amplitudeId = scene::Material::PropertyToId("_Amplitude");
    const gfx::Vec2 screen = scene::Screen::Main().ReferenceSize();
    const float unit = std::min(screen.x, screen.y);
    const gfx::Vec2 center{wave.GetFloat(centerX) * screen.x, wave.GetFloat(centerY) * screen.y};
    const float radius = wave.GetFloat(radiusId) * unit;
    // This is half the ring's thickness. On a shorter side of 1000, radius 0.25 and amplitude 0.05
    // give a crest at 250 and a half of 0.05 * 4 * 1000 / 2 = 100, so the circles lie at 150, 250
    // and 350.
    const float half = wave.GetFloat(amplitudeId) * KWaveThicknessPerAmplitude * unit / 2;
    // Adding the values up tests them all at once, since a single NaN or infinity makes the sum
    // non-finite. A wave with no radius or no amplitude has nothing to show and is skipped before
    // any vertex is made.
    if (!std::isfinite(radius + half + center.x + center.y) || half <= 0 || radius <= 0) return;
    // The edges keep the tint's red, green and blue and lose only alpha, so the blend across a
    // band changes opacity and not hue.
    const gfx::Color crest = tint.WithAlpha(tint.a * KWaveCrestAlpha);
    const gfx::Color clear = tint.WithAlpha(0);
    // Three circles (inside edge, crest, outside edge), two bands of quads between them.
    const float radii[] = {std::max(0.0f, radius - half), radius, radius + half};
    _vertices.clear();
    _indices.clear();
    // The loop runs one step past the last segment, repeating the first spoke at a full turn. That
    // makes 49 spokes of 3 vertices, and the last segment can use the spoke after it without
    // wrapping its indices.
    for (int i = 0; i <= KWaveSegments; ++i) {
        const float angle = 2 * 3.14159265f * static_cast<float>(i) / KWaveSegments;
        const gfx::Vec2 along{std::cos(angle), std::sin(angle)};
        for (int ring = 0; ring < 3; ++ring)
            _vertices.push_back({center + along * radii[ring], ring == 1 ? crest : clear, {}});
    }
    for (int i = 0; i < KWaveSegments; ++i) {
        for (int band = 0; band < 2; ++band) {
            // Spoke i starts at vertex i * 3, so a is a point on this spoke and b = a + 3 the same
            // circle on the next. For i = 2 and band 1 that is a = 7 and b = 10, giving triangles
            // 7, 10, 11 and 7, 11, 8.
            const int a = i * 3 + band;
            const int b = a + 3;
            _indices.insert(_indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    _painter.DrawGeometry(_vertices, _indices, nullptr);
}

// Each segment becomes its own quad of four vertices, and all of them go to the painter in one
// call. Fewer than two points make no segment. The width is in world units and is turned into
// pixels by the camera.
void SceneDrawer::DrawLine(const ui::LineRenderer& line, const DrawEntry& entry) {
    if (line.positions.size() < 2 || line.color.a <= 0) return;
    const scene::Transform& transform = line.GetNode().GetTransform();
    const float halfWidth = line.width * entry.camera->PixelsPerUnit() / 2;
    _vertices.clear();
    _indices.clear();
    auto toScreen = [&](gfx::Vec3 point) {
        // Points kept in the node's own space go through its transform first, so such a line
        // follows the node; world-space points go straight to the camera.
        return entry.camera->WorldToScreenPoint(line.useWorldSpace ? point : transform.TransformPoint(point));
    };
    gfx::Vec2 from = toScreen(line.positions.front());
    for (size_t i = 1; i < line.positions.size(); ++i) {
        const gfx::Vec2 to = toScreen(line.positions[i]);
        const gfx::Vec2 along = to - from;
        const float length = along.Length();
        // Repeated points give a zero length, which would divide by zero below, so they add no
        // quad.
        if (length > 0) {
            // The segment's direction turned a quarter and resized to half the line width. For a
            // segment (10, 0) and a half width of 2 it is (0, 10) * 0.2 = (0, 2), which puts the
            // corners 2 pixels to either side.
            const gfx::Vec2 side = gfx::Vec2{-along.y, along.x} * (halfWidth / length);
            const int first = static_cast<int>(_vertices.size());
            for (gfx::Vec2 corner : {from + side, from - side, to - side, to + side})
                _vertices.push_back({corner, line.color, {}});
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        from = to;
    }
    _painter.DrawGeometry(_vertices, _indices, nullptr);
}

void SceneDrawer::DrawParticles(const ui::ParticleSystem& system, const DrawEntry& entry) {
    if (system.Particles().empty()) return;
    const scene::Transform& transform = system.GetNode().GetTransform();
    // Local particles move with the node, so their positions need its transform; otherwise they
    // are already world positions.
    const bool local = system.Settings().simulationSpace == ui::SimulationSpace::Local;
    const float pixelsPerUnit = entry.camera->PixelsPerUnit();
    const gfx::Sprite& sprite = system.sprite;
    const bool textured = sprite.IsValid();
    gfx::Rect uv{0, 0, 1, 1};
    if (textured) {
        const float width = static_cast<float>(sprite.bitmap->Width());
        const float height = static_cast<float>(sprite.bitmap->Height());
        // Texture coordinates are fractions of the whole bitmap, not of the sprite. A 32 by 32
        // sprite at (64, 0) in a 128 by 128 bitmap gets {0.5, 0, 0.25, 0.25}.
        uv = {sprite.rect.x / width, sprite.rect.y / height, sprite.rect.width / width, sprite.rect.height / height};
    }
    _vertices.clear();
    _indices.clear();
    for (const ui::Particle& particle : system.Particles()) {
        const gfx::Vec3 world = local ? transform.TransformPoint(particle.position) : particle.position;
        const gfx::Vec2 center = entry.camera->WorldToScreenPoint(world);
        const float half = particle.size * pixelsPerUnit / 2;
        // Indices count from the start of the shared buffer, so each quad needs the number of
        // vertices already there: the third particle starts at 8.
        const int first = static_cast<int>(_vertices.size());
        _vertices.push_back({{center.x - half, center.y - half}, particle.color, {uv.x, uv.y}});
        _vertices.push_back({{center.x + half, center.y - half}, particle.color, {uv.x + uv.width, uv.y}});
        _vertices.push_back({{center.x + half, center.y + half}, particle.color, {uv.x + uv.width, uv.y + uv.height}});
        _vertices.push_back({{center.x - half, center.y + half}, particle.color, {uv.x, uv.y + uv.height}});
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    _painter.DrawGeometry(_vertices, _indices, textured ? sprite.bitmap : nullptr);
}

// The cases are tried in order and the first that fits draws the image, so their order is part of
// the behaviour: a veil wins over a fill, and a fill over a wrapped texture. Tint, disabled button
// tint and canvas alpha are multiplied together beforehand and hold for all of them. A node
// without a RectTransform has no place on the screen and is skipped.
void SceneDrawer::DrawImage(const ui::Image& image, const DrawEntry& entry) {
    const auto* rectTransform = image.GetNode().GetComponent<scene::RectTransform>();
    if (!rectTransform) return;
    gfx::Color color = image.color;
    if (image.material) color = color * image.material->MainColor();
    if (const auto* button = image.GetNode().GetComponent<ui::Button>(); button && !button->interactable)
        color = color * button->disabledTint;
    color = WithAlphaTimes(color, entry.alpha);
    if (color.a <= 0) return;
    const gfx::Rect box = rectTransform->ScreenRect();

    if (IsVeiledMaterial(image.material.get())) {
        // Only the alpha of the image's colour counts here. At alpha 0.5 the veil is black at 0.45
        // * 0.5 = 0.225, so it fades along with its canvas group.
        _painter.FillRect(box, gfx::Color::Black().WithAlpha(KVeilAlpha * color.a));
        return;
    }
    // Tested before the sprite check because a filled image without a sprite is still drawn, as a
    // plain coloured shape.
    if (image.type == ui::ImageType::Filled) {
        DrawFilledImage(image, image.DrawRect(box), color);
        return;
    }
    if (!image.sprite.IsValid()) {
        _painter.FillRect(box, color);
        return;
    }
    if (const auto offset = TextureOffset(image.material.get())) {
        DrawWrappedSprite(image.sprite, box, *offset, color);
        return;
    }
    if (image.preserveAspect) {
        SpriteDraw draw;
        draw.dest = image.DrawRect(box);
        draw.tint = color;
        _painter.DrawSprite(image.sprite, draw);
        return;
    }
    // The corners, unlike the plain box, carry the node's rotation, which QuadToSpriteDraw turns
    // into an angle.
    const auto corners = rectTransform->ScreenCorners();
    _painter.DrawSprite(image.sprite, QuadToSpriteDraw(corners, color));
}

void SceneDrawer::DrawWrappedSprite(const gfx::Sprite& sprite, gfx::Rect box, gfx::Vec2 offset, gfx::Color color) {
    // The texture repeats: each axis is cut where the shifted texture wraps, giving up
    // to four pieces. A positive y offset moves the picture up, as texture v runs up.
    const gfx::RectInt source = sprite.rect;
    // With a width of 200 and an x offset of 0.25 the cut is at 50: the box starts with source
    // columns 50 to 199, followed by 0 to 49. Rounding can land on the full size, as a y offset of
    // 0 does, and the remainder brings that back to 0, leaving one uncut piece.
    const int cutX = static_cast<int>(std::lround(offset.x * static_cast<float>(source.width))) % source.width;
    const int cutY = static_cast<int>(std::lround((1 - offset.y) * static_cast<float>(source.height))) % source.height;
    struct Span {
        int from, length;
    };
    const Span columns[] = {{cutX, source.width - cutX}, {0, cutX}};
    const Span rows[] = {{cutY, source.height - cutY}, {0, cutY}};
    const float scaleX = box.width / static_cast<float>(source.width);
    const float scaleY = box.height / static_cast<float>(source.height);
    float destY = box.y;
    for (const Span& row : rows) {
        // A cut at 0 leaves the second span empty; it is skipped so that no piece of zero size is
        // drawn.
        if (row.length <= 0) continue;
        float destX = box.x;
        for (const Span& column : columns) {
            if (column.length <= 0) continue;
            gfx::Sprite piece = sprite;
            piece.rect = {source.x + column.from, source.y + row.from, column.length, row.length};
            SpriteDraw draw;
            draw.dest = {destX, destY, column.length * scaleX, row.length * scaleY};
            draw.tint = color;
            _painter.DrawSprite(piece, draw);
            destX += column.length * scaleX;
        }
        destY += row.length * scaleY;
    }
}

void SceneDrawer::DrawFilledImage(const ui::Image& image, gfx::Rect rect, gfx::Color color) {
    // The fan's points are fractions of the rectangle. Fewer than three enclose no area, so an
    // image filled to nothing draws nothing.
    const std::vector<gfx::Vec2> fan = image.FillFan();
    if (fan.size() < 3) return;
    const gfx::Sprite& sprite = image.sprite;
    const bool textured = sprite.IsValid();
    _vertices.clear();
    _indices.clear();
    for (gfx::Vec2 point : fan) {
        gfx::Vec2 uv;
        if (textured) {
            // The same point gives both the place on the screen and the place in the texture, so a
            // partial fill cuts the picture off and does not squeeze it.
            uv = {(sprite.rect.x + point.x * sprite.rect.width) / sprite.bitmap->Width(),
                  (sprite.rect.y + point.y * sprite.rect.height) / sprite.bitmap->Height()};
        }
        _vertices.push_back({{rect.x + point.x * rect.width, rect.y + point.y * rect.height}, color, uv});
    }
    // All triangles share point 0. Five points give 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) _indices.insert(_indices.end(), {0, i, i + 1});
    _painter.DrawGeometry(_vertices, _indices, textured ? sprite.bitmap : nullptr);
}

void SceneDrawer::DrawText(const ui::Text& text, const DrawEntry& entry) {
    if (text.GetText().empty()) return;
    // The pieces are placed with the layout given to the constructor, which has to measure as the
    // painter draws, or the glyphs will not fit their rectangles.
    const ui::TextArrangement arrangement = text.Arrange(_layout);
    const std::vector<ui::TextRun>& runs = text.Runs();
    for (const ui::PlacedRun& piece : arrangement.pieces) {
        const ui::TextRun& run = runs[piece.runIndex];
        const gfx::Color color = WithAlphaTimes(text.RunColor(run), entry.alpha);
        if (run.IsSprite()) {
            const ui::SpriteAtlas* atlas = text.Atlas();
            const gfx::Sprite* icon = atlas ? atlas->Get(run.spriteIndex) : nullptr;
            if (!icon || !icon->IsValid()) continue;
            SpriteDraw draw;
            draw.dest = piece.rect;
            // Icons keep their own colours and take only the alpha of the run, so they fade
            // together with the words around them.
            draw.tint = gfx::Color::White().WithAlpha(color.a);
            _painter.DrawSprite(*icon, draw);
            continue;
        }
        _painter.DrawText({piece.text, text.fontId, run.fontSize, run.bold, piece.rect, color});
    }
}

}  // namespace engine::render
