// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFuture>
#include <QPromise>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace platform {

// One worker thread with a first-in, first-out job queue: the executor of an
// actor. Jobs run one at a time, in the order they were submitted, and only
// ever on the worker: a QFuture from a thread pool lets result() or
// waitForFinished() run a job that has not started on the waiting thread,
// beside the job ahead of it. Here a waiter can only wait.
class SerialExecutor {
public:
    explicit SerialExecutor(const char *name);
    // Runs every job still queued, then stops the worker.
    ~SerialExecutor();
    SerialExecutor(const SerialExecutor &) = delete;
    SerialExecutor &operator=(const SerialExecutor &) = delete;

    template <class F> auto run(F &&job) {
        using Result = std::invoke_result_t<std::decay_t<F>>;
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        // Started at once: a future that is not yet running does not make its
        // waiters wait.
        promise->start();
        enqueue([promise, job = std::forward<F>(job)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>)
                    job();
                else
                    promise->addResult(job());
            } catch (...) {
                // The waiter sees it; the worker lives on for the jobs behind.
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

    // Blocks until every job queued so far has run (tests and shutdown only).
    void waitForIdle();

private:
    void enqueue(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::string name_;
    std::thread worker_; // last: it starts once the fields above exist
};

} // namespace platform
