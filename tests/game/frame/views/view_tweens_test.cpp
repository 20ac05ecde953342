#include "game/frame/views/view_tweens.hpp"

#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "game/frame/views/view_parts.hpp"

namespace views {
namespace {

// Each helper reaches its end value on its own part, and a part whose node is gone
// is left alone by a tween that keeps running.
TEST(ViewTweensTest, HorizontalSlidesAndGroupFadesReachTheirEndAndOutliveTheirParts) {
    engine::tween::TweenManager tweens;
    auto node = engine::scene::Node::Create("part");
    auto& rect = node->AddComponent<engine::scene::RectTransform>();
    rect.anchoredPosition = {-900, 40};
    auto& group = node->AddComponent<engine::scene::CanvasGroup>();

    AnchoredXTo(tweens, WeakOf(rect), 0, 1).SetEase(engine::tween::Ease::Linear);
    AlphaTo(tweens, WeakOf(group), 0, 1).SetEase(engine::tween::Ease::Linear);
    tweens.Update(0.5, 0.5);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -450);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    tweens.Update(0.5, 0.5);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 40) << "only x moves";
    EXPECT_FLOAT_EQ(group.alpha, 0);

    AnchoredXTo(tweens, WeakOf(rect), 300, 1);
    AlphaTo(tweens, WeakOf(group), 1, 1);
    node.reset();
    tweens.Update(1, 1);
}

}  // namespace
}  // namespace views
