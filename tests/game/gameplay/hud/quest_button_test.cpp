// A quest button over a pool the test unlocks and fills, with the real tutorial state.
#include "game/gameplay/hud/quest_button_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "game/gameplay/hud/album_button_view.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/recording_audio_service.hpp"

namespace {

using tutorial::TutorialProgressType;

// Each property the button listens to is a public field, so a test can change one condition at a
// time.
class SettablePool final : public quests::IQuestsPoolModel {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& Unlocked() const override { return unlocked; }
    const engine::rx::ReactiveCollection<quests::QuestModelPtr>& ActiveQuests() const override { return _quests; }
    engine::rx::Subject<engine::rx::Unit>& OpenPopupCommand() override { return openPopup; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& AnyQuestsClaimable() const override { return claimable; }
    quests::QuestModelPtr ClaimQuest(const quests::QuestModelPtr&, uint32_t) override { return nullptr; }

    engine::rx::ReactiveProperty<bool> unlocked{false};
    engine::rx::ReactiveProperty<bool> claimable{false};
    engine::rx::Subject<engine::rx::Unit> openPopup;

private:
    // Stays empty in these tests. The badge is driven by `claimable` alone, with no quest behind
    // it.
    engine::rx::ReactiveCollection<quests::QuestModelPtr> _quests;
};

class QuestButtonTest : public testing::Test {
protected:
    QuestButtonTest() {
        // The popup request goes into the same list as the sounds, so one comparison also proves
        // that the click sounds before the quests open.
        scope.Add(pool.openPopup.Subscribe([this](engine::rx::Unit) { audio.played.emplace_back("open quests"); }));
        controller.emplace(*view, pool, tutorial, audio, scope);
    }

    const engine::scene::Node& Button() const { return view->Button().GetNode(); }
    // Looked up by node name at each call and dereferenced straight away, so these names must
    // match the ones the view gives its children.
    const engine::scene::Node& Badge() const { return *Button().Find("questsNotification"); }
    const engine::scene::Node& Arrow() const { return *Button().Find("questButtonTutorialArrow"); }

    engine::assets::ArtKit art;
    savegame::Savegame savegame;
    lifetime::Disposer gameScope;
    tutorial::TutorialModel tutorial{savegame, gameScope};
    SettablePool pool;
    test_support::RecordingAudioService audio;
    std::shared_ptr<engine::scene::Node> parent = engine::scene::Node::Create("Scene");
    // Needs `parent` and `art`, so it has to stay declared after both.
    hud::QuestButtonView* view = &hud::QuestButtonView::Create(*parent, art, "questsButton", {});
    lifetime::Disposer scope;
    // Optional, so that the constructor body can subscribe to the pool first and build the
    // controller afterwards.
    std::optional<hud::QuestButtonController> controller;
};

TEST_F(QuestButtonTest, HiddenBelowTheUnlockLevelItsBadgeLitWhileAQuestCanBeClaimed) {
    EXPECT_FALSE(Button().ActiveSelf());
    pool.unlocked.SetValue(true);
    EXPECT_TRUE(Button().ActiveSelf());
    EXPECT_FALSE(Badge().ActiveSelf());
    pool.claimable.SetValue(true);
    EXPECT_TRUE(Badge().ActiveSelf());
    pool.claimable.SetValue(false);
    EXPECT_FALSE(Badge().ActiveSelf());
}

TEST_F(QuestButtonTest, AClickSoundsAndOpensTheQuests) {
    // The button is hidden until quests unlock, so it is shown before it is clicked.
    pool.unlocked.SetValue(true);
    popups::testing::Click(view->Button());
    EXPECT_EQ(audio.played, (std::vector<std::string>{"click", "open quests"}));
}

TEST_F(QuestButtonTest, TheQuestsTutorialPointsAtTheButtonOnceQuestsUnlockUntilItEnds) {
    // The tutorial starts while quests are locked, so its progress alone must not raise the arrow.
    // The later unlock has to pick up the progress already set.
    tutorial.QuestsTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_FALSE(Arrow().ActiveSelf()) << "not while quests are locked";
    pool.unlocked.SetValue(true);
    EXPECT_TRUE(Arrow().ActiveSelf());
    // Locking again does not clear the arrow's own active flag, which is what ActiveSelf reads.
    // The tutorial is then finished with quests unlocked, and that clears it.
    pool.unlocked.SetValue(false);
    EXPECT_TRUE(Arrow().ActiveSelf()) << "the last state holds while quests are locked";
    pool.unlocked.SetValue(true);
    tutorial.QuestsTutorial().SetValue(TutorialProgressType::Finished);
    EXPECT_FALSE(Arrow().ActiveSelf());
}

// The arrow's picture points along its own x axis; it must point from where it stands
// towards the middle of its button.
TEST(BadgeButtonViewTest, EachKindsTutorialArrowPointsAtItsButton) {
    engine::assets::ArtKit art;
    const auto parent = engine::scene::Node::Create("Scene");
    // Each entry pairs an arrow's node name with a function that builds its button, so another
    // kind of button needs only one more line here.
    const std::pair<std::string, std::function<engine::ui::Button&()>> kinds[] = {
        {"questButtonTutorialArrow", [&]() -> auto& { return hud::QuestButtonView::Create(*parent, art, "q", {}).Button(); }},
        {"albumButtonTutorialArrow", [&]() -> auto& { return hud::AlbumButtonView::Create(*parent, art, "a", {}).Button(); }},
    };
    for (const auto& [arrowName, create] : kinds) {
        const auto& arrow = create().GetNode().Find(arrowName)->GetTransform();
        const float radians = arrow.LocalRotation() * 3.14159265f / 180.0f;
        const auto position = arrow.LocalPosition().XY();  // from the middle of the button
        const float length = std::hypot(position.x, position.y);
        // The next check divides by this length, and an arrow standing on the middle would have no
        // direction to point in.
        ASSERT_GT(length, 0) << arrowName;
        // This is the dot product of the arrow's direction and the unit vector from the arrow to
        // the middle; 1 is a perfect aim. An arrow at (0, 150) turned by -90 degrees has direction
        // (0, -1) and gives -(-1 * 150) / 150 = 1. The limit of 0.99 allows about 8 degrees of
        // error.
        EXPECT_GT(-(std::cos(radians) * position.x + std::sin(radians) * position.y) / length, 0.99f) << arrowName;
    }
}

}  // namespace
