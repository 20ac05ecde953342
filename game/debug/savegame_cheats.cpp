#include "game/debug/savegame_cheats.hpp"

#include "engine/platform/log.hpp"
#include "game/frame/savegame/savegame_serializer.hpp"

namespace cheats {

namespace {
constexpr const char* KCategory = "Savegame";
constexpr int KIndent = 2;
}  // namespace

using savegame::SavegameSerializer;

std::vector<CheatOption> SavegameCheats::Options() {
    auto reset = CheatOption::Button("ResetSavegame", KCategory, [this] { ResetSavegame(); });
    reset.confirmation = KResetQuestion;
    return {
        CheatOption::Button("CopySavegameToClipboard", KCategory, [this] { CopySavegameToClipboard(); }),
        reset,
        CheatOption::Button("QuickSave", KCategory, [this] { QuickSave(); }),
        CheatOption::Button("QuickLoad", KCategory, [this] { QuickLoad(); }),
    };
}

void SavegameCheats::CopySavegameToClipboard() {
    const auto document =
        SavegameSerializer::ToJson(_services.savegameService.GetSavegame(), _services.clock.LocalOffset());
    _services.clipboard.SetText(document.dump(KIndent));
}

void SavegameCheats::ResetSavegame() {
    _services.savegameService.ResetSavegame();
    _services.sceneLoading.ResetToInitScene();
}

void SavegameCheats::QuickSave() {
    _services.prefs.SetString(KQuickSaveKey, SavegameSerializer::ToText(_services.savegameService.GetSavegame(),
                                                                         _services.clock.LocalOffset()));
    _services.prefs.Save();
}

void SavegameCheats::QuickLoad() {
    if (!_services.prefs.HasKey(KQuickSaveKey)) {
        engine::platform::Log::Error("QuickLoad: there is no QuickSave to load");
        return;
    }
    if (!_services.savegameService.LoadSavegame(_services.prefs.GetString(KQuickSaveKey, ""))) return;
    _services.sceneLoading.ResetToInitScene();
}

}  // namespace cheats
