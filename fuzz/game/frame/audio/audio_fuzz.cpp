// "audio.json" as start-up loads it: the sounds, or none when the file cannot be
// used, never an exception or a crash.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_support.hpp"
#include "game/frame/audio/audio_content.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::SilenceLog(), true);
    (void)quiet;
    static const fuzz::ScratchFolder folder;
    audio::AudioContent::Load(folder.Fill("audio.json", fuzz::Text(data, size)));
    return 0;
}
