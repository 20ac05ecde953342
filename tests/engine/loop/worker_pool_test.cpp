/*
 * Checks a WorkerPool from the main thread: Post hands over a job, HandBack queues a result from
 * inside one, and Deliver runs those results on the calling thread. Deliver(true) also waits for
 * outstanding jobs, and a job's exception comes out of it. Idle holds once no job or result is
 * left.
 */
#include "engine/loop/worker_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::loop {
namespace {

TEST(WorkerPoolTest, JobsRunOffTheMainThreadAndWhatTheyHandBackRunsInDeliver) {
    WorkerPool pool(3);
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> offMain = 0;
    std::vector<int> delivered;  // touched on the main thread only
    for (int i = 0; i < 20; ++i) {
        pool.Post([&, i] {
            if (std::this_thread::get_id() != mainThread) ++offMain;
            pool.HandBack([&delivered, i] { delivered.push_back(i); });
        });
    }
    EXPECT_TRUE(delivered.empty());
    pool.Deliver(true);
    EXPECT_EQ(offMain, 20);
    EXPECT_EQ(delivered.size(), 20u);
    EXPECT_TRUE(pool.Idle());
}

TEST(WorkerPoolTest, WaitingCoversJobsThatJobsPost) {
    WorkerPool pool(2);
    std::atomic<int> depth = 0;
    // Jobs 1 to 4 each post the next and the fifth stops, so Deliver(true) must also wait for jobs
    // posted while others are still running.
    std::function<void()> nest = [&] {
        if (++depth < 5) pool.Post(nest);
    };
    pool.Post(nest);
    pool.Deliver(true);
    EXPECT_EQ(depth, 5);
    EXPECT_TRUE(pool.Idle());
}

TEST(WorkerPoolTest, AFailingJobFailsInDeliverOnTheMainThread) {
    WorkerPool pool(1);
    pool.Post([] { throw std::runtime_error("disk full"); });
    try {
        pool.Deliver(true);
        FAIL() << "the job's failure was lost";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "disk full");
    }
}

TEST(WorkerPoolTest, WithoutThreadsAJobRunsWhereItIsPostedAndHandsBackAtDeliver) {
    WorkerPool pool(0);
    bool ran = false;
    bool delivered = false;
    pool.Post([&] {
        ran = true;
        pool.HandBack([&] { delivered = true; });
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(delivered);
    // The job has ended, but its undelivered result keeps the pool from being idle.
    EXPECT_FALSE(pool.Idle());
    pool.Deliver();
    EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace engine::loop
