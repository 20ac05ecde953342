/*
 * Builds the banner's node tree in code: a canvas root, the ribbon under it, and the icon and text
 * as the ribbon's children, so moving the content rect moves all of them together.
 */
#include "game/gameplay/gameplay_scene/level_goal_view.hpp"

#include "game/frame/views/view_builder.hpp"

namespace gameplay_scene {

namespace {

// The ribbon picture's own proportions (800 x 180); its band leaves room at the ends.
constexpr engine::gfx::Vec2 KContentSize{1000, 225};
// Taken as centres, the icon spans x -395 to -265 and the text -260 to 400, side by side within
// the 1000-wide content.
constexpr engine::gfx::Vec2 KIconPosition{-330, 10};
constexpr float KIconSize = 130;
constexpr engine::gfx::Vec2 KTextPosition{70, 10};
constexpr engine::gfx::Vec2 KTextSize{660, 120};
constexpr float KFontSize = 56;

}  // namespace

std::shared_ptr<engine::scene::Node> LevelGoalView::Create(engine::assets::ArtKit& art) {
    auto root = views::CreateCanvasRoot("LevelGoalView", KSortingOrder);
    auto& canvasRect = *root->GetComponent<engine::scene::RectTransform>();

    auto& content = views::AddRect(*root, "content", {}, KContentSize);
    views::AddImage(content.GetNode(), art, "ribbon/default").raycastTarget = false;

    auto& icon = views::AddRect(content.GetNode(), "goalIcon", KIconPosition, {KIconSize, KIconSize});
    auto& goalIcon = icon.GetNode().AddComponent<engine::ui::Image>();
    goalIcon.preserveAspect = true;
    goalIcon.raycastTarget = false;

    auto& goalText = views::AddText(content.GetNode(), "goalText", "", KFontSize, KTextPosition, KTextSize);
    goalText.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};

    // Parts holds references, so the component relies on the child nodes living as long as it
    // does.
    root->AddComponent<LevelGoalView>(Parts{canvasRect, content, goalIcon, goalText});
    root->SetActive(false);
    return root;
}

}  // namespace gameplay_scene
