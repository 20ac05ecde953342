#pragma once
// Stand-ins for the services around the HUD that record what they were asked.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"
#include "game/services/analytics/i_analytics_service.hpp"

namespace hud_test {

// A press and release at the middle of the button, as a finger would.
inline void Tap(engine::ui::Button& button) {
    engine::ui::PointerEvent event{};
    const auto* rect = button.GetNode().GetComponent<engine::scene::RectTransform>();
    if (rect) event.position = rect->ScreenRect().Center();
    button.HandlePointerDown(event);
    button.HandlePointerUp(event);
}

class FakePause final : public pausing::IPauseService {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& Paused() const override { return _paused; }
    void Pause() override { _paused.SetValue(true); }
    void Unpause() override { _paused.SetValue(false); }

private:
    engine::rx::ReactiveProperty<bool> _paused{true};  // the game starts paused
};

class FakeSavegameService final : public savegame::ISavegameService {
public:
    explicit FakeSavegameService(savegame::Savegame& savegame) : _savegame(savegame) {}
    savegame::Savegame& GetSavegame() override { return _savegame; }
    std::shared_ptr<savegame::Savegame> SharedSavegame() const override { return nullptr; }
    engine::rx::Observable<savegame::Savegame*> PreSaveCallback() const override { return _preSave.AsObservable(); }
    void Save(bool) override { ++saves; }
    void ResetSavegame() override {}
    void LoadSavegame(const std::string&) override {}
    int saves = 0;

private:
    savegame::Savegame& _savegame;
    engine::rx::Subject<savegame::Savegame*> _preSave;
};

class FakeAnalytics final : public analytics::IAnalyticsService {
public:
    void LogLevelStart(int) override {}
    void LogAWatched(ads::AdPlacement) override {}
    void LogWallpaperInstalled(int, int) override {}
};

// Records the names of the sounds played.
class FakeAudio final : public audio::IAudioService {
public:
    void SetMuteAll(bool) override {}
    bool MusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}
    bool SfxEnabled() const override { return true; }
    void SetSfxEnabled(bool) override {}
    void PlayConnectSelectSfx(int) override { played.push_back("select"); }
    void PlayButtonClickSfx() override { played.push_back("click"); }
    void PlayConnectCombineSfx() override { played.push_back("combine"); }
    void PlayElementEvolveSfx() override { played.push_back("evolve"); }
    void PlayWinLevelSfx() override { played.push_back("win"); }
    void PlayOrganizeBoosterSfx() override {}
    void PlayEvolveBoosterSfx() override {}
    void PlayCombineBoosterSfx() override {}
    void PlayReceivedItemSfx() override {}
    void PlayParticleHitSfx() override { played.push_back("hit"); }
    void PlayUpgradeReadySfx() override { played.push_back("ready"); }
    void PlayUpgradeApplySfx() override {}

    size_t Count(const std::string& name) const {
        size_t count = 0;
        for (const auto& sound : played) count += sound == name;
        return count;
    }
    std::vector<std::string> played;
};

// Records each step of a screen change; callbacks wait until the test runs them.
class FakeSceneChange final : public scenes::ISceneLoadingService, public transitions::IScreenTransitionService {
public:
    using Callback = std::function<void()>;

    explicit FakeSceneChange(std::vector<std::string>& steps) : _steps(steps) {}

    const engine::rx::IReadOnlyReactiveProperty<int>& CurrentSceneIndex() const override { return _current; }
    void LoadScene(int sceneIndex, Callback callback) override {
        _steps.push_back("load " + std::to_string(sceneIndex));
        pending = std::move(callback);
    }
    void LoadPreviousScene(Callback) override {}
    void ResetToInitScene() override {}

    void FadeOutFadeInBlack(Callback) override {}
    void FadeOutToBlack(Callback) override {}
    void FadeOutToClouds(Callback onFadeOutCallback) override {
        _steps.push_back("clouds");
        pending = std::move(onFadeOutCallback);
    }
    void FadeIn(Callback) override { _steps.push_back("fade in"); }

    // Runs the callback of the last step, as its end would.
    void Finish() {
        if (auto callback = std::exchange(pending, nullptr)) callback();
    }
    std::function<void()> pending;

private:
    std::vector<std::string>& _steps;
    engine::rx::ReactiveProperty<int> _current{4};
};

}  // namespace hud_test
