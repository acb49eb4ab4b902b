// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace cli {

// While it lives, SIGINT, SIGTERM and SIGHUP no longer end the process: each
// becomes the `interrupted` signal on the main thread. The handler only
// writes the signal's number to a pipe (async-signal-safe); the event loop
// reads it. The previous handlers come back when it is destroyed. One at a time.
class InterruptWatcher : public QObject {
    Q_OBJECT
public:
    InterruptWatcher();
    ~InterruptWatcher() override;
    InterruptWatcher(const InterruptWatcher &) = delete;
    InterruptWatcher &operator=(const InterruptWatcher &) = delete;

    // The first signal received, 0 when none.
    int firstSignal() const { return first_; }
    // The exit status of a process stopped by `signal`: 130 for SIGINT, 143 for SIGTERM, 129 for SIGHUP.
    static int exitStatus(int signal) { return 128 + signal; }

signals:
    // Once per signal received; `repeated` is true from the second one on.
    void interrupted(int signal, bool repeated);

private:
    void drain();

    int pipe_[2] = {-1, -1};
    QSocketNotifier *notifier_ = nullptr;
    struct sigaction previous_[3]{};
    int first_ = 0;
};

} // namespace cli
