// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialExecutor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

// A waiter must never run a queued job itself: the job would run beside the
// one ahead of it, on the wrong thread, out of order.
TEST(SerialExecutor, AWaiterWaitsForTheJobAheadAndNeverRunsAJobItself) {
    platform::SerialExecutor executor("test");
    std::mutex mutex;
    std::vector<int> order;
    std::thread::id slowThread, waitedThread;
    executor.run([&] {
        slowThread = std::this_thread::get_id();
        std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the slow job ahead
        std::lock_guard lock(mutex);
        order.push_back(1);
    });
    auto waited = executor.run([&] {
        waitedThread = std::this_thread::get_id();
        std::lock_guard lock(mutex);
        order.push_back(2);
        return 42;
    });
    EXPECT_EQ(waited.result(), 42);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(waitedThread, slowThread);
    EXPECT_NE(waitedThread, std::this_thread::get_id());

    auto done = executor.run([&] { order.push_back(3); });
    done.waitForFinished();
    EXPECT_EQ(order.back(), 3);
}

TEST(SerialExecutor, DrainsItsQueueBeforeItGoes) {
    int ran = 0;
    {
        platform::SerialExecutor executor("test");
        for (int i = 0; i < 100; ++i)
            executor.run([&ran] { ++ran; });
    }
    EXPECT_EQ(ran, 100);
}

TEST(SerialExecutor, AThrowingJobReachesItsWaiterAndTheQueueGoesOn) {
    platform::SerialExecutor executor("test");
    auto failing = executor.run([]() -> int { throw std::runtime_error("broken"); });
    auto next = executor.run([] { return 7; });
    EXPECT_THROW(failing.waitForFinished(), std::runtime_error);
    EXPECT_EQ(next.result(), 7);
}
