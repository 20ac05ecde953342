/*
 * One table ties each quest type to its category and name, and the three public lookups read it.
 * Lookups by type go through RowOf and throw when no row matches, while the lookup by name answers
 * an unknown name with an empty optional.
 */
#include "game/gameplay/core/quest_type.hpp"

#include <stdexcept>

namespace quests {

namespace {

struct Row {
    QuestType type;
    QuestCategoryType category;
    std::string_view name;
};

// ToCategory and NameOf throw for an enumerator without a row here, and the compiler does not
// report the gap.
constexpr Row KRows[] = {
    {QuestType::ConnectXElementsYTimes, QuestCategoryType::Connect, "ConnectXElementsYTimes"},
    {QuestType::ConnectXElements, QuestCategoryType::Connect, "ConnectXElements"},
    {QuestType::ConnectElementsXTimes, QuestCategoryType::Connect, "ConnectElementsXTimes"},
    {QuestType::GetXCoins, QuestCategoryType::Coins, "GetXCoins"},
    {QuestType::CompleteUpgrade, QuestCategoryType::Upgrade, "CompleteUpgrade"},
    {QuestType::SpinXTimes, QuestCategoryType::Slots, "SpinXTimes"},
    {QuestType::CompleteLevel, QuestCategoryType::Level, "CompleteLevel"},
    {QuestType::UseAnyBooster, QuestCategoryType::Booster, "UseAnyBooster"},
    {QuestType::UseSpecificBooster, QuestCategoryType::Booster, "UseSpecificBooster"},
    {QuestType::WinBooster, QuestCategoryType::Slots, "WinBooster"},
    {QuestType::OpenChest, QuestCategoryType::Collection, "OpenChest"},
    {QuestType::WinChest, QuestCategoryType::Slots, "WinChest"},
    {QuestType::BuyChest, QuestCategoryType::Collection, "BuyChest"},
    {QuestType::WatchAd, QuestCategoryType::Ads, "WatchAd"},
};

// A value cast from a number such as 14 matches no row and ends in the throw. The returned
// reference stays valid because KRows has static storage.
const Row& RowOf(QuestType questType) {
    for (const Row& row : KRows)
        if (row.type == questType) return row;
    throw std::out_of_range("questType");
}

}  // namespace

QuestCategoryType ToCategory(QuestType questType) { return RowOf(questType).category; }

std::string_view NameOf(QuestType questType) { return RowOf(questType).name; }

// The match is exact and case-sensitive: "WatchAd" gives QuestType::WatchAd, "watchad" gives
// nullopt.
std::optional<QuestType> QuestTypeNamed(std::string_view name) {
    for (const Row& row : KRows)
        if (row.name == name) return row.type;
    return std::nullopt;
}

}  // namespace quests
