// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialExecutor.h"

#include <pthread.h>

namespace platform {

SerialExecutor::SerialExecutor(const char *name) : name_(name), worker_([this] { work(); }) {}

SerialExecutor::~SerialExecutor() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void SerialExecutor::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void SerialExecutor::waitForIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SerialExecutor::work() {
    // Linux keeps 15 characters of a thread's name.
    ::pthread_setname_np(::pthread_self(), name_.substr(0, 15).c_str());
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty())
            return; // stopping, and everything queued has run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        job = nullptr; // captured state goes on this thread, before idle is announced
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace platform
