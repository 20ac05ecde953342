#pragma once
// The save file by hand: a copy on the clipboard, a fresh start, and one stored
// snapshot in the preferences ("QuickSave") to go back to. A reset or a load starts
// the game again from scene 0, so every model reads the new root.
#include <string>

#include "engine/platform/i_clipboard.hpp"
#include "engine/platform/i_player_prefs.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/debug/cheat_container.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"

namespace cheats {

class SavegameCheats final : public CheatContainer {
public:
    static constexpr const char* KQuickSaveKey = "QuickSave";
    static constexpr const char* KResetQuestion = "Reset the save file? Everything played so far is lost.";

    struct Services {
        savegame::ISavegameService& savegameService;
        scenes::ISceneLoadingService& sceneLoading;
        engine::platform::IClipboard& clipboard;
        engine::platform::IPlayerPrefs& prefs;
        const engine::time::IDeviceClock& clock;
    };

    explicit SavegameCheats(Services services) : _services(services) {}

    std::vector<CheatOption> Options() override;

    void CopySavegameToClipboard();
    void ResetSavegame();
    void QuickSave();
    // Without a stored snapshot, or with one that is no game, logs and changes nothing.
    void QuickLoad();

private:
    Services _services;
};

}  // namespace cheats
