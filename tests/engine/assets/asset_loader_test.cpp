/*
 * Drives the loader one frame at a time: a test asks for an asset, checks that nothing has run
 * yet, calls Update, then looks at the handle. Most tests share a fixture whose number provider
 * counts its calls, which tells a reused load from one made again. The cases follow a load through
 * its whole life, from request through completion, callbacks and release to failure. A
 * parameterised suite runs the same failure checks over several kinds of bad id.
 */
#include "engine/assets/asset_loader.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::assets {
namespace {

// A loader with a counting provider of numbers ("number/<n>") and one of words.
class AssetLoaderTest : public ::testing::Test {
protected:
    AssetLoaderTest() {
        // The id arrives whole, prefix included, so substr(7) cuts "number/" and "number/7" leaves
        // "7". The provider has three outcomes for the tests to use: an empty optional for an id
        // it does not know, an exception for a load that breaks, and otherwise the parsed value.
        loader.RegisterProvider<int>("number/", [this](const std::string& id) -> std::optional<int> {
            // Counted before the id is looked at, so lookups that fail count as well.
            ++calls;
            const std::string rest = id.substr(7);
            if (rest == "missing") return std::nullopt;
            if (rest == "broken") throw std::runtime_error("disk on fire");
            // std::stoi throws on text that does not start with a number, so "number/special/1"
            // would fail here if a provider with a longer prefix did not take it.
            return std::stoi(rest);
        });
        // Makes strings while Load asks for int, which gives the failure cases an id that is
        // provided but has the wrong type.
        loader.RegisterProvider<std::string>("word/",
                                             [](const std::string& id) { return std::optional(id.substr(5)); });
    }
    AsyncLoadHandle<int> Load(const std::string& id) { return loader.LoadAsync<int>(AssetReference(id)); }

    AssetLoader loader;
    int calls = 0;
};

TEST_F(AssetLoaderTest, AFreshLoadCompletesOnTheNextUpdateNotBefore) {
    auto handle = Load("number/7");
    std::vector<int> seen;
    handle.Completed([&](const AsyncLoadHandle<int>& done) { seen.push_back(done.Result()); });
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(calls, 0);  // nothing is made until a frame runs the load
    // Asking for the result too early is an error, not a wait and not a default value.
    EXPECT_THROW(handle.Result(), std::logic_error);

    loader.Update();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(handle.Succeeded());
    EXPECT_EQ(handle.Result(), 7);
    EXPECT_EQ(seen, std::vector<int>{7});

    // Waiting on a finished load calls back at once.
    handle.Completed([&](const AsyncLoadHandle<int>& done) { seen.push_back(done.Result() * 10); });
    // The second callback added 7 * 10 = 70 with no further Update, and the first one did not run
    // again.
    EXPECT_EQ(seen, (std::vector<int>{7, 70}));
}

TEST_F(AssetLoaderTest, AskingAgainWhileTheLoadIsValidReusesIt) {
    auto pending = Load("number/3");
    auto whilePending = Load("number/3");
    // Equal handles stand for the same load, not merely for equal values.
    EXPECT_EQ(pending, whilePending);
    loader.Update();
    auto afterwards = Load("number/3");
    EXPECT_EQ(pending, afterwards);
    EXPECT_TRUE(afterwards.IsDone());
    // Three requests for one id, two before the load ran and one after, cost a single provider
    // call.
    EXPECT_EQ(calls, 1);
    EXPECT_NE(Load("number/4"), pending);
}

TEST_F(AssetLoaderTest, ReleasingEveryUseLetsTheNextRequestLoadAfresh) {
    auto first = Load("number/5");
    auto second = Load("number/5");
    loader.Update();

    // Each request counts as one use, even though both handles compare equal, so two requests need
    // two releases before the load goes away.
    loader.Release(first);
    EXPECT_TRUE(second.IsValid());  // still used by the other holder
    EXPECT_EQ(second.Result(), 5);

    loader.Release(second);
    // The handle can still be questioned after the last release: it reports itself invalid and its
    // error says why.
    EXPECT_FALSE(second.IsValid());
    EXPECT_FALSE(second.Succeeded());
    EXPECT_NE(second.Error().find("released"), std::string::npos);
    loader.Release(second);  // a second release of a released load does nothing

    auto fresh = Load("number/5");
    // The new request gets a load of its own, so the old handles do not come back to life.
    EXPECT_NE(fresh, first);
    EXPECT_FALSE(fresh.IsDone());
    loader.Update();
    EXPECT_EQ(fresh.Result(), 5);
    // One call served the first two requests and one served the fresh load.
    EXPECT_EQ(calls, 2);
}

TEST_F(AssetLoaderTest, ALoadReleasedBeforeItFinishesStillReportsItsEnd) {
    auto handle = Load("number/1");
    bool called = false;
    // Records that the callback ran and that it saw a failure; called stays false if either is
    // missing.
    handle.Completed([&](const AsyncLoadHandle<int>& done) { called = !done.Succeeded(); });
    loader.Release(handle);
    loader.Update();
    // Checked after both Release and Update, so the test leaves open which of the two delivers the
    // callback.
    EXPECT_TRUE(called);
    // A load released while still waiting never reaches its provider.
    EXPECT_EQ(calls, 0);
    EXPECT_NE(handle.Error().find("released before it finished"), std::string::npos);
}

// One failing id and a piece of text its error must contain; the rest of the message is free to
// change.
struct FailureCase {
    std::string id;
    std::string errorPart;
};

// Inherits the fixture too, so every case starts with a new loader and the same two providers.
class AssetLoaderFailureTest : public AssetLoaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AssetLoaderFailureTest, FailsOnTheNextUpdateWithAnErrorAndIsNotReused) {
    const FailureCase& failure = GetParam();
    auto handle = Load(failure.id);
    bool called = false;
    handle.Completed([&](const AsyncLoadHandle<int>&) { called = true; });
    EXPECT_FALSE(handle.IsDone());
    loader.Update();
    EXPECT_TRUE(called);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(handle.Succeeded());
    EXPECT_EQ(handle.Status(), LoadStatus::Failed);
    EXPECT_NE(handle.Error().find(failure.errorPart), std::string::npos) << handle.Error();
    EXPECT_THROW(handle.Result(), std::logic_error);
    // A failed load is not kept for the next request, so asking again starts a new attempt instead
    // of returning the old error.
    EXPECT_NE(Load(failure.id), handle);
}

