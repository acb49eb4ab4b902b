// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RemovalWatcher.h"

#include "engine/ExclusionStorage.h"
#include "engine/Exclusions.h"
#include "platform/DesktopNotifications.h"
#include "platform/FolderWatch.h"
#include "platform/FreedMemory.h"
#include "platform/Logging.h"
#include "platform/QueuedContinuation.h"

#include <QProcess>

namespace app {

namespace {
struct LookResult {
    engine::RemovalCheck check;
    std::vector<engine::WatchedFolder> folders;
};
} // namespace

RemovalWatcher::RemovalWatcher(engine::Locations locations, Options options, QObject *parent)
    : QObject(parent), locations_(std::move(locations)), options_(std::move(options)),
      exclusions_(options_.exclusions ? *options_.exclusions : engine::ExclusionStorage::shared()),
      watch_(new platform::FolderWatch(this)) {
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &RemovalWatcher::look);
    connect(watch_, &platform::FolderWatch::changed, this, &RemovalWatcher::onChange);
    if (options_.notifications) {
        connect(options_.notifications, &platform::DesktopNotifications::actionInvoked, this,
                &RemovalWatcher::onAction);
        // A notice that expired or was closed keeps its finding for the window; only its id goes.
        connect(options_.notifications, &platform::DesktopNotifications::closed, this,
                [this](quint32 notice, quint32) { findingOfNotice_.remove(notice); });
    }
}

RemovalWatcher::~RemovalWatcher() {
    executor_.waitForIdle();
}

void RemovalWatcher::start() {
    // Watch first: a change during the first look is seen after it.
    watchFolders(engine::removalWatchFolders(locations_));
    look();
}

void RemovalWatcher::watchFolders(const std::vector<engine::WatchedFolder> &folders) {
    std::vector<platform::FolderWatch::Folder> list;
    list.reserve(folders.size());
    for (const auto &folder : folders)
        list.push_back({folder.folder, folder.names});
    const int watched = watch_->watch(list);
    qCDebug(logging::lcLinux) << "removal watch: watching" << watched << "folders";
}

void RemovalWatcher::onChange() {
    if (checking_) {
        changedWhileChecking_ = true;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!settle_.isActive()) {
        burstStart_ = now;
        settle_.start(options_.settle);
        return;
    }
    // A flood of changes postpones the look, but not for ever.
    if (now + options_.settle <= burstStart_ + options_.longestWait)
        settle_.start(options_.settle);
}

void RemovalWatcher::look() {
    settle_.stop();
    checking_ = true;
    changedWhileChecking_ = false;
    auto future = executor_.run([this] {
        // The patterns as they are now: the window or the command line may have changed them.
        const engine::ExclusionMatcher exclusions(exclusions_.exclusions().result());
        const engine::ScanContext context{locations_, exclusions, {}, {}};
        LookResult result;
        result.check = engine::checkForRemovals(context);
        // The folders again: one may have been made, removed or replaced by a link.
        result.folders = engine::removalWatchFolders(locations_);
        // The catalogue is gone again: an idle watcher stays small for the whole session.
        platform::releaseFreedMemory();
        return result;
    });
    platform::whenFinished(future, this,
                           [this](const LookResult &result) { lookFinished(result.check, result.folders); });
}

void RemovalWatcher::lookFinished(const engine::RemovalCheck &check,
                                  const std::vector<engine::WatchedFolder> &folders) {
    checking_ = false;
    watchFolders(folders);
    int shown = 0;
    for (const auto &finding : check.findings) {
        if (shown++ < options_.noticesPerLook)
            show(finding);
        else
            qCInfo(logging::lcLinux) << "removal watch: too many at once; kept for the window:"
                                     << finding.app.identifier;
    }
    emit checked(check);
    if (changedWhileChecking_)
        onChange();
}

void RemovalWatcher::show(const engine::RemovalFinding &finding) {
    const QString text = engine::removalFindingText(finding);
    if (!options_.notifications) {
        qCInfo(logging::lcLinux) << "removal watch:" << text << "(kept for the window)";
        emit noticeFailed(finding.id, QStringLiteral("no notification service"));
        return;
    }
    const platform::DesktopNotifications::Notice notice = noticeOf(finding);
    const QUuid id = finding.id;
    const auto data = engine::brushwickDataFolder(locations_);
    options_.notifications->notify(notice, [this, id, data, text](std::optional<quint32> notice, const QString &error) {
        if (!notice) {
            // The finding stays stored: the window's start panel lists it.
            qCWarning(logging::lcLinux) << "removal watch: no notification for" << text << ":" << error;
            emit noticeFailed(id, error);
            return;
        }
        findingOfNotice_.insert(*notice, id);
        executor_.run([data, id] { engine::markRemovalFindingNotified(data, id); });
        emit noticeShown(id, *notice);
    });
}

platform::DesktopNotifications::Notice RemovalWatcher::noticeOf(const engine::RemovalFinding &finding) {
    platform::DesktopNotifications::Notice notice;
    notice.summary = engine::removalFindingText(finding);
    notice.body = tr("Review the files to move them to the Trash, or dismiss them. Nothing is moved without you.");
    // The click on the notice itself reviews as well.
    //: A notice's button: opens the window on the files the removed app left
    notice.actions = {QStringLiteral("default"), tr("Review"), QStringLiteral("review"), tr("Review"),
                      QStringLiteral("dismiss"),
                      //: A notice's button: forgets the files the removed app left, moving nothing
                      tr("Dismiss")};
    notice.desktopEntry = QStringLiteral(BRUSHWICK_APP_ID_TEXT);
    return notice;
}

void RemovalWatcher::onAction(quint32 notice, const QString &key) {
    const auto found = findingOfNotice_.constFind(notice);
    if (found == findingOfNotice_.constEnd())
        return;
    const QUuid id = *found;
    findingOfNotice_.erase(found);
    if (options_.notifications)
        options_.notifications->close(notice);
    if (key == QLatin1String("review") || key == QLatin1String("default")) {
        // Only our own words reach the command line: the program's path and the finding's id.
        const QString program = QString::fromStdString(options_.reviewProgram.native());
        if (!QProcess::startDetached(program, {QLatin1String(kReviewOption), id.toString(QUuid::WithoutBraces)}))
            qCWarning(logging::lcLinux) << "removal watch: could not start" << program;
        emit reviewStarted(id);
    } else if (key == QLatin1String("dismiss")) {
        // Forgotten on the worker, after any look still running; the signal says so once it is.
        platform::whenFinished(executor_.run([data = engine::brushwickDataFolder(locations_), id] {
            return engine::forgetRemovalFinding(data, id);
        }),
                               this, [this, id](bool) { emit dismissed(id); });
    }
}

} // namespace app

// The meta-object code in this object alone: the removal watcher links only what it uses.
#include "moc_RemovalWatcher.cpp"
