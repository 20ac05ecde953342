#pragma once
// The gameplay scene's HUD: the frame around the board and the top bar, their
// views bound as the instances the scene built, and their controllers, which act
// when the scene's context starts.
#include <memory>

#include "engine/di/installer.hpp"
#include "engine/scene/node.hpp"
#include "game/gameplay/hud/gameplay_hud_view.hpp"
#include "game/gameplay/hud/hud_view.hpp"

namespace hud {

struct HudViews {
    std::shared_ptr<GameplayHudView> gameplayHudView;
    std::shared_ptr<HudView> hudView;
};

// Both views' canvas roots under `root`.
HudViews CreateHudViews(engine::scene::Node& root, engine::assets::ArtKit& art, engine::tween::TweenManager& tweens);

class HudInstaller final : public engine::di::Installer {
public:
    explicit HudInstaller(HudViews views) : _views(std::move(views)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    HudViews _views;
};

}  // namespace hud
