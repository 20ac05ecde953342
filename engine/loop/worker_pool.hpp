#pragma once
// Work away from the main thread, for the few jobs too slow for a frame that
// share nothing with it (painting a picture, writing a file): a job gets copies of
// what it needs and may post further jobs. What a job hands back runs on the main
// thread, in Deliver(), which the pool's owner calls once a frame; that is the
// only way back, so the game itself never sees a thread or a lock.
//
// A job that throws has its exception rethrown from Deliver. A pool of no threads
// runs each job where it is posted, which keeps tests and
// single-core machines simple. Destroying the pool drops the jobs not yet started
// and waits for the running ones; owners that must not lose a job wait with
// Deliver(true) first.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::loop {

class WorkerPool final {
public:
    explicit WorkerPool(int threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    int Threads() const { return static_cast<int>(_threads.size()); }

    // From any thread.
    void Post(std::function<void()> job);
    // From any thread: `onMainThread` runs at the next Deliver.
    void HandBack(std::function<void()> onMainThread);

    // Main thread: runs what was handed back, in the order it was. With
    // `waitForJobs` it first waits until no job is queued or running.
    void Deliver(bool waitForJobs = false);
    // No job queued or running and nothing waiting to be delivered.
    bool Idle() const;

private:
    void Work();

    mutable std::mutex _mutex;
    std::condition_variable _jobAdded;
    std::condition_variable _jobsDone;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::function<void()>> _handedBack;
    int _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine::loop
