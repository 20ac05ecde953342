#pragma once
// The level-won panel, one for the whole run, on a canvas root "WinLevelView": the
// won level's picture "backgroundImage" under "blurImage", the panel's own coins
// counter "hudCoinsView", and the three sub-panels shown one after another:
// "levelRewardView", "wallpaperUnlockedView" and "upgradeUnlockedView", with
// sparkles "particles<i>" around them that fade in as the panel shows and out as it
// closes (on the game's scaled time). Its animator's "Close" trigger plays the
// closing animation (unscaled time), whose end is announced on
// CloseAnimationFinishedCallback.
#include <memory>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"
#include "game/gameplay/hud_coins/hud_coins_view.hpp"
#include "game/progression/level_won/level_reward_view.hpp"
#include "game/progression/level_won/upgrade_unlocked_view.hpp"
#include "game/progression/level_won/wallpaper_unlocked_view.hpp"

namespace level_won {

class WinLevelView final : public engine::scene::Component {
public:
    // Below the popups, which open over it (the received-item popup among them).
    static constexpr int KSortingOrder = 500;
    static constexpr float KCloseAnimationTime = 0.5f;
    static constexpr float KParticlesAlpha = 0.5f;
    static constexpr double KParticlesFadeInTime = 1.0;
    static constexpr double KParticlesFadeOutTime = 0.5;

    struct Parts {
        engine::scene::Canvas& canvas;
        engine::ui::Animator& animator;
        hud_coins::HudCoinsView& hudCoinsView;
        engine::ui::Image& backgroundImage;
        engine::ui::Image& blurImage;
        LevelRewardView& levelRewardView;
        WallpaperUnlockedView& wallpaperUnlockedView;
        UpgradeUnlockedView& upgradeUnlockedView;
        std::vector<engine::ui::Image*> particles;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens);

    WinLevelView(Parts parts, engine::tween::TweenManager& tweens) : _parts(std::move(parts)), _tweens(tweens) {}

    bool Visible() const { return GetNode().ActiveSelf(); }
    // Shown, the sparkles fade in.
    void SetVisible(bool visible);
    engine::scene::Canvas& Canvas() const { return _parts.canvas; }
    hud_coins::HudCoinsView& HudCoinsView() const { return _parts.hudCoinsView; }
    engine::ui::Image& BackgroundImage() const { return _parts.backgroundImage; }
    engine::ui::Image& BlurImage() const { return _parts.blurImage; }
    level_won::LevelRewardView& LevelRewardView() const { return _parts.levelRewardView; }
    level_won::WallpaperUnlockedView& WallpaperUnlockedView() const { return _parts.wallpaperUnlockedView; }
    level_won::UpgradeUnlockedView& UpgradeUnlockedView() const { return _parts.upgradeUnlockedView; }

    const std::vector<engine::ui::Image*>& Particles() const { return _parts.particles; }
    // The sparkles from clear to half opacity over a second.
    void FadeInParticles();
    // The sparkles to clear over half a second.
    void FadeOutParticles();
    // Plays the closing animation; the sparkles fade out.
    void Close();
    // The closing animation's end event.
    void OnCloseAnimationFinished() { _closeAnimationFinished.OnNext({}); }
    engine::rx::Observable<engine::rx::Unit> CloseAnimationFinishedCallback() const {
        return _closeAnimationFinished.AsObservable();
    }

    void OnDestroy() override;

private:
    // Replaces a sparkle fade still running, where it stands.
    void FadeParticles(float alpha, double duration);

    Parts _parts;
    engine::tween::TweenManager& _tweens;
    tweens::TweenDisposablePtr _particlesFade;
    engine::rx::Subject<engine::rx::Unit> _closeAnimationFinished;
    engine::rx::Disposable _animatorEvents;
};

}  // namespace level_won
