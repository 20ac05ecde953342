/*
 * Checks the links the game hands to the system: mail links, store links and the settings they are
 * built from. A recording opener stands in for the real one, so the tests compare the exact text
 * that would be opened. The settings tests show that bad addresses and links are refused on
 * parsing, before a link can be made from them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/recording_link_opener.hpp"
#include "game/frame/configs/config_error.hpp"
#include "game/services/links/app_store_helper.hpp"
#include "game/services/links/email_utility.hpp"
#include "game/services/links/links_config.hpp"

namespace links {
namespace {

using engine::platform::RuntimePlatform;

TEST(EmailUtilityTest, EscapesBlanksAsPercentTwentyAndKeepsAPlusSignAPlusSign) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works on UTF-8 bytes, so ü becomes the two bytes %C3%BC. A plus sign becomes %2B,
    // since a bare one may be read back as a blank, and the percent sign is escaped itself so that
    // it cannot start a false sequence.
    const Case cases[] = {
        {"Feedback", "Feedback"},
        {"How do you like it?\n", "How%20do%20you%20like%20it%3F%0A"},
        {"1 + 1", "1%20%2B%201"},
        {"a&b=c#d%e", "a%26b%3Dc%23d%25e"},
        {"Grüße", "Gr%C3%BC%C3%9Fe"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EmailUtility::EscapeUrl(c.text), c.escaped) << c.text;
}

TEST(EmailUtilityTest, OpensOneMailLinkWithEscapedSubjectAndBody) {
    engine::platform::RecordingLinkOpener opener;
    EmailUtility email(opener);
    EXPECT_TRUE(email.SendEmail("feedback@fernwick.example", "Feedback",
                                "How do you like Fernwick? Send us your feedback?\n"));
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0],
              "mailto:feedback@fernwick.example?subject=Feedback&body="
              "How%20do%20you%20like%20Fernwick%3F%20Send%20us%20your%20feedback%3F%0A");
}

// Lets one machine run the cases of all three platforms.
struct FixedPlatform final : engine::platform::IPlatformInfo {
    RuntimePlatform platform;
    explicit FixedPlatform(RuntimePlatform p) : platform(p) {}
    RuntimePlatform Platform() const override { return platform; }
    bool IsDebugBuild() const override { return false; }
};

// Reads the settings that ship with the game, so a mistake in them fails here too.
LinksConfig ShippedLinks() { return LinksConfig::Load(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content"); }

TEST(AppStoreHelperTest, OpensExactlyTheStoreLinkOfThePlatform) {
    const auto config = ShippedLinks();
    // The expected link is the prefix and the id joined as they are. Desktop has no store app to
    // open and takes the web link with the Android id.
    const std::pair<RuntimePlatform, std::string> cases[] = {
        {RuntimePlatform::Android, config.AndroidStoreAppLink + config.AndroidStoreID},
        {RuntimePlatform::IPhone, config.IosStoreAppLink + config.AppleStoreID},
        {RuntimePlatform::Desktop, config.AndroidStoreWebLink + config.AndroidStoreID},
    };
    for (const auto& [platform, link] : cases) {
        // A new opener per platform, so the comparison also proves that one link was opened and no
        // more.
        engine::platform::RecordingLinkOpener opener;
        FixedPlatform info(platform);
        AppStoreHelper(config, info, opener).OpenPlatformStore();
        EXPECT_EQ(opener.Opened(), std::vector<std::string>{link});
    }
}

TEST(LinksConfigTest, RefusesAnAddressOrLinkThatCouldChangeTheMailOrEscapeTheOpener) {
    // Only the two values under test vary. They are pasted into the JSON unescaped, so they must
    // not contain quotes or backslashes.
    auto parse = [](const std::string& address, const std::string& privacy = "https://fernwick.example/privacy") {
        return LinksConfig::Parse(R"({"androidStoreId": "com.fernwick.game", "appleStoreId": "123",
            "androidStoreAppLink": "market://details?id=", "androidStoreWebLink": "https://store.example/?id=",
            "iosStoreAppLink": "itms-apps://store.example/app/id", "privacyPolicyLink": ")" + privacy +
                                  R"(", "feedbackAddress": ")" + address + "\"}");
    };
    // Proves that the rest of the template is accepted, so the refusals below are due to the
    // address.
    EXPECT_EQ(parse("feedback@fernwick.example").FeedbackAddress, "feedback@fernwick.example");
    // Characters such as ? and & would add fields of their own to the mail link, for example a cc.
    // The others lack a usable name and host around a single @.
    for (const char* bad : {"a@b?cc=x", "a@b&body=x", "a@b#x", "a@b%20", "a b@c", "", "nobody", "a@@b"}) {
        EXPECT_THROW(parse(bad), configs::ConfigError) << bad;
    }
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "https://a.example/x y"}) {
        EXPECT_THROW(parse("a@b", bad), configs::ConfigError) << bad;
    }
}

}  // namespace
}  // namespace links
