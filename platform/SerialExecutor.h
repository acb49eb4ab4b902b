#pragma once
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace platform {

// One worker thread with a first-in, first-out job queue: the executor of an
// actor. Jobs run one at a time in the order they were submitted.
class SerialExecutor {
public:
    explicit SerialExecutor(const char *name) {
        pool_.setObjectName(QString::fromLatin1(name));
        pool_.setMaxThreadCount(1);
        pool_.setExpiryTimeout(-1);
    }
    ~SerialExecutor() { pool_.waitForDone(); }
    SerialExecutor(const SerialExecutor &) = delete;
    SerialExecutor &operator=(const SerialExecutor &) = delete;

    template <class F>
    auto run(F &&job) {
        return QtConcurrent::run(&pool_, std::forward<F>(job));
    }

    // Blocks until every queued job has run (tests and shutdown only).
    void waitForIdle() { pool_.waitForDone(); }

private:
    QThreadPool pool_;
};

} // namespace platform
