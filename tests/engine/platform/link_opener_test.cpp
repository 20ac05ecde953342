/*
 * Runs links through a recording opener and checks which it accepts, which it keeps and what it
 * logs. A link must start with an allowed scheme, in either case, and have no spaces or control
 * characters in it. An accepted link is recorded unchanged and logs nothing; a refused one is not
 * recorded and logs a single warning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log_capture.hpp"
#include "engine/platform/recording_link_opener.hpp"

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::RecordingLinkOpener;

TEST(LinkOpener, OpensOnlyAllowedSchemesAsOnePlainToken) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The explicit length 30 keeps the embedded null: 24 characters, the null and 5 more. Built
    // from the bare literal, the string would end at the null and turn into an allowed link.
    const Case cases[] = {
        {"https://fernwick.example/privacy", true},
        {"http://fernwick.example", true},
        {"HTTPS://fernwick.example", true},
        {"mailto:support@fernwick.example?subject=Hello%20there", true},
        {"market://details?id=com.example.fernwick", true},
        {"itms-apps://apps.example.com/app/id000", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"sms:+10000000", false},
        {"httpsx://fernwick.example", false},
        {"ftp://fernwick.example", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https", false},
        {"https:", false},
        {"", false},
        {"https://fernwick.example/a b", false},
        {"https://fernwick.example\n--new-window", false},
        {"https://fernwick.example\t", false},
        {std::string("https://fernwick.example\0.evil", 30), false},
        {" https://fernwick.example", false},
    };
    // Shared by the whole table, so Opened() must end up with the accepted links in table order.
    RecordingLinkOpener opener;
    std::vector<std::string> expected;
    for (const auto& link : cases) {
        SCOPED_TRACE(link.url);
        // A new capture per case starts the line count at zero.
        LogCapture capture;
        EXPECT_EQ(opener.Open(link.url), link.opens);
        EXPECT_EQ(RecordingLinkOpener::IsAllowed(link.url), link.opens);
        if (link.opens) {
            expected.push_back(link.url);
            EXPECT_TRUE(capture.Lines().empty());
        } else {
            ASSERT_EQ(capture.Lines().size(), 1u);
            EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
        }
    }
    EXPECT_EQ(opener.Opened(), expected);
}

TEST(LinkOpener, ARefusedLinkIsLoggedOnOneLine) {
    RecordingLinkOpener opener;
    LogCapture capture;
    opener.Open("file:///x\n[error] forged line");
    // A long link is cut, and the dots before the closing quote show it; 1000 letters must give
    // under 300 characters.
    opener.Open("file:///" + std::string(1000, 'a'));
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "Refused to open the link \"file:///x\\x0a[error] forged line\"");
    EXPECT_LT(capture.Lines()[1].text.size(), 300u);
    EXPECT_THAT(capture.Lines()[1].text, testing::EndsWith("...\""));
}
