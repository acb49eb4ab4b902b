// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileScanner.h"

#include "engine/ExclusionStorage.h"
#include "engine/linux/LinuxDeepScan.h"
#include "engine/linux/LinuxLeftoverScan.h"
#include "engine/linux/LinuxRelatedFileScan.h"
#include "engine/macos/DeepScan.h"
#include "engine/macos/LeftoverScan.h"
#include "engine/macos/RelatedFileScan.h"
#include "engine/macos/SystemBundlePrefixes.h"

#include <QMetaObject>
#include <QPointer>

namespace engine {

FileScanner::FileScanner(Locations locations, QObject *parent)
    : FileScanner(std::move(locations), ExclusionStorage::shared(), parent) {}

FileScanner::FileScanner(Locations locations, ExclusionStorage &exclusions, QObject *parent)
    : QObject(parent), locations_(std::move(locations)), exclusions_(exclusions),
      systemBundlePrefixes_(makeSystemBundlePrefixes()) {}

template <class Scan>
QFuture<GroupedResults> FileScanner::run(ScanProgressHandler progress, std::stop_token stop, Scan scan) {
    QPointer<FileScanner> self(this);
    // Reports travel as queued jobs to this object's thread, so they arrive in order
    // and never run on the worker.
    ScanProgressHandler relay;
    if (progress) {
        relay = [self, progress](const QString &detail, double fraction) {
            if (!self)
                return;
            QMetaObject::invokeMethod(
                self.data(), [progress, detail, fraction] { progress(detail, fraction); }, Qt::QueuedConnection);
        };
    }
    return executor_.run([this, relay, stop, scan] {
        const QSet<QString> patterns = exclusions_.exclusions().result();
        const ExclusionMatcher exclusions(patterns);
        const ScanContext context{locations_, exclusions, relay, stop};
        // What a listed folder holds goes to the Trash with it: it is not
        // offered again on its own, whichever order the walk met them in.
        return withoutNestedItems(scan(context));
    });
}

QFuture<GroupedResults> FileScanner::scanRelatedFiles(const AppInfo &app, ScanProgressHandler progress,
                                                      std::stop_token stop) {
    return run(std::move(progress), stop, [app](const ScanContext &context) {
        return context.locations.linuxRoots ? runLinuxRelatedFileScan(app, context) : runRelatedFileScan(app, context);
    });
}

QFuture<GroupedResults> FileScanner::deepScan(const AppInfo &app, ScanProgressHandler progress, std::stop_token stop) {
    return run(std::move(progress), stop, [app](const ScanContext &context) {
        return context.locations.linuxRoots ? runLinuxDeepScan(app, context) : runDeepScan(app, context);
    });
}

QFuture<GroupedResults> FileScanner::scanLeftovers(ScanProgressHandler progress, std::stop_token stop) {
    return run(std::move(progress), stop, [this](const ScanContext &context) {
        if (context.locations.linuxRoots)
            return runLinuxLeftoverScan(context);
        return runLeftoverScan(systemBundlePrefixes_, context);
    });
}

QFuture<GroupedResults> FileScanner::scanLeftoversOf(const RemovalFinding &finding, ScanProgressHandler progress,
                                                     std::stop_token stop) {
    return run(std::move(progress), stop, [app = finding.app](const ScanContext &context) {
        return context.locations.linuxRoots ? runLinuxLeftoverScanFor(context, {app}) : GroupedResults{};
    });
}

} // namespace engine
