#pragma once

namespace scenes {

// Build indices of the game's scenes. 0 and 1 stay loaded for the whole run; one
// content scene (2 to 5) shows above them; 6 runs alone as the live wallpaper.
struct SceneIndex final {
    SceneIndex() = delete;

    static constexpr int INIT = 0;
    static constexpr int GAMECONTEXT = 1;
    static constexpr int WELCOME = 2;
    static constexpr int MAP = 3;
    static constexpr int GAMEPLAY = 4;
    static constexpr int COLLECTION = 5;
    static constexpr int WALLPAPER = 6;
};

}  // namespace scenes
