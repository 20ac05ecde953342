#pragma once
// A number that stands for everything a frame asks to be drawn: every draw call
// the scene drawer makes, with the bitmaps by id (and whether each is still being
// painted), the texts, colours, places and clips. Two frames with the same
// fingerprint paint the same pixels, so a window that shows the one need not be
// drawn again for the other.
#include <cstdint>
#include <span>

#include "engine/render/draw_list.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine::render {

class FrameFingerprint final : public Painter {
public:
    static uint64_t Of(const DrawList& list, const ui::ITextLayout& layout);

    void DrawSprite(const gfx::Sprite& sprite, const SpriteDraw& draw) override;
    void FillRect(gfx::Rect rect, gfx::Color color) override;
    void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                      const gfx::BitmapPtr& texture) override;
    void DrawText(const TextDraw& draw) override;
    void PushClip(gfx::Rect rect) override;
    void PopClip() override;

    uint64_t Value() const { return _hash; }

private:
    void Mix(const void* bytes, size_t size);
    template <class T>
    void Mix(const T& value) {
        Mix(&value, sizeof value);
    }
    void Mix(const gfx::BitmapPtr& bitmap);

    uint64_t _hash = 1469598103934665603ull;
};

}  // namespace engine::render
