// The chest popup over a chest model the test opens chests with: when it shows, the
// cards it throws, which taps it takes, and what a chest opened while another is
// shown does to the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/animator.hpp"
#include "game/collection/chest_popup/receive_chest_popup_controller.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/views/view_of.hpp"
#include "game/gameplay/boosters/booster_config.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/named_wallpapers.hpp"
#include "tests/support/recording_audio_service.hpp"

namespace {

using chest_popup::ChestAnimationState;
using chest_popup::ReceiveChestPopupController;
using chest_popup::ReceiveChestPopupView;
using wallpapers::ChestRewardData;

class FakeChest final : public wallpapers::IChestModel {
public:
    engine::rx::Observable<std::vector<ChestRewardData>> ChestOpened() const override { return opened.AsObservable(); }
    bool CanBuy() const override { return true; }
    uint32_t Price() const override { return 0; }
    void OpenChest() override {}
    void BuyChest() override {}

    // Public so that a test can open a chest with chosen rewards, without a purchase.
    engine::rx::Subject<std::vector<ChestRewardData>> opened;
};

// The popup's tests need just the spinning state. The other members return neutral values to
// satisfy the interface.
class FakeSlots final : public slots::ISlotModel {
public:
    engine::rx::ReactiveProperty<float>& ColumnPosition(slots::SlotColumn) override { return _position; }
    engine::rx::Subject<engine::rx::Unit>& ShowSlotMachine() override { return _show; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& CanSpin() const override { return spinning; }
    const engine::rx::ReactiveCollection<slots::SlotElementType>& ActiveElements() const override { return _elements; }
    engine::rx::ReactiveProperty<bool>& IsInSlotScreen() override { return _flag; }
    engine::rx::ReactiveProperty<bool>& IsSpinning() override { return spinning; }
    engine::rx::ReactiveProperty<bool>& AutoSpinEnabled() override { return _flag; }
    slots::SlotSpinResultType Spin() override { return {}; }
    int GetElementIndex(slots::SlotElementType) const override { return -1; }
    std::vector<int> CreateSlotColumnPositions(slots::SlotSpinResultType) override { return {}; }
    engine::rx::ReactiveProperty<bool>& ColumnBlurred(slots::SlotColumn) override { return _flag; }

    engine::rx::ReactiveProperty<bool> spinning{false};

private:
    engine::rx::ReactiveProperty<float> _position{0};
    engine::rx::Subject<engine::rx::Unit> _show;
    engine::rx::ReactiveCollection<slots::SlotElementType> _elements;
    // Shared by the slot screen, auto-spin and column blur accessors, so a write through one of
    // them shows in the others.
    engine::rx::ReactiveProperty<bool> _flag{false};
};

constexpr float KFrame = 1.0f / 60;

class ReceiveChestPopupTest : public testing::Test {
protected:
    ReceiveChestPopupTest() {
        // Hidden before the controller exists, so a popup that becomes visible was shown by the
        // controller.
        _root->SetActive(false);  // as the view template leaves it
        _views->BindInstance(views::ViewOf<ReceiveChestPopupView>(*_root)).AsSelf();
        _views->Start();
        // The counters subscribe before the controller is initialised, so they miss no
        // announcement. They belong to _disposer and keep counting when _scope is disposed.
        _disposer.Add(_popups.PopupOpen().Subscribe([this](std::type_index) { ++opened; }));
        _disposer.Add(_popups.PopupClosed().Subscribe([this](std::type_index) { ++closed; }));
        _controller = std::make_unique<ReceiveChestPopupController>(
            engine::di::Lazy<ReceiveChestPopupView>(*_views),
            ReceiveChestPopupController::Services{*_overlay, _popups, _audio, _chest, _slots, _boosters, _wallpapers,
                                                  _art, _tweens, *_scope});
        _controller->Initialize();
    }
    ~ReceiveChestPopupTest() override {
        // The popup's scope goes first, while the context that supplies its view is still running.
        _scope->Dispose();
        _views->End();
    }

