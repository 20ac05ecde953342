#pragma once
// A quest's text with its values: "{0}" and "{1}" stand for the first and second
// value; anything else, stray braces included, is shown as written.
#include <string>
#include <vector>

#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/progression/quests/quests_config.hpp"

namespace quests {

std::string FormatDescription(const std::string& text, const std::vector<std::string>& values);

// The values a quest's type shows: the shortest chain and the number of chains, the
// target, or the booster's name from the catalogue ("booster" for a number that names
// none); none for the other types.
std::vector<std::string> DescriptionValues(const QuestSettings& settings, const boosters::IBoosterConfig& boosters);

}  // namespace quests