// In order: no provider for the prefix, a provider that returns nothing, one that throws, one that
// makes another type, and an id with no text. The first two give the same message, so a caller
// cannot tell them apart by it.
INSTANTIATE_TEST_SUITE_P(Failures, AssetLoaderFailureTest,
                         ::testing::Values(FailureCase{"sound/jingle", "Unknown asset id \"sound/jingle\""},
                                           FailureCase{"number/missing", "Unknown asset id \"number/missing\""},
                                           FailureCase{"number/broken", "\"number/broken\" failed: disk on fire"},
                                           FailureCase{"word/hello", "\"word/hello\" is not of the requested type"},
                                           FailureCase{"", "empty id"}));

TEST_F(AssetLoaderTest, ALoadAskedForInsideACallbackFinishesOnTheFollowingUpdate) {
    AsyncLoadHandle<int> inner;
    // The inner request is made while Update is running. It waits for the next Update, so a chain
    // of loads started from callbacks takes one frame per link.
    Load("number/1").Completed([&](const AsyncLoadHandle<int>&) { inner = Load("number/2"); });
    loader.Update();
    ASSERT_TRUE(inner.IsValid());
    EXPECT_FALSE(inner.IsDone());
    loader.Update();
    EXPECT_EQ(inner.Result(), 2);
}

TEST_F(AssetLoaderTest, ACallbackThatThrowsLeavesTheOtherLoadsDue) {
    Load("number/1").Completed([](const AsyncLoadHandle<int>&) { throw std::runtime_error("bad listener"); });
    auto other = Load("number/2");
    // The listener's exception passes out of Update to the caller. The next Update must finish
    // "number/2" and must not call the bad listener again, or it would throw here too.
    EXPECT_THROW(loader.Update(), std::runtime_error);
    loader.Update();
    EXPECT_EQ(other.Result(), 2);
}

TEST_F(AssetLoaderTest, TheLongestMatchingPrefixProvides) {
    // "number/special/1" matches both this prefix and the fixture's "number/", while "number/9"
    // matches only the shorter one.
    loader.RegisterProvider<int>("number/special/", [](const std::string&) { return std::optional(42); });
    auto special = Load("number/special/1");
    auto plain = Load("number/9");
    loader.Update();
    EXPECT_EQ(special.Result(), 42);
    EXPECT_EQ(plain.Result(), 9);
}

TEST(AsyncLoadHandleTest, AnEmptyHandleIsInvalidAndCannotBeWaitedOn) {
    AsyncLoadHandle<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.IsDone());
    // An empty handle has no load that could ever finish, so the callback is refused with an
    // exception instead of being silently dropped.
    EXPECT_THROW(empty.Completed([](const AsyncLoadHandle<int>&) {}), std::logic_error);
}

}  // namespace
}  // namespace engine::assets
