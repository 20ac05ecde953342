/*
 * Passes a link to SDL and turns its zero-for-success result into true; failure logs SDL's error
 * text.
 */
#include "engine/platform/sdl/sdl_link_opener.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/log.hpp"

namespace engine::platform {

bool SdlLinkOpener::OpenAllowed(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(fmt::format("Opening a link failed: {}", SDL_GetError()));
    return false;
}

}  // namespace engine::platform
