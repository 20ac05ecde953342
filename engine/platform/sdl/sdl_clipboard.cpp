#include "engine/platform/sdl/sdl_clipboard.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>

#include "engine/platform/log.hpp"

namespace engine::platform {

std::string SdlClipboard::GetText() const {
    // SDL hands out a copy that the caller frees; an empty one when there is no text.
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? std::string(text.get()) : std::string();
}

void SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Warning(fmt::format("Setting the clipboard failed: {}", SDL_GetError()));
}

}  // namespace engine::platform
