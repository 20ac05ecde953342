/*
 * Drives the activity indicator through its model and reads the outcome from the node tree. The
 * fixture builds a context in which the model's Show and Hide calls end up as an active or
 * inactive view below a views root, and the view in turn activates the child node of the requested
 * type. Shows are counted, so the view stays up while a holder remains. A last test uses the view
 * alone, without model or context.
 */
#include <gtest/gtest.h>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/busy/activity_indicator_controller.hpp"
#include "game/frame/busy/activity_indicator_installer.hpp"
#include "game/frame/busy/activity_indicator_model.hpp"
#include "game/frame/busy/activity_indicator_view.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace busy {
namespace {

using engine::di::Context;
using engine::scene::Node;

// The game context's binding of the indicator, its view under a views root.
class ActivityIndicatorTest : public ::testing::Test {
protected:
    // The bindings go in before Start, and the model is resolved after it. The member initialisers
    // have already created the root and the context by the time this body runs.
    ActivityIndicatorTest() {
        context->BindInstance(std::make_shared<lifetime::Disposer>()).As<lifetime::IDisposer>();
        context->BindInstance(test_support::SharedArtKit()).AsSelf();
        views::BindViewTemplate<ActivityIndicatorView>(*context, viewsRoot);
        context->Install(ActivityIndicatorInstaller{});
        context->Start();
        model = context->Resolve<IActivityIndicatorModel>();
    }
    ~ActivityIndicatorTest() override { context->End(); }

    // Null until the view has been created, which Shown treats as hidden. LookShown has no such
    // guard, so it needs an earlier Show.
    Node* View() const { return viewsRoot->Find("ActivityIndicatorView"); }
    bool Shown() const { return View() && View()->ActiveSelf(); }
    bool LookShown(const char* look) const { return View()->Find(look)->ActiveSelf(); }

    std::shared_ptr<Node> viewsRoot = Node::Create("Views");
    std::shared_ptr<Context> context = Context::CreateRoot();
    std::shared_ptr<IActivityIndicatorModel> model;
};

TEST_F(ActivityIndicatorTest, EachShowShowsItsOwnLookAfterAHide) {
    model->Show(ActivityIndicatorType::Loading);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(LookShown("loading"));
    EXPECT_FALSE(LookShown("installing"));

    model->Hide();
    EXPECT_FALSE(Shown());

    model->Show(ActivityIndicatorType::Installing);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(LookShown("loading"));
    EXPECT_TRUE(LookShown("installing"));
}

// Two Shows make two holders: the first Hide leaves one and the view stays, the second leaves none
// and it goes. The extra Hide must keep the count at zero; at -1 the next Show would only bring it
// back to 0 and nothing would appear.
TEST_F(ActivityIndicatorTest, ItStaysUpUntilTheLastHolderHidesIt) {
    model->Show(ActivityIndicatorType::Loading);
    model->Show(ActivityIndicatorType::Installing);
    // A second holder does not change the look on screen.
    EXPECT_TRUE(LookShown("loading"));

    model->Hide();
    EXPECT_TRUE(Shown());
    model->Hide();
    EXPECT_FALSE(Shown());

    // A Hide without holders must not eat the next Show.
    model->Hide();
    model->Show(ActivityIndicatorType::Loading);
    EXPECT_TRUE(Shown());
}

// The view is made on demand: starting the context and resolving the model do not create it, and
// neither does a Hide without a holder.
TEST_F(ActivityIndicatorTest, AHideBeforeAnyShowMakesNoView) {
    model->Hide();
    EXPECT_EQ(View(), nullptr);
}

TEST_F(ActivityIndicatorTest, TheEndOfTheContextHidesTheIndicator) {
    model->Show(ActivityIndicatorType::Loading);
    // The fixture's destructor calls End once more, so this test also relies on a repeated End
    // being accepted.
    context->End();
    EXPECT_FALSE(Shown());
}

TEST(ActivityIndicatorViewTest, EveryLookMappedToTheTypeShows) {
    engine::assets::ArtKit art;
    auto root = ActivityIndicatorView::Create(art);
    auto& view = *root->GetComponent<ActivityIndicatorView>();
    auto extra = root->CreateChild("extra");
    // Loading now has two entries in the mapping. Both nodes must become active, so SetType may
    // not stop at the first match.
    view.Mapping().push_back({ActivityIndicatorType::Loading, extra});

    view.SetType(ActivityIndicatorType::Loading);
    EXPECT_TRUE(root->Find("loading")->ActiveSelf());
    EXPECT_TRUE(extra->ActiveSelf());
    EXPECT_FALSE(root->Find("installing")->ActiveSelf());
}

}  // namespace
}  // namespace busy
