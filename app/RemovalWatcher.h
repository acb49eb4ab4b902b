// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Locations.h"
#include "engine/RemovalWatch.h"
#include "platform/DesktopNotifications.h"
#include "platform/SerialExecutor.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUuid>

#include <chrono>
#include <filesystem>

namespace engine {
class ExclusionStorage;
}
namespace platform {
class FolderWatch;
} // namespace platform

namespace app {

// The removal watcher: notices through inotify that an app was removed
// (a package, a Flatpak, a snap, a launcher or an AppImage), lets the change
// settle, compares the catalogue with the one it saw last and, for each app
// that is gone and left files behind, tells the user once with a desktop
// notification: "Review" opens the window on exactly those files, "Dismiss"
// forgets them. Nothing is ever moved here. Idle it has no timer running:
// only a change arms the settle timer. Without a notification server a
// finding stays stored for the window's start panel.
class RemovalWatcher : public QObject {
    Q_OBJECT
public:
    struct Options {
        // How long the folders must be quiet before the catalogue is read,
        // and the longest a flood of changes can put that off.
        std::chrono::milliseconds settle{3000};
        std::chrono::milliseconds longestWait{30000};
        // The window program that "Review" starts (with --review-leftovers ID).
        std::filesystem::path reviewProgram;
        // Where notices go; none: findings are only stored.
        platform::DesktopNotifications *notifications = nullptr;
        // The exclusion patterns; the shared store when null.
        engine::ExclusionStorage *exclusions = nullptr;
        // At most this many notices for one look (an autoremove of many
        // apps); the rest wait in the start panel.
        int noticesPerLook = 5;
    };

    RemovalWatcher(engine::Locations locations, Options options, QObject *parent = nullptr);
    ~RemovalWatcher() override;

    // Takes the first look (which records the apps and reports nothing) and starts watching.
    void start();

    bool isSettling() const { return settle_.isActive(); }
    bool isChecking() const { return checking_; }

    static constexpr const char *kReviewOption = "--review-leftovers";

    // The notice that tells of `finding`, with its Review and Dismiss actions.
    static platform::DesktopNotifications::Notice noticeOf(const engine::RemovalFinding &finding);

signals:
    // A look has ended; its findings are stored and being shown.
    void checked(const engine::RemovalCheck &check);
    // A notice was shown (id from the server) or could not be (error).
    void noticeShown(const QUuid &finding, quint32 notice);
    void noticeFailed(const QUuid &finding, const QString &error);
    // The user chose an action of a notice.
    void reviewStarted(const QUuid &finding);
    void dismissed(const QUuid &finding);

private:
    void onChange();
    void look();
    void lookFinished(const engine::RemovalCheck &check, const std::vector<engine::WatchedFolder> &folders);
    void show(const engine::RemovalFinding &finding);
    void onAction(quint32 notice, const QString &key);
    void watchFolders(const std::vector<engine::WatchedFolder> &folders);

    engine::Locations locations_;
    Options options_;
    engine::ExclusionStorage &exclusions_;
    platform::FolderWatch *watch_;
    QTimer settle_;
    std::chrono::steady_clock::time_point burstStart_;
    bool checking_ = false;
    bool changedWhileChecking_ = false;
    QHash<quint32, QUuid> findingOfNotice_;
    platform::SerialExecutor executor_{"RemovalWatcher"};
};

} // namespace app
