/*
 * Lets a test see and steer the panel's side effects through plain public fields: lists and
 * counters grow with the calls, and settable fields feed the answers. Some fakes reply within the
 * call, such as coin landings and scene loads; others hold the panel back until the test emits on
 * a subject or runs a stored callback. Nothing here clears itself, so a test with several rounds
 * must reset the records, compare differences or read the last entry.
 */
#pragma once
// Stand-ins for the services around the level-won panel that record what they were
// asked and answer when the test says so.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/i_platform_info.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/gameplay/particles/i_particle_attractor_service.hpp"
#include "game/progression/level_won/i_background_picture.hpp"
#include "game/progression/level_won/i_spins_reward.hpp"
#include "game/progression/level_won/i_wallpaper_unlocks.hpp"
#include "game/services/ads/i_ads_service.hpp"
#include "tests/support/answering_ads.hpp"

namespace level_won_test {

// Records every coin flight and lets the coins land at once.
class FakeAttractor final : public particles::IParticleAttractorService {
public:
    // Has to be the service the controller pays into, or the coins it buffers would stay held.
    explicit FakeAttractor(resources::IResourcesService& resources) : _resources(resources) {}
    void SpawnCoinParticles(engine::gfx::Vec3, uint32_t amount) override {
        coinFlights.push_back(amount);
        // Released in the same call: a flight of 250 takes 250 out of the buffer at once, so coins
        // held back can only be seen before the flight starts.
        _resources.BufferedCoins().Debuffer(amount);
    }
    void SpawnProgressTargetParticles(engine::gfx::Vec3, int, int, std::function<void(int)>) override {}
    std::vector<uint32_t> coinFlights;

private:
    resources::IResourcesService& _resources;
};

using FakeAds = test_support::AnsweringAds;

class FakeSpinsReward final : public level_won::ISpinsReward {
public:
    std::optional<int> UnlockSlotsLevel() const override { return unlockLevel; }
    engine::gfx::Sprite SpinSprite() const override { return engine::gfx::Sprite{}; }
    engine::rx::Observable<engine::rx::Unit> AnnounceSpins(uint32_t amount) override {
        announced.push_back(amount);
        return seen.AsObservable();
    }

    // Left empty, a win pays coins; with 4 set, a win on level 4 or 5 pays spins.
    std::optional<int> unlockLevel;
    std::vector<uint32_t> announced;
    // A subject keeps no past value, so emit only after the reward was taken and the panel has
    // subscribed.
    engine::rx::Subject<engine::rx::Unit> seen;
};

class FakeWallpapers final : public level_won::IWallpaperUnlocks {
public:
    bool AlbumAvailable() const override { return available; }
    std::string SimpleWallpaperName(int level) const override { return "Level wallpaper " + std::to_string(level); }
    engine::gfx::Sprite SimpleWallpaperPreview(int) const override { return {}; }
    std::string LiveWallpaperName(int chapter) const override { return "Live wallpaper " + std::to_string(chapter); }
    engine::gfx::Sprite LiveWallpaperPreview(int) const override { return {}; }
    void SelectWallpapersTab() override { ++tabSelections; }

    bool available = true;
    int tabSelections = 0;
};

class FakeBackground final : public level_won::IBackgroundPicture {
public:
    void SetBackgroundSprite(const engine::gfx::Sprite& sprite) override { pictures.push_back(sprite); }
    std::vector<engine::gfx::Sprite> pictures;
};

class FakeTransitions final : public transitions::IScreenTransitionService {
public:
    void FadeOutFadeInBlack(Callback) override {}
    void FadeOutToBlack(Callback) override {}
    void FadeOutToClouds(Callback callback) override {
        ++cloudCovers;
        // Kept and not run, so the test decides when the clouds cover the screen. A second call
        // would replace it unseen but for the counter.
        covered = std::move(callback);
    }
    void FadeIn(Callback) override { ++fadeIns; }
    int cloudCovers = 0;
    int fadeIns = 0;
    Callback covered;
};

class FakeSceneLoading final : public scenes::ISceneLoadingService {
public:
    const engine::rx::IReadOnlyReactiveProperty<int>& CurrentSceneIndex() const override { return _current; }
    void LoadScene(int sceneIndex, Callback callback) override {
        loads.push_back(sceneIndex);
        // The load ends inside the call, so what the caller does afterwards can be checked
        // straight away.
        if (callback) callback();
    }
    void LoadPreviousScene(Callback) override {}
    void ResetToInitScene() override {}
    std::vector<int> loads;

private:
    engine::rx::ReactiveProperty<int> _current{4};
};

class FakePlatform final : public engine::platform::IPlatformInfo {
public:
    engine::platform::RuntimePlatform Platform() const override { return platform; }
    bool IsDebugBuild() const override { return false; }
    engine::platform::RuntimePlatform platform = engine::platform::RuntimePlatform::Desktop;
};

}  // namespace level_won_test
