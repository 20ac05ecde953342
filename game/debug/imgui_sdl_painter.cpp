#include "game/debug/imgui_sdl_painter.hpp"

#include <stdexcept>

namespace cheats {

ImGuiSdlPainter::ImGuiSdlPainter(SDL_Renderer& renderer) : _renderer(renderer) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    _fontTexture = SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!_fontTexture) throw std::runtime_error(std::string("Cannot make the debug panel's font texture: ") + SDL_GetError());
    SDL_UpdateTexture(_fontTexture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(_fontTexture, SDL_BLENDMODE_BLEND);
    io.Fonts->SetTexID(static_cast<ImTextureID>(_fontTexture));
}

ImGuiSdlPainter::~ImGuiSdlPainter() {
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    SDL_DestroyTexture(_fontTexture);
}

void ImGuiSdlPainter::Paint(const ImDrawData& data) {
    const ImVec2 scale = data.FramebufferScale.x > 0 ? data.FramebufferScale : ImVec2(1, 1);
    SDL_Rect previousClip;
    const bool clipped = SDL_RenderIsClipEnabled(&_renderer);
    SDL_RenderGetClipRect(&_renderer, &previousClip);
    float previousScaleX = 1;
    float previousScaleY = 1;
    SDL_RenderGetScale(&_renderer, &previousScaleX, &previousScaleY);
    SDL_RenderSetScale(&_renderer, scale.x, scale.y);

    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& drawList = *data.CmdLists[list];
        const ImDrawVert* vertices = drawList.VtxBuffer.Data;
        const ImDrawIdx* indices = drawList.IdxBuffer.Data;
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            if (command.UserCallback) continue;  // the panel adds none
            const ImVec2 from(command.ClipRect.x - data.DisplayPos.x, command.ClipRect.y - data.DisplayPos.y);
            const ImVec2 to(command.ClipRect.z - data.DisplayPos.x, command.ClipRect.w - data.DisplayPos.y);
            if (to.x <= from.x || to.y <= from.y) continue;
            const SDL_Rect clip{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
                                static_cast<int>(to.y - from.y)};
            SDL_RenderSetClipRect(&_renderer, &clip);
            const ImDrawVert* first = vertices + command.VtxOffset;
            SDL_RenderGeometryRaw(&_renderer, static_cast<SDL_Texture*>(command.GetTexID()),
                                  reinterpret_cast<const float*>(&first->pos), sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert),
                                  reinterpret_cast<const float*>(&first->uv), sizeof(ImDrawVert),
                                  drawList.VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                                  indices + command.IdxOffset, static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
        }
    }

    SDL_RenderSetScale(&_renderer, previousScaleX, previousScaleY);
    SDL_RenderSetClipRect(&_renderer, clipped ? &previousClip : nullptr);
}

}  // namespace cheats
