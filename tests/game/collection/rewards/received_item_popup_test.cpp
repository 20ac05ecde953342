/*
 * Steps the card that announces a received reward through hand-made frames of a paused game. A
 * grant first adds coins or spins to the real services as a buffered amount and then publishes the
 * event; the controller shows the card, plays a sound and later lets the amount go, coins through
 * a test attractor and spins when the card closes. Results are read from the view, the recorded
 * flights and sounds, the buffered amounts and a log of popup openings and closings. The view is
 * made only when a first card opens, so reading it needs a grant first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/di/context.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/scene/camera.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/collection/iap/iap_config.hpp"
#include "game/collection/rewards/received_item_popup_controller.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/boosters/booster_config.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/progression/slots/slots_config.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/overlay_camera.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/shared_art_kit.hpp"
#include "tests/support/stub_upgrade_model.hpp"

namespace rewards {
namespace {

using boosters::BoosterType;

const std::filesystem::path KContent = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";
constexpr double KFrame = 0.05;

// Coin particles as the attractor flies them when no counter is on screen: the
// amount lands, and is released, at once.
class LandingAttractor final : public particles::IParticleAttractorService {
public:
    explicit LandingAttractor(resources::IResourcesService& coins) : _coins(coins) {}
    // Records the flight and debuffers the full amount in the same call, so a buffered amount of
    // zero after a flight means the controller handed over all the coins it held.
    void SpawnCoinParticles(engine::gfx::Vec3 initialPosition, uint32_t amount) override {
        flights.push_back({initialPosition, amount});
        _coins.BufferedCoins().Debuffer(amount);
    }
    void SpawnProgressTargetParticles(engine::gfx::Vec3, int, int, std::function<void(int)>) override {}

    struct Flight {
        engine::gfx::Vec3 from;
        uint32_t amount;
    };
    std::vector<Flight> flights;

private:
    resources::IResourcesService& _coins;
};

// An inactive node ends the walk for its whole branch, so the children of a hidden card get no
// time.
void UpdateTree(engine::scene::Node& node, float scaled, float unscaled) {
    if (!node.ActiveSelf()) return;
    for (const auto& component : node.Components()) {
        if (component->IsEnabled()) component->Update(scaled, unscaled);
    }
    for (const auto& child : node.Children()) UpdateTree(*child, scaled, unscaled);
}

// Members are built in declaration order, so each service stands above whatever takes it: coins
// before the attractor, overlayCamera before the reference into it, looks before the controller.
class ReceivedItemPopupTest : public ::testing::Test {
protected:
    ReceivedItemPopupTest() {
        context->BindInstance(test_support::SharedArtKit()).AsSelf();
        views::BindViewTemplate<ReceivedItemPopupView>(*context, views);
        // Started after the view template is bound. The lazy view is resolved when the first card
        // opens, which is why a test may expect no node before then.
        controller.Initialize();
        // Outlives the game context's scope, as the registry does.
        watch.Add(popups.PopupOpen().Subscribe([this](std::type_index type) { registry.push_back("open " + Name(type)); }));
        // Samples the view at the moment of the report: a close announced while the card is still
        // visible logs "closed card while shown" and no longer equals the expected "closed card".
        watch.Add(popups.PopupClosed().Subscribe([this](std::type_index type) {
            registry.push_back("closed " + Name(type) + (ViewShown() ? " while shown" : ""));
        }));
    }

    static std::string Name(std::type_index type) {
        return type == typeid(ReceivedItemPopupView) ? "card" : "other";
    }

    // Frames of a twentieth of a second on unscaled time, the game paused.
    void Advance(double seconds) {
        // An advance of 0.1 gives two frames, at t = 0 and 0.05. The 1e-9 absorbs rounding in the
        // running sum; without it a t that ends a hair below the target would add a frame and
        // shift the checks placed next to a deadline.
        for (double t = 0; t < seconds - 1e-9; t += KFrame) {
            time.BeginFrame(KFrame);
            scheduler.RunUpdate();
            // Scaled time is zero here and for the tweens, so a card that moved on scaled time
            // would get stuck.
            UpdateTree(*views, 0, static_cast<float>(KFrame));
            tweens.Update(0, KFrame);
        }
    }
    void Grant(const ItemReceivedEvent& event) {
        // The amount is buffered before the event goes out, because the controller may release it
        // while still handling the event, as it does for coins on an open card.
        if (event.Type == ItemType::Coin) coins.AddCoins(event.Amount, true);
        if (event.Type == ItemType::Spin) spins.AddSpins(event.Amount, true);
        broker.Publish(event);
    }
    ReceivedItemPopupView* View() const {
        auto* node = views->Find("ReceivedItemPopupView");
        return node ? views::ViewOf<ReceivedItemPopupView>(*node).get() : nullptr;
    }
    bool ViewShown() const { return View() && View()->Visible(); }
    std::string Line() const { return View()->ItemDescription().GetText(); }

    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> views = engine::scene::Node::Create("views");
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    lifetime::Disposer disposer;
    savegame::Savegame savegame;
    resources::ResourcesService coins{savegame.Resources, disposer, scheduler};
    persistence::SlotsPersistence spins{savegame.Slots, disposer, scheduler};
    popups::PopupService popups{disposer};
    engine::tween::TweenManager tweens;
    engine::rx::MessageBroker broker;
    test_support::RecordingAudioService audio;
    LandingAttractor attractor{coins};
    particles::ParticleCamera particleCamera;
    test_support::StubUpgradeModel upgrades;
    boosters::BoosterConfig boosterConfig = boosters::BoosterConfig::Load(KContent);
    iap::IapConfig iapConfig = iap::IapConfig::Load(KContent);
    slots::SlotsConfig slotsConfig = slots::SlotsConfig::Load(KContent);
    configs::ElementsConfig elements = configs::ConfigLoader::LoadElementsConfig(KContent);
    test_support::OverlayCamera overlayCamera;
    controls::OverlayCameraView& overlay = overlayCamera.view;
    ReceivedItemLooks looks{{boosterConfig, iapConfig, slotsConfig, elements, upgrades, *test_support::SharedArtKit()}};
    ReceivedItemPopupController controller{engine::di::Lazy<ReceivedItemPopupView>(*context), looks,
                                           {overlay, audio, attractor, particleCamera, popups, spins, broker, tweens,
                                            disposer}};
    std::vector<std::string> registry;
    engine::rx::CompositeDisposable watch;
};

TEST_F(ReceivedItemPopupTest, EachRewardShowsItsPictureAndLine) {
    // The upgrade case grants 3 tokens but expects the sprite of level 4: the picture follows the
    // model's minimum element level, and the amount goes only into the line.
    upgrades.minimumElementLevel.SetValue(4);
    auto wallpaper = *test_support::SharedArtKit()->Sprite("wallpaper/1/0");
    struct Case {
        ItemReceivedEvent event;
        std::string line;
        std::string sprite;
    };
    const Case cases[] = {
        {ItemReceivedEvent::Coin(ItemSource::Iap, 120), "<sprite index=0>120", iapConfig.CoinSprite().Id()},
        {ItemReceivedEvent::Spins(ItemSource::WinLevel, 5), "5 Spins",
         slotsConfig.GetSprite(slots::SlotElementType::Spin, false).Id()},
        {ItemReceivedEvent::Booster(ItemSource::Slots, BoosterType::Evolve, 1),
         boosterConfig.GetBoosterSettings(BoosterType::Evolve).Name() + " Booster",
         boosterConfig.GetBoosterSettings(BoosterType::Evolve).Sprite().Id()},
        {ItemReceivedEvent::Upgrade(ItemSource::Slots, 3), "3 Upgrade Tokens", elements.GetElementSprite(4).Id()},
        {ItemReceivedEvent::Wallpaper(ItemSource::Reward, wallpaper, true), "Live Wallpaper", wallpaper.name},
        {ItemReceivedEvent::Wallpaper(ItemSource::Reward, wallpaper, false), "Wallpaper", wallpaper.name},
    };
    for (const auto& c : cases) {
        // An event without a look gives an empty result, so the assertion guards the dereferences
        // after it. The two wallpaper cases share a sprite and differ only in the line.
        const auto look = looks.For(c.event);
        ASSERT_TRUE(look) << c.line;
        EXPECT_EQ(look->description, c.line);
        EXPECT_EQ(look->sprite.name, c.sprite) << c.line;
        EXPECT_TRUE(look->sprite.IsValid()) << c.line;
    }
    EXPECT_FALSE(looks.For(ItemReceivedEvent::Nothing(ItemSource::Slots)));
    EXPECT_FALSE(looks.For(ItemReceivedEvent::Chest(ItemSource::Slots, 1)));
}

TEST_F(ReceivedItemPopupTest, NothingAndAChestOpenNoCard) {
    broker.Publish(ItemReceivedEvent::Nothing(ItemSource::Slots));
    broker.Publish(ItemReceivedEvent::Chest(ItemSource::PurchaseWithCoins, 1));
    Advance(1);
    EXPECT_EQ(View(), nullptr) << "the view is not even made";
    EXPECT_TRUE(registry.empty());
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(ReceivedItemPopupTest, CoinsFlyFromThePictureOnceTheOpeningHasEnded) {
    Grant(ItemReceivedEvent::Coin(ItemSource::Iap, 120));
    // No frame has run yet, so the line, the sound, the registration and the canvas camera are all
    // set while the event is handled.
    EXPECT_EQ(Line(), "<sprite index=0>120");
    EXPECT_EQ(audio.played, std::vector<std::string>{"received item"});
    EXPECT_EQ(registry, std::vector<std::string>{"open card"});
    EXPECT_EQ(View()->Canvas().GetCamera(), overlay.GetCamera());
    // Stops two frames short of the end of the opening and then crosses it, which pins the flight
    // to a window of 0.1 seconds without hanging on rounding at the exact end.
    Advance(ReceivedItemPopupView::KOpenAnimationTime - 2 * KFrame);
    EXPECT_TRUE(attractor.flights.empty());
    Advance(2 * KFrame);
    ASSERT_EQ(attractor.flights.size(), 1u);
    EXPECT_EQ(attractor.flights[0].amount, 120u);
    const auto picture = View()->ItemTransform().GetTransform().Position();
    EXPECT_NEAR(attractor.flights[0].from.x, picture.x, 1e-3);
    EXPECT_NEAR(attractor.flights[0].from.y, picture.y, 10) << "from the picture as the opening ends";
    EXPECT_EQ(coins.BufferedCoins().BufferedAmount(), 0u);
}

TEST_F(ReceivedItemPopupTest, TheCardClosesByItselfAfterThreeSecondsOfUnscaledTimeAndThenReleasesTheSpins) {
    Grant(ItemReceivedEvent::Spins(ItemSource::Ads, 5));
    Advance(ReceivedItemPopupController::KAutoCloseSeconds - KFrame);
    EXPECT_TRUE(ViewShown());
    EXPECT_EQ(spins.BufferedSpins().BufferedAmount(), 5u) << "held back while the card is up";
    // Covers the frame on which the timer fires, the closing animation and one frame to spare.
    Advance(KFrame + ReceivedItemPopupView::KCloseAnimationTime + KFrame);
    EXPECT_FALSE(ViewShown());
    EXPECT_EQ(spins.BufferedSpins().BufferedAmount(), 0u);
    EXPECT_EQ(registry, (std::vector<std::string>{"open card", "closed card"})) << "closed after it was hidden";
    EXPECT_FALSE(popups.AnyPopupsOpen().Value());
}

TEST_F(ReceivedItemPopupTest, TheCloseButtonClosesAtOnceAndStopsTheTimer) {
    Grant(ItemReceivedEvent::Spins(ItemSource::Quest, 2));
    Advance(1);
    popups::testing::Click(View()->CloseButton());
    Advance(ReceivedItemPopupView::KCloseAnimationTime + KFrame);
    EXPECT_EQ(registry, (std::vector<std::string>{"open card", "closed card"}));
    Grant(ItemReceivedEvent::Spins(ItemSource::Quest, 2));
    // One second before the click, the closing and these 2.5 seconds put the first grant more than
    // 3.5 seconds back, so its timer would have fired by now. The second card is only 2.5 seconds
    // old; one more second takes it past its own three and through the closing.
    Advance(2.5);
    EXPECT_TRUE(ViewShown()) << "the first showing's timer does not close the second";
    Advance(1);
    EXPECT_FALSE(ViewShown());
}

TEST_F(ReceivedItemPopupTest, TwoGrantsInQuickSuccessionAreShownOnceAndBothReleased) {
    Grant(ItemReceivedEvent::Coin(ItemSource::Slots, 100));
    Grant(ItemReceivedEvent::Spins(ItemSource::Slots, 5));
    // Two frames leave the card still opening, so its first 100 coins have not flown and join the
    // next 50 in one flight.
    Advance(0.1);
    Grant(ItemReceivedEvent::Coin(ItemSource::Slots, 50));
    Grant(ItemReceivedEvent::Spins(ItemSource::Slots, 3));
    EXPECT_EQ(Line(), "3 Spins") << "the latest replaces the picture and line";
    EXPECT_EQ(audio.played.size(), 4u);
    Advance(1);
    ASSERT_EQ(attractor.flights.size(), 1u);
    EXPECT_EQ(attractor.flights[0].amount, 150u) << "coins of the opening fly together";
    Grant(ItemReceivedEvent::Coin(ItemSource::Slots, 70));
    ASSERT_EQ(attractor.flights.size(), 2u) << "coins of an open card fly at once";
    EXPECT_EQ(attractor.flights[1].amount, 70u);
    // The card opened 1.1 seconds ago, so this covers the rest of its three seconds and the
    // closing. The 5 and 3 spins were held until then.
    Advance(3);
    EXPECT_EQ(spins.BufferedSpins().BufferedAmount(), 0u) << "the spins of both grants";
    EXPECT_EQ(coins.BufferedCoins().BufferedAmount(), 0u);
    EXPECT_EQ(registry, (std::vector<std::string>{"open card", "closed card"}));
}

TEST_F(ReceivedItemPopupTest, AGrantWhileTheCardClosesOpensItAgainWithoutASecondAnnouncement) {
    Grant(ItemReceivedEvent::Coin(ItemSource::Gift, 40));
    popups::testing::Click(View()->CloseButton());
    // One frame does not finish the closing, so the 40 coins are still held and no close has been
    // reported. The next grant turns the card round, which is why the log ends with a single
    // opening and closing.
    Advance(KFrame);
    EXPECT_EQ(attractor.flights.size(), 0u);
    Grant(ItemReceivedEvent::Spins(ItemSource::Gift, 4));
    Advance(1);
    EXPECT_TRUE(ViewShown());
    ASSERT_EQ(attractor.flights.size(), 1u) << "closed before its opening ended, reopened, opened";
    EXPECT_EQ(attractor.flights[0].amount, 40u);
    Advance(3);
    EXPECT_EQ(registry, (std::vector<std::string>{"open card", "closed card"}));
    EXPECT_EQ(spins.BufferedSpins().BufferedAmount(), 0u);
}

TEST_F(ReceivedItemPopupTest, ACardClosedBeforeItsOpeningEndedStillReleasesItsCoins) {
    Grant(ItemReceivedEvent::Coin(ItemSource::Gift, 30));
    popups::testing::Click(View()->CloseButton());
    // Nothing reopens this card, so the usual moment for the flight never comes. The close has to
    // send the 30 coins, or they would stay buffered.
    Advance(1);
    ASSERT_EQ(attractor.flights.size(), 1u);
    EXPECT_EQ(coins.BufferedCoins().BufferedAmount(), 0u);
}

TEST_F(ReceivedItemPopupTest, TheEndOfTheGameContextHidesAShownCardAndReportsItClosed) {
    Grant(ItemReceivedEvent::Spins(ItemSource::Ads, 2));
    Advance(0.5);
    // No frame follows, so hiding and reporting must both happen inside the disposal. The log
    // still hears it because its subscriptions sit in watch, not in this disposer.
    disposer.Dispose();
    EXPECT_FALSE(ViewShown());
    EXPECT_EQ(registry, (std::vector<std::string>{"open card", "closed card"}));
}

}  // namespace
}  // namespace rewards
