// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QueuedContinuation.h"
#include "tests/support/TestHome.h"

#include <QCoreApplication>
#include <QPromise>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Counts its copies: a result handed on must arrive without one.
struct Counted {
    int *copies = nullptr;
    int value = 0;
    Counted() = default;
    Counted(int *counter, int v) : copies(counter), value(v) {}
    Counted(const Counted &other) : copies(other.copies), value(other.value) { count(); }
    Counted &operator=(const Counted &other) {
        copies = other.copies;
        value = other.value;
        count();
        return *this;
    }
    void count() {
        if (copies)
            ++*copies;
    }
    Counted(Counted &&) = default;
    Counted &operator=(Counted &&) = default;
};

} // namespace

TEST(QueuedContinuationTest, HandsTheResultOnLaterAndWithoutACopy) {
    int copies = 0;
    QPromise<Counted> promise;
    promise.start();
    QObject context;
    int seen = 0;
    platform::whenFinished(promise.future(), &context, [&](Counted result) { seen = result.value; });
    promise.addResult(Counted(&copies, 7));
    promise.finish();
    EXPECT_EQ(seen, 0) << "never inside the call that finishes the future";
    ASSERT_TRUE(fixtures::waitUntil([&] { return seen != 0; }));
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(copies, 0);
}

TEST(QueuedContinuationTest, CancelledFailedOrOrphanedFuturesCallNothing) {
    int calls = 0;
    const auto handler = [&](int) { ++calls; };
    {
        QPromise<int> cancelled;
        cancelled.start();
        QObject context;
        platform::whenFinished(cancelled.future(), &context, handler);
        cancelled.future().cancel();
        cancelled.finish();
    }
    {
        QPromise<int> failed;
        failed.start();
        QObject context;
        platform::whenFinished(failed.future(), &context, handler);
        failed.setException(std::make_exception_ptr(std::runtime_error("read failed")));
        failed.finish();
    }
    {
        QPromise<int> finished;
        finished.start();
        auto context = std::make_unique<QObject>();
        platform::whenFinished(finished.future(), context.get(), handler);
        finished.addResult(1);
        finished.finish();
        context.reset(); // gone before the queued job runs
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}
