// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/Locations.h"
#include "engine/RemovalFindings.h"
#include "engine/ScanContext.h"
#include "platform/SerialExecutor.h"

#include <QFuture>
#include <QObject>
#include <QSet>

#include <stop_token>

namespace engine {

// The scan engine: runs the three scans one at a time on its own worker
// thread. Progress reports are delivered, in the order they were made, on the
// thread this object lives on (the main thread). A scan whose token is
// stopped ends at its next entry and answers what it had gathered.
class ExclusionStorage;

class FileScanner : public QObject {
    Q_OBJECT
public:
    explicit FileScanner(Locations locations, QObject *parent = nullptr);
    // Reads the patterns from `exclusions` (which outlives the scanner) instead
    // of the shared store.
    FileScanner(Locations locations, ExclusionStorage &exclusions, QObject *parent = nullptr);

    const Locations &locations() const { return locations_; }
    const QSet<QString> &systemBundlePrefixes() const { return systemBundlePrefixes_; }

    QFuture<GroupedResults> scanRelatedFiles(const AppInfo &app, ScanProgressHandler progress,
                                             std::stop_token stop = {});
    QFuture<GroupedResults> deepScan(const AppInfo &app, ScanProgressHandler progress, std::stop_token stop = {});
    QFuture<GroupedResults> scanLeftovers(ScanProgressHandler progress, std::stop_token stop = {});
    // The leftover scan limited to what the app of `finding` left (nothing on the macOS layout).
    QFuture<GroupedResults> scanLeftoversOf(const RemovalFinding &finding, ScanProgressHandler progress,
                                            std::stop_token stop = {});

    void waitForIdle() { executor_.waitForIdle(); }

private:
    template <class Scan> QFuture<GroupedResults> run(ScanProgressHandler progress, std::stop_token stop, Scan scan);

    Locations locations_;
    ExclusionStorage &exclusions_;
    QSet<QString> systemBundlePrefixes_;
    platform::SerialExecutor executor_{"FileScanner"};
};

} // namespace engine
