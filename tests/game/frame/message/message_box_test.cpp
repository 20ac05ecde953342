/*
 * Opens message boxes and confirm popups through their models, taps the buttons of the bound views
 * and checks the text, visibility, click sounds and callbacks that result. The fixture wires the
 * real installer to a recording audio service and a plain node tree, so each test enters through a
 * resolved model and looks at the outcome in that tree. A last test, outside the fixture, splits
 * the bindings over a parent and a child context to check what remains once the child has ended.
 */
#include <gtest/gtest.h>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/lifetime/disposer_installer.hpp"
#include "game/frame/message/confirm_popup_view.hpp"
#include "game/frame/message/confirm_popup_vto.hpp"
#include "game/frame/message/generic_message_installer.hpp"
#include "game/frame/message/generic_message_view.hpp"
#include "game/frame/message/i_confirm_popup_model.hpp"
#include "game/frame/message/i_generic_message_model.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace message {
namespace {

using engine::di::Context;
using engine::scene::Node;
using popups::testing::Click;

// Fills in a question whose message and button labels are fixed, so tests vary just the title and
// the action. An empty onConfirm is allowed and stands for a question with no action behind it.
std::shared_ptr<ConfirmPopupVto> ConfirmQuestion(std::string title, std::function<void()> onConfirm) {
    auto vto = std::make_shared<ConfirmPopupVto>();
    vto->SetTitle(std::move(title));
    vto->SetMessage("Are you sure?");
    vto->SetConfirmButtonText("Yes");
    vto->SetCancelButtonText("No");
    vto->SetOnConfirm(std::move(onConfirm));
    return vto;
}

class MessageBoxTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the nodes, the audio recorder and the
    // context already exist here. All bindings are made before Start, and the audio recorder is
    // bound by its interface while the fixture keeps the concrete type to count sounds.
    MessageBoxTest() {
        context->Install(lifetime::DisposerInstaller{});
        context->BindInstance(audio).As<audio::IAudioService>();
        context->BindInstance(test_support::SharedArtKit()).AsSelf();
        views::BindViewTemplate<GenericMessageView>(*context, viewsRoot);
        views::BindViewTemplate<ConfirmPopupView>(*context, viewsRoot);
        context->Install(GenericMessageInstaller{});
        context->Start();
    }
    ~MessageBoxTest() override { context->End(); }

    // Both the view and the path below it must exist, because neither lookup is checked; call it
    // after the view has been shown.
    std::string TextOf(const char* view, const char* path) const {
        return viewsRoot->Find(view)->Find(path)->GetComponent<engine::ui::Text>()->GetText();
    }
    // A view that is not in the tree counts as hidden, so this can be asked before anything was
    // opened.
    bool Shown(const char* view) const { return viewsRoot->Find(view) && viewsRoot->Find(view)->ActiveSelf(); }

    std::shared_ptr<ConfirmPopupVto> Confirm(std::string title, std::function<void()> onConfirm) {
        return ConfirmQuestion(std::move(title), std::move(onConfirm));
    }
    ConfirmPopupView& ConfirmView() { return *context->Resolve<ConfirmPopupView>(); }

    std::shared_ptr<Node> viewsRoot = Node::Create("Views");
    std::shared_ptr<test_support::RecordingAudioService> audio = std::make_shared<test_support::RecordingAudioService>();
    std::shared_ptr<Context> context = Context::CreateRoot();
};

TEST_F(MessageBoxTest, TheLatestMessageShowsAndOneTapClosesTheBox) {
    auto model = context->Resolve<IGenericMessageModel>();
    model->ShowMessage("Success!", "Wallpaper was installed");
    model->ShowMessage("Success!", "Wallpaper was saved to Photos");
    EXPECT_TRUE(Shown("GenericMessageView"));
    EXPECT_EQ(TextOf("GenericMessageView", "panel/titleText"), "Success!");
    EXPECT_EQ(TextOf("GenericMessageView", "panel/messageText"), "Wallpaper was saved to Photos");

    // Two messages were shown but a single tap has to close the box: the second replaced the first
    // instead of waiting behind it.
    Click(*context->Resolve<GenericMessageView>()->Button());
    EXPECT_FALSE(Shown("GenericMessageView"));
    EXPECT_EQ(audio->Count("click"), 1);
}

