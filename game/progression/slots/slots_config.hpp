#pragma once
// The slot machine's content, "slots.json": symbol spacing, unlock level, the
// tutorial's scripted results, the weight of every drawable result, what the coin,
// spin and upgrade results pay, and the pictures of every symbol. Checked when
// read: every drawable result has one weight, none negative, and the results that
// are always on the reels (coins and spins) weigh more than 0 together, so every
// draw has something to land on; every paying result pays at least 1; every symbol
// has one picture pair; tutorial results are known names.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/progression/slots/i_slots_config.hpp"

namespace slots {

class SlotsConfig final : public ISlotsConfig {
public:
    static constexpr const char* KFile = "slots.json";

    struct SymbolSprites {
        engine::assets::AssetReference sprite;
        engine::assets::AssetReference blurredSprite;
    };

    // Read from the content folder; a missing or bad file throws configs::ConfigError
    // naming the file and the field.
    static SlotsConfig Load(const std::filesystem::path& contentFolder);
    static SlotsConfig Parse(const std::string& text, const std::string& file = KFile);

    const engine::assets::AssetReference& GetSprite(SlotElementType slotElementType, bool blurred) const override;
    float GetProbability(SlotSpinResultType spinResult) const override;
    uint32_t GetRewardAmount(SlotSpinResultType spinResult) const override;
    float DistanceBetweenSlotElements() const override { return _distanceBetweenSlotElements; }
    int UnlockSlotsLevel() const override { return _unlockSlotsLevel; }
    const std::vector<SlotSpinResultType>& TutorialSpins() const override { return _tutorialSpins; }
    float GetMaterialAlpha(bool blurred) const override { return blurred ? _blurredSpriteAlpha : 1.0f; }

private:
    SlotsConfig() = default;

    float _distanceBetweenSlotElements = 1;
    int _unlockSlotsLevel = 4;
    float _blurredSpriteAlpha = 1;
    std::vector<SlotSpinResultType> _tutorialSpins;
    std::array<float, KSlotSpinResultTypeCount> _probabilities{};
    std::array<uint32_t, KSlotSpinResultTypeCount> _rewardAmounts{};
    std::array<SymbolSprites, KSlotElementTypeCount> _sprites;
};

}  // namespace slots
