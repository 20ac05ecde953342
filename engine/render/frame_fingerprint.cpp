/*
 * Hashes a frame by posing as its painter: Of lets SceneDrawer draw the list into a
 * FrameFingerprint, and each paint call mixes a tag and its arguments into the running hash
 * instead of painting. The order of calls counts as much as their content.
 */
#include "engine/render/frame_fingerprint.hpp"

#include "engine/render/scene_drawer.hpp"

namespace engine::render {

namespace {

// Mixed in first by each paint call, to keep calls of different kinds with equal arguments apart.
enum class Call : uint8_t { Sprite, Fill, Geometry, Text, PushClip, PopClip };

}  // namespace

uint64_t FrameFingerprint::Of(const DrawList& list, const ui::ITextLayout& layout) {
    FrameFingerprint fingerprint;
    SceneDrawer(fingerprint, layout).Draw(list);
    return fingerprint.Value();
}

// Each byte is xored in before the multiplication, which wraps at 64 bits, so swapped bytes change
// the result.
void FrameFingerprint::Mix(const void* bytes, size_t size) {
    const auto* at = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) _hash = (_hash ^ at[i]) * 1099511628211ull;
}

// A null bitmap counts as id 0 and not pending. The pending flag changes the hash once painting
// finishes, though the id stays.
void FrameFingerprint::Mix(const gfx::BitmapPtr& bitmap) {
    Mix(bitmap ? bitmap->Id() : 0);
    Mix(bitmap && bitmap->IsPending());
}

void FrameFingerprint::DrawSprite(const gfx::Sprite& sprite, const SpriteDraw& draw) {
    Mix(Call::Sprite);
    Mix(sprite.bitmap);
    Mix(sprite.rect);
    Mix(draw.dest);
    Mix(draw.angleDegrees);
    Mix(draw.center);
    Mix(draw.flipX);
    Mix(draw.flipY);
    Mix(draw.tint);
}

void FrameFingerprint::FillRect(gfx::Rect rect, gfx::Color color) {
    Mix(Call::Fill);
    Mix(rect);
    Mix(color);
}

void FrameFingerprint::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                                    const gfx::BitmapPtr& texture) {
    Mix(Call::Geometry);
    Mix(texture);
    for (const Vertex& vertex : vertices) {
        Mix(vertex.position);
        Mix(vertex.color);
        Mix(vertex.uv);
    }
    Mix(indices.data(), indices.size_bytes());
}

void FrameFingerprint::DrawText(const TextDraw& draw) {
    Mix(Call::Text);
    Mix(draw.text.data(), draw.text.size());
    // The length marks where the text ends: "ab" with font "c" differs from "a" with font "bc".
    Mix(draw.text.size());
    Mix(draw.fontId.data(), draw.fontId.size());
    Mix(draw.fontSize);
    Mix(draw.bold);
    Mix(draw.dest);
    Mix(draw.color);
}

void FrameFingerprint::PushClip(gfx::Rect rect) {
    Mix(Call::PushClip);
    Mix(rect);
}

void FrameFingerprint::PopClip() { Mix(Call::PopClip); }

}  // namespace engine::render
