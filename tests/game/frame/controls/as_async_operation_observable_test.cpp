/*
 * Checks how a load handle becomes a stream of one result followed by completion, with optional
 * progress reports on the way. The fixture registers a provider for ids under "text/", and Watch
 * turns what a subscriber receives into strings in one shared list, so a single comparison covers
 * both content and order. Loads started here move forward when loader.Update() is called, which
 * lets a test subscribe before or after the end of a load.
 */
#include "game/frame/controls/as_async_operation_observable.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_loader.hpp"
#include "engine/rx/disposable.hpp"

using controls::AsAsyncOperationObservable;
using engine::assets::AssetReference;
using engine::assets::LoadResult;

namespace {

class LoadStreamTest : public ::testing::Test {
protected:
    LoadStreamTest() {
        // The two kinds of failure differ: "text/missing" has a provider that returns no value,
        // while an id outside "text/" has no provider here.
        loader.RegisterProvider<std::string>("text/", [](const std::string& id) -> std::optional<std::string> {
            if (id == "text/missing") return std::nullopt;
            return "content of " + id;
        });
    }
    // Subscribes, writing down results, completion and progress in order.
    engine::rx::Disposable Watch(const engine::assets::AsyncLoadHandle<std::string>& handle, bool withProgress) {
        // Without withProgress this stays default-constructed, which is how a caller asks for no
        // progress.
        controls::LoadProgress progress;
        if (withProgress)
            progress = [this](float value) { events.push_back("progress " + std::to_string(value).substr(0, 3)); };
        // The tests mostly drop the returned disposable, and events still arrive afterwards, so
        // dropping it does not cancel the subscription.
        return AsAsyncOperationObservable(handle, progress)
            .Subscribe(
                [this](const LoadResult<std::string>& result) {
                    events.push_back(result.Succeeded() ? "ok " + *result.value : "failed " + result.error);
                },
                [this] { events.push_back("completed"); });
    }

    engine::assets::AssetLoader loader;
    std::vector<std::string> events;
};

TEST_F(LoadStreamTest, AFinishedLoadArrivesDuringSubscribeWithOrWithoutProgress) {
    auto handle = loader.LoadAsync<std::string>(AssetReference("text/a"));
    loader.Update();
    Watch(handle, false);
    EXPECT_EQ(events, (std::vector<std::string>{"ok content of text/a", "completed"}));
    events.clear();
    Watch(handle, true);  // each subscription waits anew on the same load
    EXPECT_EQ(events, (std::vector<std::string>{"progress 1.0", "ok content of text/a", "completed"}));
}

TEST_F(LoadStreamTest, APendingLoadReportsItsStartAndEndThenArrivesOnce) {
    auto handle = loader.LoadAsync<std::string>(AssetReference("text/a"));
    Watch(handle, true);
    // The start is reported during Subscribe, before an Update; to_string gives "0.000000", cut to
    // "0.0".
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0.0"}));
    loader.Update();
    // The second Update must add nothing, since the stream has already completed.
    loader.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0.0", "progress 1.0", "ok content of text/a", "completed"}));
}

TEST_F(LoadStreamTest, AFailedLoadArrivesAsAFailureNeverAsAResult) {
    // The list is built before the first pass, so both loads have started by then. The third
    // handle is default-constructed and belongs to no load.
    for (auto handle :
         {loader.LoadAsync<std::string>(AssetReference("text/missing")),
          loader.LoadAsync<std::string>(AssetReference("nowhere/x")), engine::assets::AsyncLoadHandle<std::string>{}}) {
        events.clear();
        Watch(handle, false);
        loader.Update();
        // ASSERT stops the test here, because the lines below index both events.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_TRUE(events[0].starts_with("failed ")) << events[0];
        EXPECT_GT(events[0].size(), std::string("failed ").size());
        EXPECT_EQ(events[1], "completed");
    }
}

TEST_F(LoadStreamTest, CancellingBeforeTheEndEmitsNothingAndReportsNoMoreProgress) {
    auto handle = loader.LoadAsync<std::string>(AssetReference("text/a"));
    // The 0.0 report has gone out by the time Dispose runs, so it stays in the list.
    Watch(handle, true)->Dispose();
    loader.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0.0"}));
}

TEST_F(LoadStreamTest, AThrowingProgressReceiverEndsTheStreamWithItsError) {
    auto handle = loader.LoadAsync<std::string>(AssetReference("text/a"));
    int calls = 0;
    AsAsyncOperationObservable(handle,
                               [&](float value) {
                                   ++calls;
                                   // Throws on the second report: 0.0 passes during Subscribe,
                                   // then 1.0 arrives in Update.
                                   if (value == 1.0f) throw std::runtime_error("view gone");
                               })
        .Subscribe(
            [this](const LoadResult<std::string>& result) {
                events.push_back(result.Succeeded() ? "ok" : result.error);
            },
            [this] { events.push_back("completed"); });
    loader.Update();
    EXPECT_EQ(calls, 2);
    // The load itself succeeded, yet the receiver's exception text takes the place of the result,
    // and completion still follows.
    EXPECT_EQ(events, (std::vector<std::string>{"view gone", "completed"}));
}

}  // namespace
