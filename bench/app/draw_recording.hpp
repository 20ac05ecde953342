#pragma once
// A frame's draw calls as the scene drawer asks them of a painter, kept so they
// can be replayed without the engine, and what they cost SDL's blitters: how many
// pictures are copied, how many of them scaled, and how many pixels are written.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/painter.hpp"

namespace bench {

struct SpriteCall {
    engine::gfx::Sprite sprite;
    engine::render::SpriteDraw draw;
};
struct FillCall {
    engine::gfx::Rect rect;
    engine::gfx::Color color;
};
struct GeometryCall {
    std::vector<engine::render::Vertex> vertices;
    std::vector<int> indices;
    engine::gfx::BitmapPtr texture;
};
struct TextCall {
    std::string text;
    std::string fontId;
    float fontSize;
    bool bold;
    engine::gfx::Rect dest;
    engine::gfx::Color color;
};
struct ClipCall {
    std::optional<engine::gfx::Rect> push;  // none: pop
};
using DrawCall = std::variant<SpriteCall, FillCall, GeometryCall, TextCall, ClipCall>;

class DrawRecording final : public engine::render::Painter {
public:
    void DrawSprite(const engine::gfx::Sprite& sprite, const engine::render::SpriteDraw& draw) override;
    void FillRect(engine::gfx::Rect rect, engine::gfx::Color color) override;
    void DrawGeometry(std::span<const engine::render::Vertex> vertices, std::span<const int> indices,
                      const engine::gfx::BitmapPtr& texture) override;
    void DrawText(const engine::render::TextDraw& draw) override;
    void PushClip(engine::gfx::Rect rect) override;
    void PopClip() override;

    const std::vector<DrawCall>& Calls() const { return _calls; }
    int Copies() const;
    // Copies whose picture is not shown at its own size (at a window scale of 1).
    int ScaledCopies() const;
    // Pixels the copies cover, in millions.
    double CopiedMegapixels() const;

private:
    std::vector<DrawCall> _calls;
};

}  // namespace bench
