#pragma once
// The level-goal banner: a screen-overlay canvas "LevelGoalView" whose banner
// "content" (with "goalIcon" and "goalText") slides in from above the top edge.
// Nothing on it catches the pointer, so the board stays playable under it.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace gameplay_scene {

class LevelGoalView final : public engine::scene::Component {
public:
    // Above the HUD, below popups.
    static constexpr int KSortingOrder = 300;
    static constexpr const char* KTemplateId = "LevelGoalView";

    struct Parts {
        engine::scene::RectTransform& canvasRect;
        engine::scene::RectTransform& content;
        engine::ui::Image& goalIcon;
        engine::ui::Text& goalText;
    };

    explicit LevelGoalView(Parts parts) : _parts(parts) {}

    // The banner template, hidden until shown.
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    bool Visible() const { return GetNode().ActiveSelf(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    void SetGoalIcon(const engine::gfx::Sprite& sprite) { _parts.goalIcon.sprite = sprite; }
    const engine::gfx::Sprite& GoalIcon() const { return _parts.goalIcon.sprite; }
    void SetGoalText(std::string text) { _parts.goalText.SetText(std::move(text)); }
    const std::string& GoalText() const { return _parts.goalText.GetText(); }
    const engine::scene::RectTransform& CanvasRect() const { return _parts.canvasRect; }
    engine::scene::RectTransform& ContentTransform() const { return _parts.content; }

private:
    Parts _parts;
};

}  // namespace gameplay_scene
