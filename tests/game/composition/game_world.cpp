/*
 * Builds the whole game on test services and drives it frame by frame. The constructor hands the
 * engine services and the SDK doubles to GameComposition; from then on a caller advances the game
 * by stepping the loop, through RunUntil or a played script. Lookups go through the draw list, so
 * a test finds what is drawn and nothing hidden. SavedGame reads the outcome back from the scratch
 * folder, and the destructor quits the game before taking it apart.
 */
#include "tests/game/composition/game_world.hpp"

#include "engine/input/node_lookup.hpp"
#include "engine/platform/text_file.hpp"
#include "engine/render/draw_list.hpp"
#include "game/composition/sdk_installers.hpp"
#include "game/frame/savegame/savegame_service.hpp"
#include "tests/support/no_ads.hpp"
#include "tests/support/silent_analytics.hpp"

namespace composition::testing {

namespace {

SdkInstallers Doubles() {
    return {[](engine::di::Context& context) {
                context.BindInstance(std::make_shared<test_support::SilentAnalytics>())
                    .As<analytics::IAnalyticsService>();
            },
            [](engine::di::Context& context) {
                context.BindInstance(std::make_shared<test_support::NoAds>()).As<ads::IAdsService>();
            }};
}

}  // namespace

GameWorld::GameWorld(const std::string& name, bool debugBuild)
    : HeadlessRun("fernwick_game_world", name), platformInfo(engine::platform::RuntimePlatform::Desktop, debugBuild) {
    // The runtime gets the art kit before the game is composed, and both use the same one.
    runtime.UseArtKit(artKit);
    game = std::make_unique<GameComposition>(
        EngineServices{loop, runtime.Tweens(), sceneManager, screen, templates, assets, *artKit, mixer, renderer,
                       appEvents, pointer, dataFolder, prefs, random, lifecycle, network, platformInfo, links,
                       clipboard, backToHome, vibrator, wallpaperStarter, clock, overlays,
                       std::filesystem::path(FERNWICK_SOURCE_DIR) / "content", false, std::nullopt},
        Doubles());
}

GameWorld::~GameWorld() {
    // Quitting saves the game before its contexts end, as the executable does.
    lifecycle.Quit();
    game.reset();
}

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last step. A limit of 0 is a plain check.
bool GameWorld::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        loop.Step();
    }
    return done();
}

bool GameWorld::TapWhenShown(const std::string& path) {
    // The screen covers swallow presses while they show.
    auto uncovered = [this] { return !Find("CloudTransitionView") && !Find("ScreenFadingView"); };
    // Both conditions must hold in the same frame, because the tap is played from the very next
    // one.
    if (!RunUntil([&] { return Find(path) != nullptr && uncovered(); })) return false;
    return Play("0 tap " + path + "\n") == 0;
}

int GameWorld::Play(const std::string& script) {
    return test_support::PlayInputScript(loop, pointer, appEvents, [this] { return sceneManager.Roots(); }, script);
}

// Collects a fresh draw list on every call, so a hidden or unloaded node gives null. The node
// belongs to its scene; look it up again after running frames.
engine::scene::Node* GameWorld::Find(const std::string& path) const {
    const auto found = engine::input::FindTopmostNode(engine::render::DrawList::Collect(sceneManager.Roots()), path);
    return found ? found->node : nullptr;
}

nlohmann::json GameWorld::SavedGame() const {
    // The saves asked for are written first, as the next frames would.
    if (auto context = game->Scenes().GameContext()) context->Resolve<savegame::SavegameService>()->WriteDue();
    // A save file that does not exist or does not parse throws here, which fails the calling test.
    return nlohmann::json::parse(engine::platform::ReadTextFile(folder / "savegame.json").value());
}

}  // namespace composition::testing
