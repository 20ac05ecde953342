/*
 * Checks the bridge from a load handle to an observable, which emits one result and then
 * completes. A failed load arrives as an ordinary result carrying an error, followed by the same
 * completion. The fixture's Watch helper records results and completions, and the tests step the
 * loader with Update to control when they arrive.
 */
#include "engine/assets/load_observable.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/asset_loader.hpp"

namespace engine::assets {
namespace {

class LoadObservableTest : public ::testing::Test {
protected:
    LoadObservableTest() {
        loader.RegisterProvider<int>("number/", [](const std::string& id) -> std::optional<int> {
            // The one id that fails; the rest under the prefix give 8, whatever number they name.
            if (id == "number/missing") return std::nullopt;
            return 8;
        });
    }
    // Subscribes and records what arrives.
    rx::Disposable Watch(AsyncLoadHandle<int> handle) {
        // Most tests drop the returned disposable and still receive their result, so letting go of
        // it does not end the subscription.
        return AsObservable(handle).Subscribe([this](const LoadResult<int>& result) { results.push_back(result); },
                                              [this] { ++completions; });
    }

    AssetLoader loader;
    std::vector<LoadResult<int>> results;
    int completions = 0;
};

TEST_F(LoadObservableTest, EmitsTheFinishedLoadOnceThenCompletes) {
    Watch(loader.LoadAsync<int>(AssetReference("number/8")));
    EXPECT_TRUE(results.empty());
    loader.Update();
    // A second frame shows that the result is not emitted again.
    loader.Update();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Succeeded());
    EXPECT_EQ(results[0].value, 8);
    EXPECT_EQ(results[0].id, "number/8");
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadObservableTest, AnAlreadyFinishedLoadIsEmittedDuringSubscribe) {
    auto handle = loader.LoadAsync<int>(AssetReference("number/8"));
    loader.Update();
    Watch(handle);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(completions, 1);
    // No Update is needed here: the load has already finished, so its result arrives inside
    // Subscribe.
    Watch(handle);  // every subscription gets the load
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(LoadObservableTest, AFailedLoadArrivesAsAFailureWithItsError) {
    Watch(loader.LoadAsync<int>(AssetReference("number/missing")));
    loader.Update();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Succeeded());
    EXPECT_FALSE(results[0].value.has_value());
    EXPECT_NE(results[0].error.find("number/missing"), std::string::npos);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadObservableTest, DisposingBeforeTheLoadEndsDeliversNothing) {
    auto subscription = Watch(loader.LoadAsync<int>(AssetReference("number/8")));
    // Disposed before the first Update, so neither the result nor the completion may arrive.
    subscription->Dispose();
    loader.Update();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(LoadObservableTest, AnEmptyHandleIsAFailureNotAHang) {
    // Completed throws on an empty handle, but the observable turns that case into a failed result
    // at once. A subscriber therefore always gets an end to wait for.
    Watch(AsyncLoadHandle<int>{});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Succeeded());
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine::assets
