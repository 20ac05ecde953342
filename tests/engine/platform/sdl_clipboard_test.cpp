/*
 * Checks that text, including a two-byte UTF-8 character, survives the SDL clipboard, and that it
 * can be emptied.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/sdl_clipboard.hpp"

TEST(SdlClipboard, RoundTripsTextOnTheOffscreenDriver) {
    // SDL chooses its video driver during initialisation, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine::platform::SdlClipboard clipboard;
    clipboard.SetText("FERN-1234 \xC3\xA9");
    EXPECT_EQ(clipboard.GetText(), "FERN-1234 \xC3\xA9");
    clipboard.SetText("");
    EXPECT_EQ(clipboard.GetText(), "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