    // Frames of the view's animator and the tweens.
    void Run(float seconds) {
        // A hidden node's animator stands still, as nothing updates it, while the tweens go on. An
        // opening or closing animation therefore advances only while the popup is active.
        auto& animator = *_root->GetComponent<engine::ui::Animator>();
        for (float left = seconds; left > 0; left -= KFrame) {
            if (_root->ActiveSelf()) animator.Update(0, KFrame);
            _tweens.Update(0, KFrame);
        }
    }
    void Tap() { popups::testing::Click(*_root->Find("closeButton")->GetComponent<engine::ui::Button>()); }
    const ReceiveChestPopupView& View() const { return *_root->GetComponent<ReceiveChestPopupView>(); }
    bool Shown() const { return _root->ActiveSelf(); }
    std::vector<bool> CardsShown() const {
        std::vector<bool> shown;
        // One entry per card slot of the view, used or not, so two rewards read as {true, true,
        // false}.
        for (auto* card : View().RewardViews()) shown.push_back(card->GetNode().ActiveSelf());
        return shown;
    }
    bool TapTextShown() const { return View().GetParts().tapToContinueText.ActiveSelf(); }
    const chest_popup::ChestRewardView& Card(int i) const { return *View().RewardViews()[static_cast<size_t>(i)]; }
    // Opened, its opening played, tapped open and its cards thrown.
    void OpenFully(std::vector<ChestRewardData> rewards) {
        _chest.opened.OnNext(std::move(rewards));
        // The margin of 0.1 s takes the popup past its opening animation, before which a tap is
        // ignored.
        Run(ReceiveChestPopupView::KOpenAnimationTime + 0.1f);
        Tap();
        // Enough for the longest case: 0.3 s up, 0.5 s to open and 0.5 s for each of three cards
        // make 2.3 s.
        Run(3);
    }

    int opened = 0;
    int closed = 0;
    const std::vector<ChestRewardData> _oneWallpaper{ChestRewardData::Wallpaper({1, 3}, true),
                                                     ChestRewardData::Spins(5)};

