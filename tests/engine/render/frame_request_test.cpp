/*
 * Checks the parsing of "frame:file" text into an optional request, and the collection that looks
 * requests up by frame or lists those a finished run did not reach.
 */
#include "engine/render/frame_request.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(FrameRequestTest, ParsesFrameColonFileAndRejectsAnythingElse) {
    struct Case {
        const char* text;
        std::optional<FrameRequest> expected;
    };
    // Both sides of the colon must be present, and the frame must be a whole number of at least 0
    // with nothing after its digits.
    const Case cases[] = {
        {"120:shots/start.png", FrameRequest{120, "shots/start.png"}},
        {"0:a:b.png", FrameRequest{0, "a:b.png"}},  // only the first colon splits
        {"120", std::nullopt},
        {"120:", std::nullopt},
        {":start.png", std::nullopt},
        {"-1:start.png", std::nullopt},
        {"12x:start.png", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseFrameRequest(c.text), c.expected) << c.text;
}

TEST(FrameRequestTest, AnswersWhichFramesWantFiles) {
    FrameRequests requests;
    requests.Add({10, "a.png"});
    requests.Add({30, "b.png"});
    // A second request for frame 10 is kept beside the first, and FilesAt returns both in the
    // order they were added.
    requests.Add({10, "c.png"});

    EXPECT_FALSE(requests.Empty());
    EXPECT_EQ(requests.FilesAt(10), (std::vector<std::filesystem::path>{"a.png", "c.png"}));
    EXPECT_TRUE(requests.FilesAt(20).empty());
}

TEST(FrameRequestTest, NamesTheRequestsARunNeverReached) {
    FrameRequests requests;
    // Frames 1 and 3 are the edges of a three-frame run and count as reached; 0 lies before it and
    // 4 just after.
    for (int64_t frame : {0, 1, 3, 4, 100}) requests.Add({frame, std::to_string(frame) + ".png"});

    // Frames are counted from 1: a run of three frames draws 1, 2 and 3.
    EXPECT_EQ(requests.Unreached(3), (std::vector<FrameRequest>{{0, "0.png"}, {4, "4.png"}, {100, "100.png"}}));
    EXPECT_TRUE(FrameRequests().Unreached(3).empty());
}

}  // namespace
}  // namespace engine::render
