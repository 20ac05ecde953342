// "ads.json" as start-up loads it: the ad settings, or the code defaults when the
// file cannot be used, never an exception or a crash.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_support.hpp"
#include "game/services/ads/ads_content.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::SilenceLog(), true);
    (void)quiet;
    static const fuzz::ScratchFolder folder;
    ads::AdsContent::Load(folder.Fill(ads::AdsContent::KFileName, fuzz::Text(data, size)));
    return 0;
}
