#pragma once
// Paints Dear ImGui's draw lists with an SDL_Renderer: the font atlas becomes one
// texture, each command a clipped batch of textured triangles.
#include <SDL.h>
#include <imgui.h>

namespace cheats {

class ImGuiSdlPainter final {
public:
    // Makes the font texture of the current ImGui context on `renderer`.
    explicit ImGuiSdlPainter(SDL_Renderer& renderer);
    ImGuiSdlPainter(const ImGuiSdlPainter&) = delete;
    ImGuiSdlPainter& operator=(const ImGuiSdlPainter&) = delete;
    ~ImGuiSdlPainter();

    void Paint(const ImDrawData& data);

private:
    SDL_Renderer& _renderer;
    SDL_Texture* _fontTexture = nullptr;
};

}  // namespace cheats
