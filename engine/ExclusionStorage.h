// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/SerialExecutor.h"

#include <QFuture>
#include <QSet>
#include <QString>

namespace engine {

// The stored exclusion patterns under "BrushwickExclusions": a serial
// executor over the defaults store, so read-modify-write steps of this
// process never lose each other's changes. Every read sees the latest write,
// also another process's.
class ExclusionStorage {
public:
    // The process-wide store; tests may make their own instances.
    static ExclusionStorage &shared();
    ExclusionStorage() = default;

    const QString defaultsKey = QStringLiteral("BrushwickExclusions");

    // A pattern as typed, without the tabs and spaces (of any width) around
    // it; a line break is kept, since it cannot be typed by accident.
    static QString trimmedPattern(const QString &text);

    QFuture<QSet<QString>> exclusions();
    QFuture<void> addExclusion(const QString &pattern);
    QFuture<void> removeExclusion(const QString &pattern);

    // Waits for queued writes (tests and the command line).
    void waitForIdle() { executor_.waitForIdle(); }

private:
    QSet<QString> read() const;
    void write(const QSet<QString> &patterns) const;

    platform::SerialExecutor executor_{"ExclusionStorage"};
};

} // namespace engine
