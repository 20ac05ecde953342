#pragma once
// The level-won panel, one for the whole run, on a canvas root "WinLevelView": the
// won level's picture "backgroundImage" under "blurImage", the panel's own coins
// counter "hudCoinsView", and the three sub-panels shown one after another:
// "levelRewardView", "wallpaperUnlockedView" and "upgradeUnlockedView". Its
// animator's "Close" trigger plays the closing animation (unscaled time), whose end
// is announced on CloseAnimationFinishedCallback.
#include <memory>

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

    struct Parts {
        engine::scene::Canvas& canvas;
        engine::ui::Animator& animator;
        hud_coins::HudCoinsView& hudCoinsView;
        engine::ui::Image& backgroundImage;
        engine::ui::Image& blurImage;
        LevelRewardView& levelRewardView;
        WallpaperUnlockedView& wallpaperUnlockedView;
        UpgradeUnlockedView& upgradeUnlockedView;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, engine::tween::TweenManager& tweens);

    explicit WinLevelView(Parts parts) : _parts(parts) {}

    bool Visible() const { return GetNode().ActiveSelf(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    engine::scene::Canvas& Canvas() const { return _parts.canvas; }
    hud_coins::HudCoinsView& HudCoinsView() const { return _parts.hudCoinsView; }
    engine::ui::Image& BackgroundImage() const { return _parts.backgroundImage; }
    engine::ui::Image& BlurImage() const { return _parts.blurImage; }
    level_won::LevelRewardView& LevelRewardView() const { return _parts.levelRewardView; }
    level_won::WallpaperUnlockedView& WallpaperUnlockedView() const { return _parts.wallpaperUnlockedView; }
    level_won::UpgradeUnlockedView& UpgradeUnlockedView() const { return _parts.upgradeUnlockedView; }

    // Plays the closing animation.
    void Close();
    // The closing animation's end event.
    void OnCloseAnimationFinished() { _closeAnimationFinished.OnNext({}); }
    engine::rx::Observable<engine::rx::Unit> CloseAnimationFinishedCallback() const {
        return _closeAnimationFinished.AsObservable();
    }

    void OnDestroy() override;

private:
    Parts _parts;
    engine::rx::Subject<engine::rx::Unit> _closeAnimationFinished;
    engine::rx::Disposable _animatorEvents;
};

}  // namespace level_won
