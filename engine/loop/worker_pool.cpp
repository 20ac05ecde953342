/*
 * Worker threads take jobs from one queue, and the functions handed back wait in a second list
 * until Deliver runs them. One mutex guards both lists, the running count and the stop flag; it is
 * not held while a job or a handed-back function runs, so either may call Post or HandBack.
 */
#include "engine/loop/worker_pool.hpp"

#include <exception>

namespace engine::loop {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _jobAdded.notify_all();
    for (auto& thread : _threads) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
    if (_threads.empty()) {
        job();
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _jobAdded.notify_one();
}

void WorkerPool::HandBack(std::function<void()> onMainThread) {
    std::lock_guard lock(_mutex);
    _handedBack.push_back(std::move(onMainThread));
}

void WorkerPool::Deliver(bool waitForJobs) {
    std::vector<std::function<void()>> due;
    {
        std::unique_lock lock(_mutex);
        if (waitForJobs) _jobsDone.wait(lock, [this] { return _jobs.empty() && _running == 0; });
        // Taken out in one go: what these functions hand back themselves waits for the next
        // Deliver.
        due.swap(_handedBack);
    }
    for (auto& onMainThread : due) onMainThread();
}

bool WorkerPool::Idle() const {
    std::lock_guard lock(_mutex);
    return _jobs.empty() && _running == 0 && _handedBack.empty();
}

void WorkerPool::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _jobAdded.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping) return;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Counted under the same lock that takes the job off the queue, so Idle and a waiting
        // Deliver cannot miss it in between.
        ++_running;
        lock.unlock();
        try {
            job();
        } catch (...) {
            // A failed job fails on the main thread, where its owner can hear of it.
            HandBack([error = std::current_exception()] { std::rethrow_exception(error); });
        }
        job = nullptr;  // what it held goes before the lock is taken again
        lock.lock();
        // By now whatever the job handed back is in the list, so a Deliver woken by this finds it.
        --_running;
        if (_jobs.empty() && _running == 0) _jobsDone.notify_all();
    }
}

}  // namespace engine::loop
