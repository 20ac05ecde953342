#include "game/frame/views/lazy_view.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/di/di.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/weak_handle.hpp"

namespace {

class Panel final : public engine::scene::Component {};

// The view is made and wired on the first Get only, IfMade never makes it, and a
// destroyed view reads as none instead of being made again.
TEST(LazyViewTest, MakesAndWiresOnceAndForgetsADestroyedView) {
    auto context = engine::di::Context::CreateRoot();
    auto root = engine::scene::Node::Create("views");
    int made = 0;
    context
        ->Bind<Panel>([&made, root](engine::di::Context&) {
            ++made;
            return engine::scene::SharedOf(root->CreateChild("Panel")->AddComponent<Panel>());
        })
        .AsSelf();
    context->Start();

    int wired = 0;
    views::LazyView<Panel> view(engine::di::Lazy<Panel>(*context), [&wired](Panel&) { ++wired; });
    EXPECT_EQ(view.IfMade(), nullptr);
    EXPECT_EQ(made, 0);

    auto first = view.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(view.Get(), first);
    EXPECT_EQ(view.IfMade(), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(wired, 1);

    first->GetNode().Destroy();
    EXPECT_EQ(view.Get(), nullptr);
    EXPECT_EQ(view.IfMade(), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(wired, 1);
    context->End();
}

}  // namespace
