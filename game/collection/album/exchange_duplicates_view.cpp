/*
 * Builds the duplicates bar and shows progress on it as a text, a fill and a glow. It holds no
 * count of its own: the caller passes both numbers each time, and sets the reward text separately.
 * The label, reward and fill start without values, so SetTargetProgress should run before the bar
 * is seen.
 */
#include "game/collection/album/exchange_duplicates_view.hpp"

#include <algorithm>

#include "game/collection/album/album_view_parts.hpp"
#include "game/frame/views/view_builder.hpp"

namespace album {

ExchangeDuplicatesView& ExchangeDuplicatesView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                                       engine::gfx::Vec2 position) {
    auto& bar = views::AddRect(parent, "exchangeDuplicatesView", position, {1000, 150}).GetNode();
    views::AddImage(bar, art, "panel/default").raycastTarget = false;
    AddLabel(bar, "title", "Duplicates", 44, {-300, 30}, {360, 60});
    // Added before the bar's background and fill so that it lies behind them. At 600 by 80 against
    // their 560 by 50, it shows as a rim of 20 at the sides and 15 above and below.
    auto& glow = views::AddRect(bar, "glowGameObject", {-120, -30}, {600, 80}).GetNode();
    views::AddImage(glow, art, "particle/soft", engine::gfx::Color::FromRgb(0xFFE27A)).raycastTarget = false;
    views::AddImage(views::AddRect(bar, "fillBackground", {-120, -30}, {560, 50}).GetNode(), art,
                     "progress/background")
        .raycastTarget = false;
    auto& fill = views::AddImage(views::AddRect(bar, "fillImage", {-120, -30}, {560, 50}).GetNode(), art,
                                  "progress/fill");
    fill.raycastTarget = false;
    // Filled makes the fill amount uncover the picture from one side, so the rectangle keeps its
    // full size at any progress.
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    auto& progress = AddLabel(bar, "progressText", "", 40, {-120, -30}, {560, 50}, engine::gfx::Color::White());
    auto& button = views::AddButton(bar, art, "button", "button/orange", "", {340, 0}, {260, 120});
    views::AddImage(views::AddRect(button.GetNode(), "icon", {-60, 0}, {80, 80}).GetNode(), art, "icon/spin")
        .raycastTarget = false;
    auto& reward = AddLabel(button.GetNode(), "rewardAmount", "", 52, {40, 0}, {140, 100}, engine::gfx::Color::White());
    return bar.AddComponent<ExchangeDuplicatesView>(Parts{button, reward, &progress, glow, fill});
}

void ExchangeDuplicatesView::SetTargetProgress(int targetProgress, int requiredTarget) {
    if (_parts.progressText)
        _parts.progressText->SetText(std::to_string(targetProgress) + "/" + std::to_string(requiredTarget));
    // The casts keep the fraction: 3 of 10 gives 0.3, where whole numbers would give 0. A required
    // target of zero or less gives an empty bar and avoids the division.
    const float fraction = requiredTarget > 0 ? static_cast<float>(targetProgress) / static_cast<float>(requiredTarget) : 0;
    // More duplicates than needed are normal: 13 of 10 gives 1.3, which is held at a full bar
    // while the text still reads "13/10".
    _parts.fillImage.SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
    _parts.glowGameObject.SetActive(targetProgress >= requiredTarget);
}

}  // namespace album
