/*
 * Checks how element levels, counted from 1, map to tiers of five and to their settings. Most
 * lookups run on a generated configuration whose values are computed from the level, so a result
 * shows which record was found. Element lookups wrap round past the last tier, whereas tier
 * lookups refuse numbers outside the range.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/gameplay/config/elements_config.hpp"

using namespace configs;

namespace {

ElementsConfig MakeElementsConfig(int tiers) {
    std::vector<ElementTierSettings> settings;
    for (int tier = 0; tier < tiers; ++tier) {
        std::vector<ElementSettings> elements;
        for (int index = 0; index < ElementsConfig::ElementsPerTier; ++index) {
            // Levels run on across tiers: tier 1 with index 1 gives 1 * 5 + 1 + 1 = 7, so its
            // sprite is "element/7".
            const int level = tier * ElementsConfig::ElementsPerTier + index + 1;
            elements.emplace_back(level * 4, level * 10, "element/" + std::to_string(level));
        }
        settings.emplace_back("Tier " + std::to_string(tier + 1), "", "", std::move(elements));
    }
    return ElementsConfig({0.25f, engine::tween::Ease::InOutSine}, {0.08f, 0.15f, 0.2f, 3}, {}, std::move(settings));
}

}  // namespace

TEST(ElementsConfigTest, GroupsElementLevelsInTiersOfFive) {
    struct Case {
        int level, tierIndex;
        bool final;
    };
    // Levels 5 and 6 lie on either side of a tier border. Level 0 must give index -1, whereas a
    // plain (0 - 1) / 5 in C++ would give 0; as a multiple of five it also counts as final.
    for (const Case& c : {Case{1, 0, false}, Case{5, 0, true}, Case{6, 1, false}, Case{7, 1, false},
                          Case{10, 1, true}, Case{15, 2, true}, Case{0, -1, true}}) {
        EXPECT_EQ(ElementsConfig::GetTierIndex(c.level), c.tierIndex) << c.level;
        EXPECT_EQ(ElementsConfig::GetElementTier(c.level), c.tierIndex + 1) << c.level;
        EXPECT_EQ(ElementsConfig::IsFinalElementInTier(c.level), c.final) << c.level;
    }
}

TEST(ElementsConfigTest, ElementLevelsPastTheLastTierWrapRound) {
    struct Case {
        int tiers, level;
        const char* sprite;
    };
    // Two tiers hold 10 levels, so 11 becomes 1 and 13 becomes 3. Three tiers hold 15: 7 stays as
    // it is, 17 becomes 2, and 31 goes round twice to 1.
    for (const Case& c : {Case{2, 11, "element/1"}, Case{2, 13, "element/3"}, Case{3, 7, "element/7"},
                          Case{3, 17, "element/2"}, Case{3, 31, "element/1"}}) {
        const ElementsConfig config = MakeElementsConfig(c.tiers);
        EXPECT_EQ(config.GetElementSprite(c.level).Id(), c.sprite) << c.tiers << " tiers, level " << c.level;
    }
    const ElementsConfig config = MakeElementsConfig(3);
    // Level 17 wraps to 2, whose generated unlock level is 2 * 4 = 8.
    EXPECT_EQ(config.GetElementUpgradeUnlockLevel(17), 8);
    EXPECT_EQ(config.ElementsCount(), 15);
}

TEST(ElementsConfigTest, AlbumTierLookupsDoNotWrapAndBadLevelsAreRefused) {
    const ElementsConfig config = MakeElementsConfig(3);
    // Tiers are numbered from 1 here, so 3 is the last one, and both 0 and 4 are out of range.
    EXPECT_EQ(config.GetTierSettings(3).Name(), "Tier 3");
    EXPECT_THROW(config.GetTierSettings(4), std::out_of_range);
    EXPECT_THROW(config.GetTierSettings(0), std::out_of_range);
    EXPECT_THROW(config.GetElementSettings(0), std::out_of_range);
    // A configuration without tiers has no levels to wrap into, so even level 1 must be refused.
    EXPECT_THROW(ElementsConfig().GetElementSettings(1), std::out_of_range);
}

TEST(ElementsConfigTest, NewRecordsHoldTheCodeDefaults) {
    const ElementTierSettings tier;
    EXPECT_EQ(tier.Name(), "");
    EXPECT_EQ(tier.Description(), "");
    // A new tier already has its five places and so passes the size check, although its sprites
    // have no valid key yet.
    EXPECT_EQ(tier.Elements().size(), 5u);
    EXPECT_FALSE(tier.GetElementSettings(4).Sprite().RuntimeKeyIsValid());
    EXPECT_TRUE(ElementTierSettings::MustBeFiveElements(tier.Elements()));

    // These defaults also stand in for fields left out of the content file, so changing one
    // changes how such a file loads.
    const DropAnimationSettings drop;
    EXPECT_EQ(drop.BounceTime(), 0.15f);
    EXPECT_EQ(drop.BounceDistance(), 0.2f);
    EXPECT_EQ(drop.BounceVibrato(), 3);
    const WaveAnimationSettings wave;
    EXPECT_EQ(wave.MoveUpDuration(), 1.1f);
    EXPECT_EQ(wave.MoveUpEase(), engine::tween::Ease::OutSine);
    EXPECT_EQ(wave.SequenceEase(), engine::tween::Ease::Linear);
    EXPECT_EQ(CombineAnimationSettings().CombineEase(), engine::tween::Ease::InOutSine);
}
