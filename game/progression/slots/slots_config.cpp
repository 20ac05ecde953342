/*
 * Reads the slot machine's JSON into tables and refuses content that breaks its rules. Parse fills
 * the config section by section, and a bad field ends the load, so callers do not receive a
 * half-filled config. Weights, amounts and pictures sit in arrays indexed by the enum's number,
 * which makes the getters plain lookups. An array slot cannot tell a missing row from a default,
 * so sets record which rows were seen.
 */
#include "game/progression/slots/slots_config.hpp"

#include <set>

#include "engine/platform/json_text.hpp"
#include "game/frame/configs/config_node.hpp"
#include "game/progression/slots/slot_element_extensions.hpp"

namespace slots {

namespace {

using configs::ConfigNode;

// Results whose symbols stand on the reels whatever is unlocked.
bool AlwaysDrawable(SlotSpinResultType result) {
    // Asking by symbol keeps this in step with SymbolOf: a new result mapped to a coin or spin
    // symbol counts here without an edit.
    const auto symbol = SymbolOf(result);
    return symbol == SlotElementType::CoinSmall || symbol == SlotElementType::CoinBig ||
           symbol == SlotElementType::Spin;
}

// Results that pay an amount from the content; boosters and chests pay one item.
bool PaysAnAmount(SlotSpinResultType result) {
    // Written as exclusions, so a new result counts as paying and Parse demands an amount for it.
    return result != SlotSpinResultType::Booster && result != SlotSpinResultType::Chest &&
           result != SlotSpinResultType::Nothing;
}

}  // namespace

SlotsConfig SlotsConfig::Load(const std::filesystem::path& contentFolder) {
    return Parse(ConfigNode::ReadFile(contentFolder / KFile));
}

SlotsConfig SlotsConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = ConfigNode::ParseRoot(text, file);
    const ConfigNode root(json, file, "");
    SlotsConfig config;
    config._distanceBetweenSlotElements = root.PositiveFloat("distanceBetweenSlotElements");
    config._unlockSlotsLevel = root.Int("unlockSlotsLevel", 1);
    config._blurredSpriteAlpha = root.PositiveFloat("blurredSpriteAlpha");
    // PositiveFloat already refuses 0 and below, so the accepted range is above 0 up to and
    // including 1.
    if (config._blurredSpriteAlpha > 1) root.Fail("blurredSpriteAlpha", "must be at most 1");

    const auto tutorialNames = root.Strings("tutorialSpins");
    for (size_t i = 0; i < tutorialNames.size(); ++i) {
        const auto result = ParseSlotSpinResultType(tutorialNames[i]);
        // Only unknown names fail here; unlike in the weights below, a scripted Nothing is
        // accepted.
        if (!result) root.Fail("tutorialSpins", "[" + std::to_string(i) + "] names no result (" +
                                          engine::platform::QuotedExcerpt(tutorialNames[i]) + ")");
        config._tutorialSpins.push_back(*result);
    }

    std::set<SlotSpinResultType> weighted;
    float alwaysDrawableWeight = 0;
    for (const auto& row : root.List("slotProbabilities")) {
        const auto name = row.String("type");
        const auto result = ParseSlotSpinResultType(name);
        if (!result || *result == SlotSpinResultType::Nothing)
            row.Fail("type", "names no drawable result (" + engine::platform::QuotedExcerpt(name) + ")");
        // The insert both records the row and detects a repeat, which would otherwise overwrite
        // the earlier weight silently.
        if (!weighted.insert(*result).second) row.Fail("type", "repeats " + name);
        const float weight = row.NonNegativeFloat("probability");
        config._probabilities[static_cast<size_t>(*result)] = weight;
        if (AlwaysDrawable(*result)) alwaysDrawableWeight += weight;
    }
    for (const auto result : DrawableResults())
        if (!weighted.contains(result))
            root.Fail("slotProbabilities", "has no row for " + std::string(NameOf(result)));
    // The sum leaves out unlockable symbols: with Booster at 5 and the coins and spins at 0, a
    // draw before boosters are unlocked would have no weight to choose from.
    if (alwaysDrawableWeight <= 0)
        root.Fail("slotProbabilities", "must give the coin and spin results a total weight above 0");

    const auto rewards = root.Child("rewardAmounts");
    // Results that pay no amount keep the array's 0. The minimum of 1 also means the cast to
    // unsigned cannot wrap.
    for (const auto result : DrawableResults())
        if (PaysAnAmount(result))
            config._rewardAmounts[static_cast<size_t>(result)] =
                static_cast<uint32_t>(rewards.Int(std::string(NameOf(result)), 1));

    std::set<SlotElementType> pictured;
    for (const auto& row : root.List("slotSprites")) {
        const auto name = row.String("type");
        const auto type = ParseSlotElementType(name);
        if (!type) row.Fail("type", "names no symbol (" + engine::platform::QuotedExcerpt(name) + ")");
        if (!pictured.insert(*type).second) row.Fail("type", "repeats " + name);
        config._sprites[static_cast<size_t>(*type)] = {engine::assets::AssetReference(row.String("sprite")),
                                                       engine::assets::AssetReference(row.String("blurredSprite"))};
    }
    for (const auto type : AllSlotElementTypes())
        if (!pictured.contains(type)) root.Fail("slotSprites", "has no row for " + std::string(NameOf(type)));
    return config;
}

const engine::assets::AssetReference& SlotsConfig::GetSprite(SlotElementType slotElementType, bool blurred) const {
    // The returned reference points into this config and lives no longer than it. A value outside
    // the enumeration makes at() throw std::out_of_range.
    const auto& sprites = _sprites.at(static_cast<size_t>(slotElementType));
    return blurred ? sprites.blurredSprite : sprites.sprite;
}

float SlotsConfig::GetProbability(SlotSpinResultType spinResult) const {
    // Nothing can have no row, so its weight stays 0.
    return _probabilities.at(static_cast<size_t>(spinResult));
}

uint32_t SlotsConfig::GetRewardAmount(SlotSpinResultType spinResult) const {
    return _rewardAmounts.at(static_cast<size_t>(spinResult));
}

}  // namespace slots
