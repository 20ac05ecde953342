#pragma once
// The debug panel drawn over the game with Dear ImGui, in a window of a debug
// build: F1 opens and closes it; while it is open it takes the pointer and the keys
// it is using. Its categories open and close; buttons act after the frame is drawn,
// so what they start (or throw) happens outside the drawing.
#include <functional>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/render/sdl/sdl_overlays.hpp"
#include "engine/rx/disposable.hpp"
#include "game/debug/debug_panel.hpp"
#include "game/debug/imgui_sdl_painter.hpp"

struct ImGuiContext;

namespace cheats {

class DebugPanelView final : public engine::render::sdl::ISdlOverlay, public engine::rx::IDisposable {
public:
    static constexpr SDL_Keycode KToggleKey = SDLK_F1;

    // Shows itself over the window through `overlays` until disposed.
    DebugPanelView(DebugPanel& panel, engine::render::sdl::SdlOverlays& overlays);
    DebugPanelView(const DebugPanelView&) = delete;
    DebugPanelView& operator=(const DebugPanelView&) = delete;
    ~DebugPanelView() override;

    bool HandleEvent(const SDL_Event& event) override;
    void Draw(SDL_Window& window, SDL_Renderer& renderer) override;
    void Dispose() override;

private:
    void Start(SDL_Window& window, SDL_Renderer& renderer);
    void DrawField(const DebugPanel::Field& field);
    void DrawQuestion();

    DebugPanel& _panel;
    engine::render::sdl::SdlOverlays& _overlays;
    bool _disposed = false;
    ImGuiContext* _imgui = nullptr;  // made on the first frame drawn open
    std::unique_ptr<ImGuiSdlPainter> _painter;
    std::vector<std::function<void()>> _actions;
};

}  // namespace cheats