TEST_F(MessageBoxTest, OnlyTheLatestOpeningsConfirmRunsAndOnlyOnce) {
    auto model = context->Resolve<IConfirmPopupModel>();
    // Separate counters tell which opening's action ran, something the title on screen cannot
    // prove.
    int first = 0;
    int second = 0;
    model->ShowPopup(Confirm("First", [&] { ++first; }));
    model->ShowPopup(Confirm("Second", [&] { ++second; }));
    EXPECT_EQ(TextOf("ConfirmPopupView", "panel/titleText"), "Second");
    EXPECT_EQ(TextOf("ConfirmPopupView", "panel/confirmButton/confirmText"), "Yes");
    EXPECT_EQ(TextOf("ConfirmPopupView", "panel/cancelButton/cancelText"), "No");

    Click(*ConfirmView().ConfirmButton());
    Click(*ConfirmView().ConfirmButton());  // closed: its handler is gone
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Shown("ConfirmPopupView"));
}

TEST_F(MessageBoxTest, CancelRunsNoConfirmAndTheNextOpeningRunsOnlyItsOwn) {
    auto model = context->Resolve<IConfirmPopupModel>();
    int first = 0;
    int second = 0;
    model->ShowPopup(Confirm("First", [&] { ++first; }));
    // Cancelling drops the first question's action. If it were kept, the confirm tap further down
    // would raise first to 1.
    Click(*ConfirmView().CancelButton());
    EXPECT_FALSE(Shown("ConfirmPopupView"));
    EXPECT_EQ(audio->Count("click"), 1);

    model->ShowPopup(Confirm("Second", [&] { ++second; }));
    Click(*ConfirmView().ConfirmButton());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MessageBoxTest, ConfirmingWithoutAnActionJustCloses) {
    // The braces give an empty std::function, and calling one throws std::bad_function_call, so
    // the tap has to close the popup without calling it.
    context->Resolve<IConfirmPopupModel>()->ShowPopup(Confirm("Title", {}));
    Click(*ConfirmView().ConfirmButton());
    EXPECT_FALSE(Shown("ConfirmPopupView"));
    EXPECT_EQ(audio->Count("click"), 1);
}

// As in the game: the popup's view is made once for the application, its controller
// lives in the game context. A game context that ends (a reset to scene 0) takes the
// controller's button handler with it, though the view stays.
TEST(ConfirmPopupLifetime, AnOpenPopupsHandlerEndsWithTheGameContext) {
    auto viewsRoot = Node::Create("Views");
    auto audio = std::make_shared<test_support::RecordingAudioService>();
    auto application = Context::CreateRoot();
    application->Install(lifetime::DisposerInstaller{});
    application->BindInstance(test_support::SharedArtKit()).AsSelf();
    views::BindViewTemplate<ConfirmPopupView>(*application, viewsRoot);
    application->Start();
    // The child gets the audio service and the message installer while the view is bound in the
    // parent, so ending the child leaves the view in place to be tapped.
    auto game = application->CreateChild();
    game->BindInstance(audio).As<audio::IAudioService>();
    game->Install(GenericMessageInstaller{});
    game->Start();

    int confirmed = 0;
    game->Resolve<IConfirmPopupModel>()->ShowPopup(ConfirmQuestion("Reset?", [&] { ++confirmed; }));
    auto view = application->Resolve<ConfirmPopupView>();
    game->End();
    Click(*view->ConfirmButton());
    EXPECT_EQ(confirmed, 0);
    // A live button handler would play the click even if it skipped the action, so zero clicks
    // shows that the handler itself is gone.
    EXPECT_EQ(audio->Count("click"), 0);
    application->End();
}

}  // namespace
}  // namespace message
