// The preferences file as the game reads it at start. Whatever it held, the store
// starts (empty when the file was unusable), and the file it then writes reads back
// without being refused.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/platform/player_prefs.hpp"
#include "fuzz/support/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::SilenceLog(), true);
    (void)quiet;
    static const fuzz::ScratchFolder folder;
    folder.Fill("prefs.json", fuzz::Text(data, size));
    std::filesystem::path broken;
    {
        engine::platform::PlayerPrefs prefs(folder.Path());
        broken = prefs.File().string() + ".broken";
        prefs.SetInt("fuzz", 1);  // something to write, so the file is rewritten
        if (!prefs.Save()) fuzz::Finding("the preferences could not be saved");
    }
    std::filesystem::remove(broken);
    engine::platform::PlayerPrefs reread(folder.Path());
    if (std::filesystem::exists(broken)) fuzz::Finding("the store refused the file it wrote itself");
    if (reread.GetInt("fuzz", 0) != 1) fuzz::Finding("a saved preference was lost");
    return 0;
}