    engine::assets::ArtKit _art;
    engine::tween::TweenManager _tweens;
    std::shared_ptr<engine::scene::Node> _root = ReceiveChestPopupView::Create(_art);
    std::shared_ptr<engine::di::Context> _views = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> _overlayParent = engine::scene::Node::Create("Overlay");
    std::shared_ptr<controls::OverlayCameraView> _overlay = controls::OverlayCameraView::Create(*_overlayParent);
    lifetime::Disposer _disposer;
    // Apart from _disposer, so that a test can end the popup's scope while the popup service and
    // the counters carry on.
    std::unique_ptr<lifetime::Disposer> _scope = std::make_unique<lifetime::Disposer>();
    popups::PopupService _popups{_disposer};
    test_support::RecordingAudioService _audio;
    FakeChest _chest;
    FakeSlots _slots;
    boosters::BoosterConfig _boosters =
        boosters::BoosterConfig::Load(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content");
    test_support::NamedWallpapers _wallpapers;
    // Declared last and so destroyed first, before the services it refers to.
    std::unique_ptr<ReceiveChestPopupController> _controller;
};

TEST_F(ReceiveChestPopupTest, TapsOpenTheChestOnlyAfterTheOpeningAndCloseItOnlyOnceTheCardsHaveLanded) {
    _chest.opened.OnNext(_oneWallpaper);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(opened, 1);
    Tap();
    EXPECT_EQ(_controller->State(), ChestAnimationState::ReadyToOpen) << "a tap before the opening has played";
    Run(ReceiveChestPopupView::KOpenAnimationTime + 0.1f);
    Tap();
    EXPECT_EQ(_controller->State(), ChestAnimationState::Opening);
    // One second after the tap the chest is open, but the cards are still being thrown until 1.8
    // s, so the tap below changes nothing.
    Run(1.0f);
    Tap();
    EXPECT_EQ(_controller->State(), ChestAnimationState::Opening) << "a tap while the cards fly";
    // 0.3 s up, 0.5 s open, 0.5 s for each of the two cards.
    Run(0.9f);
    // 1.0 + 0.9 = 1.9 s have passed, just beyond the 0.3 + 0.5 + 2 * 0.5 = 1.8 s the sequence
    // takes.
    EXPECT_EQ(_controller->State(), ChestAnimationState::Finished);
    EXPECT_TRUE(TapTextShown());
    EXPECT_EQ(CardsShown(), (std::vector<bool>{true, true, false})) << "two rewards, two cards";
    // This tap starts the closing animation; hiding the popup and announcing the close wait for
    // its end.
    Tap();
    EXPECT_TRUE(Shown()) << "until the close has played";
    Run(ReceiveChestPopupView::KCloseAnimationTime + 0.1f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1);
}

TEST_F(ReceiveChestPopupTest, CardsShowTheirRewardsAndOnlyANewWallpaperIsMarkedNew) {
    // The index -1 marks a live wallpaper, as the first card's label and reward name show. The
    // flag after it says whether the wallpaper is new.
    OpenFully({ChestRewardData::Wallpaper({2, -1}, false), ChestRewardData::Wallpaper({1, 3}, true),
               ChestRewardData::Booster(boosters::BoosterType::Organize, 1)});
    const auto& live = Card(0).GetParts();
    EXPECT_EQ(live.wallpaperName.GetText(), "2/-1");
    EXPECT_TRUE(live.liveLabel.ActiveSelf());
    EXPECT_EQ(live.rewardName.GetText(), "Live Wallpaper");
    EXPECT_FALSE(live.newTag.ActiveSelf()) << "a repeat";
    const auto& level = Card(1).GetParts();
    EXPECT_FALSE(level.liveLabel.ActiveSelf());
    EXPECT_EQ(level.rewardName.GetText(), "Wallpaper");
    EXPECT_TRUE(level.newTag.ActiveSelf());
    const auto& booster = Card(2).GetParts();
    EXPECT_TRUE(booster.boosterGameObject.ActiveSelf());
    EXPECT_FALSE(booster.wallpaperView.ActiveSelf());
    EXPECT_EQ(booster.rewardName.GetText(),
              _boosters.GetBoosterSettings(boosters::BoosterType::Organize).Name() + " Booster");
    EXPECT_FALSE(booster.newTag.ActiveSelf());

    // Closes the first chest completely, so that the next one opens from a hidden popup.
    Tap();
    Run(1);
    OpenFully({ChestRewardData::Spins(5)});
    const auto& spins = Card(0).GetParts();
    EXPECT_TRUE(spins.spinsGameObject.ActiveSelf());
    EXPECT_EQ(spins.spinsAmountText.GetText(), "x5");
    EXPECT_EQ(spins.rewardName.GetText(), "5 Spins");
    EXPECT_FALSE(spins.newTag.ActiveSelf());
    // The cards are reused from chest to chest, so the two left over from the three-card chest
    // must be hidden again.
    EXPECT_EQ(CardsShown(), (std::vector<bool>{true, false, false}));
}

TEST_F(ReceiveChestPopupTest, AChestWonAtTheSlotMachineWaitsForTheReelsToStop) {
    // Set before the chest opens, so the rewards arrive during a spin and have to be held back
    // until it stops.
    _slots.spinning.SetValue(true);
    _chest.opened.OnNext(_oneWallpaper);
    EXPECT_FALSE(Shown());
    _slots.spinning.SetValue(false);
    EXPECT_TRUE(Shown());
    // A further spin with no chest waiting. Had the wait stayed subscribed, the old chest would be
    // shown and announced again.
    _slots.spinning.SetValue(true);
    _slots.spinning.SetValue(false);
    EXPECT_EQ(opened, 1) << "each chest once";
}

TEST_F(ReceiveChestPopupTest, ANewChestStopsTheOpeningOfTheOneBeforeAndIsAnnouncedOnce) {
    _chest.opened.OnNext({ChestRewardData::Wallpaper({1, 0}, true), ChestRewardData::Wallpaper({1, 1}, true),
                          ChestRewardData::Spins(5)});
    Run(ReceiveChestPopupView::KOpenAnimationTime + 0.1f);
    Tap();
    // Rising and opening take 0.8 s, so the interruption comes 0.1 s into the first card's flight.
    Run(0.9f);  // the first card is on its way
    _chest.opened.OnNext(_oneWallpaper);
    // The new chest puts the popup back to its starting state at once, without waiting for the old
    // sequence.
    EXPECT_EQ(_controller->State(), ChestAnimationState::ReadyToOpen);
    // The interrupted opening had 2.3 - 0.9 = 1.4 s to go. Running for 3 s would bring out any
    // step of it that was left alive.
    Run(3);
    EXPECT_EQ(_controller->State(), ChestAnimationState::ReadyToOpen) << "the earlier opening never finishes";
    EXPECT_EQ(CardsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(TapTextShown());
    EXPECT_EQ(opened, 1) << "still shown: no second announcement";

    Tap();
    Run(3);
    // Two cards, as the new chest has two rewards; the one it replaced had three.
    EXPECT_EQ(CardsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Card(0).GetParts().wallpaperName.GetText(), "1/3") << "the new chest's cards";
}

TEST_F(ReceiveChestPopupTest, TheCloseOfAnEarlierChestNeverHidesTheNextOne) {
    OpenFully(_oneWallpaper);
    Tap();  // closing
    // Halfway through the close, so its end is still pending when the next chest arrives.
    Run(ReceiveChestPopupView::KCloseAnimationTime / 2);
    _chest.opened.OnNext({ChestRewardData::Spins(5)});
    // Long enough for the earlier close to have ended and for the new chest's opening to have
    // played, so the tap below is accepted.
    Run(1);
    EXPECT_TRUE(Shown()) << "the earlier close did not end the new chest";
    EXPECT_EQ(opened, 1);
    // The interrupted close is not announced. Together with the single opening above, this keeps
    // the two announcements in pairs.
    EXPECT_EQ(closed, 0);
    Tap();
    Run(3);
    Tap();
    Run(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1) << "one open, one close";
}

TEST_F(ReceiveChestPopupTest, TheEndOfTheGameContextHidesThePopup) {
    _chest.opened.OnNext(_oneWallpaper);
    // Nobody taps and no time passes: disposing the scope hides the popup immediately, even in the
    // middle of its opening.
    _scope->Dispose();
    EXPECT_FALSE(Shown());
}

}  // namespace
