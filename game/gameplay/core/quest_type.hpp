/*
 * Numbers the quest types and their categories, and declares the conversions between a type, its
 * category and its name.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace quests {

// A new type also needs an entry in KAllQuestTypes, whose size is written out as 14, and a row in
// the table behind ToCategory and NameOf.
enum class QuestType {
    ConnectXElementsYTimes = 0,
    ConnectXElements = 1,
    ConnectElementsXTimes = 2,
    GetXCoins = 3,
    CompleteUpgrade = 4,
    SpinXTimes = 5,
    CompleteLevel = 6,
    UseAnyBooster = 7,
    UseSpecificBooster = 8,
    WinBooster = 9,
    OpenChest = 10,
    WinChest = 11,
    BuyChest = 12,
    WatchAd = 13,
};

// Types share categories by where the action happens: WinChest counts as Slots, but OpenChest and
// BuyChest count as Collection.
enum class QuestCategoryType { Connect = 0, Coins = 1, Slots = 2, Booster = 3, Collection = 4, Upgrade = 5, Level = 6, Ads = 7 };

// Every quest type in declaration order.
inline constexpr std::array<QuestType, 14> KAllQuestTypes = {
    QuestType::ConnectXElementsYTimes, QuestType::ConnectXElements, QuestType::ConnectElementsXTimes,
    QuestType::GetXCoins,              QuestType::CompleteUpgrade,  QuestType::SpinXTimes,
    QuestType::CompleteLevel,          QuestType::UseAnyBooster,    QuestType::UseSpecificBooster,
    QuestType::WinBooster,             QuestType::OpenChest,        QuestType::WinChest,
    QuestType::BuyChest,               QuestType::WatchAd};

// Throws std::out_of_range naming "questType" for a value outside the enumeration.
QuestCategoryType ToCategory(QuestType questType);
// Throws as ToCategory does. The view points at a string literal, so it stays valid for the whole
// program.
std::string_view NameOf(QuestType questType);
std::optional<QuestType> QuestTypeNamed(std::string_view name);

}  // namespace quests
