// A fixed-step run is the same game whatever draws it: the first session played
// headless and in a window (SDL's offscreen driver under the tests) leaves the same
// save file, but for the date-times the device's clock stamps in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/app/fernwick_run.hpp"
#include "tests/app/first_session.hpp"

namespace app_tests {
namespace {

// The file without the values read off the device's clock.
nlohmann::json WithoutClockTimes(nlohmann::json value) {
    if (value.is_object()) {
        nlohmann::json kept = nlohmann::json::object();
        for (auto& [key, item] : value.items())
            if (!key.ends_with("DateTime")) kept[key] = WithoutClockTimes(item);
        return kept;
    }
    if (value.is_array())
        for (auto& item : value) item = WithoutClockTimes(item);
    return value;
}

TEST(FernwickFixedStep, TheFirstSessionSavesTheSameGameHeadlessAndInAWindow) {
    const FernwickDevice headless("FixedStepHeadless");
    const auto headlessRun = headless.Run(KSessionEnd, FirstSession());
    ASSERT_EQ(headlessRun.exitCode, 0) << headlessRun.log;

    const FernwickDevice windowed("FixedStepWindowed");
    const auto script = windowed.File("input.txt");
    std::ofstream(script) << FirstSession();
    // SDL's software renderer in a small window: what it shows is scaled, the game is not.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const auto windowedRun = windowed.RunExactly({"--fixed-step", "--seed", "7", "--data-dir",
                                                  windowed.DataFolder().string(), "--frames",
                                                  std::to_string(KSessionEnd), "--input-script", script.string(),
                                                  "--window-size", "270x480"});
    ASSERT_EQ(windowedRun.exitCode, 0) << windowedRun.log;

    const auto saved = headless.ReadJson("savegame.json");
    ASSERT_EQ(saved["Progress"]["Level"], 2) << "the session won level 1";
    EXPECT_EQ(WithoutClockTimes(windowed.ReadJson("savegame.json")), WithoutClockTimes(saved));
}

}  // namespace
}  // namespace app_tests
