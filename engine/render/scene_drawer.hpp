#pragma once
// Paints a draw list: camera clears, world sprites (each mask it overlaps clipping
// it on its own, when it shows only inside masks), lines as quads per segment, particles
// as one batch of quads, and on canvases images (plain, coloured, filled),
// material stand-ins and rich text piece by piece. Blur and distortion materials
// have no shader here; such an image is drawn as a darkened veil over its rect,
// which is how a blurred backdrop reads. An image whose material sets "_OffsetX" or
// "_OffsetY" shows its picture repeated and shifted by that much, as a scrolling
// texture does. A world sprite whose material is a wave ("...Wave..." with
// "_CenterX", "_CenterY", "_Radius" and "_Amplitude") is drawn as the light ring of a
// distortion wave instead of its picture: centred at that viewport point (y running
// down), its radius and thickness in fractions of the screen's shorter side.
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine::scene {
class Material;
}  // namespace engine::scene

namespace engine::ui {
class Image;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace engine::ui

namespace engine::render {

class SceneDrawer final {
public:
    static constexpr float KVeilAlpha = 0.45f;
    // A wave's ring is this many amplitudes thick, at this alpha at its crest.
    static constexpr float KWaveThicknessPerAmplitude = 4;
    static constexpr float KWaveCrestAlpha = 0.55f;
    static constexpr int KWaveSegments = 48;

    SceneDrawer(Painter& painter, const ui::ITextLayout& layout) : _painter(painter), _layout(layout) {}

    void Draw(const DrawList& list);

private:
    void DrawSprite(const ui::SpriteRenderer& renderer, const DrawEntry& entry, const DrawList& list);
    void DrawWave(const scene::Material& wave, gfx::Color tint);
    void DrawLine(const ui::LineRenderer& line, const DrawEntry& entry);
    void DrawParticles(const ui::ParticleSystem& system, const DrawEntry& entry);
    void DrawImage(const ui::Image& image, const DrawEntry& entry);
    void DrawFilledImage(const ui::Image& image, gfx::Rect rect, gfx::Color color);
    // The sprite repeated across `box`, shifted by `offset` (each axis in [0, 1)).
    void DrawWrappedSprite(const gfx::Sprite& sprite, gfx::Rect box, gfx::Vec2 offset, gfx::Color color);
    void DrawText(const ui::Text& text, const DrawEntry& entry);

    Painter& _painter;
    const ui::ITextLayout& _layout;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine::render
