/*
 * Checks that an installation id is 32 lowercase hex digits, is drawn from the given Random once,
 * and from then on comes from the stored preferences.
 */
#include "engine/platform/installation_id.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/player_prefs.hpp"
#include "temp_folder.hpp"

using engine::platform::InstallationId;
using engine::platform::KInstallationIdKey;
using engine::platform::PlayerPrefs;
using engine::platform::Random;

class InstallationIdTest : public testing::Test {
protected:
    TempFolder _folder;
};

TEST_F(InstallationIdTest, MadeOnceAndKeptAcrossRuns) {
    std::string first;
    {
        PlayerPrefs prefs(_folder.Path());
        Random random(1);
        first = InstallationId(prefs, random);
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(InstallationId(prefs, random), first);
    }
    PlayerPrefs reloaded(_folder.Path());
    // Another seed would draw another id, so a match shows that the stored one was read back.
    Random otherSeed(2);
    EXPECT_EQ(InstallationId(reloaded, otherSeed), first);
}

TEST_F(InstallationIdTest, AMalformedStoredValueIsReplaced) {
    // The last two come close to valid: one has 32 digits but in upper case, the other has 33
    // characters and ends in g.
    for (const char* stored : {"", "short", "ABCDEF0123456789ABCDEF0123456789", "0123456789abcdef0123456789abcdefg"}) {
        PlayerPrefs prefs(_folder.Path());
        prefs.SetString(KInstallationIdKey, stored);
        Random random(3);
        const std::string id = InstallationId(prefs, random);
        EXPECT_NE(id, stored);
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(prefs.GetString(KInstallationIdKey, ""), id);
    }
}
