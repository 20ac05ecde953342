/*
 * Turns game events and reactive values into streams of positive int steps, which QuestModel
 * subscribes to and adds up. Three helpers cover the shared shapes: merged chains, received items
 * and rising values. ProgressSteps picks one by quest type and, where occurrences matter and not
 * amounts, maps each emission to 1. The lambdas capture their parameters by value, so no stream
 * refers back to the settings it was made from.
 */
#include "game/progression/quests/quest_progress_sources.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "game/gameplay/boosters/booster_used_event.hpp"
#include "game/gameplay/core/elements_combined_event.hpp"
#include "game/gameplay/core/item_received_event.hpp"

namespace quests {

namespace {

using engine::rx::Observable;
using rewards::ItemReceivedEvent;
using rewards::ItemSource;
using rewards::ItemType;

// Emits the chain's length, not 1, so a caller that counts chains has to map the result itself.
Observable<int> Chains(engine::rx::MessageBroker& broker, int minimumLength) {
    return broker.Receive<selection::ElementsCombinedEvent>()
        .Where([minimumLength](const selection::ElementsCombinedEvent& event) {
            return event.ChainLength() >= minimumLength;
        })
        .Select([](const selection::ElementsCombinedEvent& event) { return event.ChainLength(); });
}

// An empty source accepts items from anywhere; otherwise both type and source must match. Each
// matching event is one step, whatever amount it carries.
Observable<int> Rewards(engine::rx::MessageBroker& broker, ItemType type, std::optional<ItemSource> source) {
    return broker.Receive<ItemReceivedEvent>()
        .Where([type, source](const ItemReceivedEvent& event) {
            return event.Type == type && (!source || event.Source == *source);
        })
        .Select([](const ItemReceivedEvent&) { return 1; });
}

// The rises between consecutive values of a value, clamped into an int step.
template <class T>
Observable<int> Rises(const engine::rx::IReadOnlyReactiveProperty<T>& value) {
    // Pairwise needs two values before it emits, so the first one serves only as the baseline. For
    // 100, 150, 120, 200 the steps are 50 and 80: the fall becomes 0 and is filtered out, and the
    // next rise is measured from 120.
    return value.AsObservable()
        .Pairwise()
        .Select([](const std::pair<T, T>& pair) {
            // Subtracting as signed 64-bit values makes a fall negative even when T is unsigned,
            // where it would otherwise wrap to a huge rise.
            const int64_t rise = static_cast<int64_t>(pair.second) - static_cast<int64_t>(pair.first);
            return static_cast<int>(std::clamp<int64_t>(rise, 0, std::numeric_limits<int>::max()));
        })
        .Where([](int rise) { return rise > 0; });
}

}  // namespace

Observable<int> ProgressSteps(const QuestSettings& settings, QuestSources sources) {
    auto& broker = sources.broker;
    switch (settings.Type) {
        case QuestType::ConnectXElementsYTimes:
            // With a TargetParam of 5, chains of 4, 5 and 7 give two steps.
            return Chains(broker, settings.TargetParam).Select([](int) { return 1; });
        case QuestType::ConnectXElements:
            // The length itself is the step here, so chains of 3 and 5 add 8.
            return Chains(broker, 0);
        case QuestType::ConnectElementsXTimes:
            return Chains(broker, 0).Select([](int) { return 1; });
        case QuestType::GetXCoins:
            return Rises(sources.resources.Coins());
        case QuestType::CompleteUpgrade:
            // Skip(1) discards the level already held at subscription, which is not an upgrade
            // made during this quest.
            return sources.upgrades.MinimumElementLevel().AsObservable().Skip(1).Select([](int) { return 1; });
        case QuestType::SpinXTimes:
            // There is no Skip here, so a spin already under way at subscription counts; the
            // filter drops the change back to idle.
            return sources.slotModel.IsSpinning().AsObservable().Where([](bool spinning) { return spinning; }).Select(
                [](bool) { return 1; });
        case QuestType::CompleteLevel:
            // Going from level 3 to 6 is a rise of 3, mapped to a single step.
            return Rises(sources.gameModel.CurrentLevel()).Select([](int) { return 1; });
        case QuestType::UseAnyBooster:
            return broker.Receive<boosters::BoosterUsedEvent>().Select([](const boosters::BoosterUsedEvent&) { return 1; });
        case QuestType::UseSpecificBooster: {
            const auto booster = static_cast<boosters::BoosterType>(settings.TargetParam);
            return broker.Receive<boosters::BoosterUsedEvent>()
                .Where([booster](const boosters::BoosterUsedEvent& event) { return event.Type() == booster; })
                .Select([](const boosters::BoosterUsedEvent&) { return 1; });
        }
        case QuestType::WinBooster:
            return Rewards(broker, ItemType::Booster, ItemSource::Slots);
        case QuestType::OpenChest:
            return Rewards(broker, ItemType::Chest, std::nullopt);
        case QuestType::WinChest:
            return Rewards(broker, ItemType::Chest, ItemSource::Slots);
        case QuestType::BuyChest:
            return Rewards(broker, ItemType::Chest, ItemSource::PurchaseWithCoins);
        case QuestType::WatchAd:
            return sources.ads.AdWatched().Select([](ads::AdPlacement) { return 1; });
    }
    // The switch has no default, which lets a compiler warn when a new quest type lacks a case;
    // only a value outside the listed cases gets here.
    throw std::out_of_range("questType");
}

}  // namespace quests
