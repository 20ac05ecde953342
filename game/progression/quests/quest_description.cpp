/*
 * Fills a quest's text in two steps: DescriptionValues picks the values for the quest's type, and
 * FormatDescription puts them in place of the numbered braces.
 */
#include "game/progression/quests/quest_description.hpp"

#include "game/gameplay/boosters/booster_names.hpp"

namespace quests {

std::string FormatDescription(const std::string& text, const std::vector<std::string>& values) {
    std::string formatted;
    for (size_t i = 0; i < text.size(); ++i) {
        // Matches exactly one digit between braces; the length check comes first so that a brace
        // near the end reads nothing past the text.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' && text[i + 1] <= '9') {
            const auto index = static_cast<size_t>(text[i + 1] - '0');
            // With the single value "3", "{0} of {1}" becomes "3 of {1}": an index without a value
            // is copied as written. Inserted values are not scanned for braces themselves.
            if (index < values.size()) {
                formatted += values[index];
                // Together with the loop's own step this passes all three characters.
                i += 2;
                continue;
            }
        }
        formatted += text[i];
    }
    return formatted;
}

namespace {

std::string BoosterName(int type, const boosters::IBoosterConfig& boosters) {
    for (const auto booster : boosters::KBoosterTypes)
        if (static_cast<int>(booster) == type) return boosters.GetBoosterSettings(booster).Name();
    return "booster";
}

}  // namespace

std::vector<std::string> DescriptionValues(const QuestSettings& settings, const boosters::IBoosterConfig& boosters) {
    switch (settings.Type) {
        case QuestType::ConnectXElementsYTimes:
            // The order is what the texts rely on: "{0}" is the parameter and "{1}" the amount.
            return {std::to_string(settings.TargetParam), std::to_string(settings.TargetAmount)};
        case QuestType::ConnectXElements:
        case QuestType::ConnectElementsXTimes:
        case QuestType::GetXCoins:
        case QuestType::SpinXTimes:
            return {std::to_string(settings.TargetAmount)};
        case QuestType::UseSpecificBooster:
            return {BoosterName(settings.TargetParam, boosters)};
        default:
            return {};
    }
}

}  // namespace quests
