// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Uninstaller.h"

#include "app/TrashController.h"
#include "app/UninstallNotes.h"
#include "engine/HomeLayout.h"
#include "platform/CountText.h"
#include "platform/PackageKitClient.h"
#include "platform/QueuedContinuation.h"
#include "platform/SnapdClient.h"

#include <QPointer>

namespace app {

namespace {
using platform::RemovalFailure;

// Who removes an app and by which name, from our own catalogue.
struct RemovalTarget {
    engine::AppOrigin origin = engine::AppOrigin::package;
    QString name;
    platform::FlatpakInstallation flatpakInstallation;
};

std::optional<RemovalTarget> removalTarget(const engine::AppInfo &app) {
    const auto package = engine::appPackage(app);
    if (!package)
        return std::nullopt;
    return RemovalTarget{package->origin,
                         QString::fromStdString(package->name),
                         {package->userInstallation, package->flatpakInstallationPath}};
}

QString listText(const QStringList &names) {
    if (names.size() <= 1)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.back();
}

QString itemsText(int count) {
    return platform::countText("Uninstaller", QT_TRANSLATE_N_NOOP("Uninstaller", "%n item(s)"), count);
}

// What the messages call the thing removed.
QString kindOf(engine::AppOrigin origin) {
    switch (origin) {
    case engine::AppOrigin::snap:
        return QStringLiteral("snap");
    case engine::AppOrigin::flatpak:
        return QStringLiteral("Flatpak app");
    default:
        return QStringLiteral("package");
    }
}

// "package vim", "snap hello", "Flatpak app org.example.App".
QString thingOf(engine::AppOrigin origin, const QString &name) {
    return kindOf(origin) + QLatin1Char(' ') + name;
}

// A package system's own words as a sentence of their own.
QString asSentence(QString words) {
    if (!words.isEmpty() && !words.endsWith(u'.') && !words.endsWith(u'!') && !words.endsWith(u'?'))
        words += u'.';
    return words;
}

// What a user is told of a package system's outcome: our sentence, and its
// own words where the sentence does not already hold them.
struct FailureWords {
    QString sentence;
    QString detail;
};

FailureWords failureWords(engine::AppOrigin origin, const QString &name, const platform::RemovalOutcome &outcome) {
    const QString &detail = outcome.detail;
    const bool snap = origin == engine::AppOrigin::snap;
    const bool flatpak = origin == engine::AppOrigin::flatpak;
    // PackageKit's details are the backend's raw lines ("E: Could not get
    // lock ..."): they go below our sentence, never into it.
    const QString below = snap || flatpak ? QString() : detail;
    switch (outcome.failure) {
    case RemovalFailure::none:
        return {};
    case RemovalFailure::noSystemBus:
        return {QStringLiteral("The system message bus is not running, so the package manager cannot be reached."), {}};
    case RemovalFailure::noService:
        if (snap)
            return {detail.isEmpty() ? QStringLiteral("snapd is not running.")
                                     : QStringLiteral("snapd is not running (%1).").arg(detail),
                    {}};
        // Only the system installation needs a service: flatpak's system helper.
        if (flatpak)
            return {detail.isEmpty()
                        ? QStringLiteral("Flatpak's system helper is not available on this system.")
                        : QStringLiteral("Flatpak's system helper is not available on this system (%1).").arg(detail),
                    {}};
        return {detail.isEmpty()
                    ? QStringLiteral("PackageKit is not installed on this system, so Brushwick cannot remove packages.")
                    : QStringLiteral("PackageKit did not answer."),
                below};
    case RemovalFailure::notInstalled:
        return {QStringLiteral("The %1 is no longer installed.").arg(thingOf(origin, name)), below};
    case RemovalFailure::notAuthorized:
        if (flatpak) {
            const QString why = QStringLiteral(
                "Removing an app from the system installation needs an administrator's approval, which was not "
                "given (the password prompt was refused or dismissed, no authentication agent is running, or the "
                "system's policy does not allow it).");
            return {detail.isEmpty() ? why : QStringLiteral("%1 flatpak said: %2").arg(why, asSentence(detail)), {}};
        }
        if (!below.isEmpty())
            return {QStringLiteral("Authorisation was refused."), below};
        return {detail.isEmpty() ? QStringLiteral("Authorisation was refused.")
                                 : QStringLiteral("Authorisation was refused (%1).").arg(detail),
                {}};
    case RemovalFailure::cancelled:
        return {QStringLiteral("The removal was cancelled."), below};
    case RemovalFailure::timedOut:
        return {snap      ? QStringLiteral("snapd did not finish in time.")
                : flatpak ? QStringLiteral("flatpak did not finish in time.")
                          : QStringLiteral("The package manager did not finish in time."),
                {}};
    case RemovalFailure::locked:
        return {QStringLiteral("Another package manager kept the package database locked until Brushwick stopped "
                               "waiting for it. Try again once the other one has finished."),
                below};
    case RemovalFailure::unreadable:
        if (snap)
            return {detail.isEmpty() ? QStringLiteral("snapd sent an answer Brushwick cannot read.")
                                     : QStringLiteral("snapd sent an answer Brushwick cannot read (%1).").arg(detail),
                    {}};
        return {flatpak ? QStringLiteral("flatpak sent an answer Brushwick cannot read.")
                        : QStringLiteral("The package manager sent an answer Brushwick cannot read."),
                below};
    case RemovalFailure::failed:
        if (flatpak)
            return {detail.isEmpty() ? QStringLiteral("flatpak failed.")
                                     : QStringLiteral("flatpak said: %1").arg(asSentence(detail)),
                    {}};
        if (snap)
            return {detail.isEmpty() ? QStringLiteral("snapd could not remove the snap.") : detail, {}};
        return {QStringLiteral("The package manager reported an error."), below};
    }
    return {QStringLiteral("The package manager reported an error."), detail};
}

// A package system's report in a user's words; `thing` is "package vim".
UninstallProgress progressOf(const QString &thing, const platform::RemovalProgress &reported) {
    using platform::RemovalStage;
    UninstallProgress progress;
    progress.stage = reported.stage;
    progress.percent = reported.percent >= 0 ? std::min(reported.percent, 100) : -1;
    switch (reported.stage) {
    case RemovalStage::starting:
        progress.status = QStringLiteral("Starting the removal of the %1").arg(thing);
        break;
    case RemovalStage::queued:
        progress.status = QStringLiteral("Waiting for the package manager to finish its other tasks");
        break;
    case RemovalStage::waitingForAuthorisation:
        progress.status = QStringLiteral("Waiting for authorisation");
        break;
    case RemovalStage::waitingForLock:
        progress.status = QStringLiteral("Waiting for the package manager lock");
        progress.note = QStringLiteral("Another package manager (apt, dpkg or a software centre) is using it; the "
                                       "removal goes on as soon as it has finished.");
        break;
    case RemovalStage::resolving:
        progress.status = QStringLiteral("Resolving what removing the %1 takes").arg(thing);
        break;
    case RemovalStage::removing:
        progress.status = QStringLiteral("Removing the %1").arg(thing);
        break;
    case RemovalStage::finishing:
        progress.status = QStringLiteral("Finishing the removal of the %1").arg(thing);
        break;
    }
    return progress;
}

// A plan's verdict from what the package system said the removal takes.
void judge(UninstallPlan &plan, const engine::Locations &locations) {
    // A snap or a Flatpak app is removed alone: snapd and flatpak take nothing else with it.
    if (plan.origin != engine::AppOrigin::package)
        return;
    QStringList others = plan.packages;
    others.removeAll(plan.packageName);
    if (!others.isEmpty()) {
        plan.refusal =
            QStringLiteral("Removing %1 would also remove %2, which depend%3 on it. Brushwick removes one "
                           "package at a time; remove those first if you no longer need them.")
                .arg(plan.packageName, listText(others), others.size() == 1 ? QStringLiteral("s") : QString());
        return;
    }
    if (const auto why = engine::packageProtection(locations, plan.packageName.toStdString()))
        plan.refusal = QStringLiteral("Brushwick will not remove %1: %2.").arg(plan.packageName, *why);
}
} // namespace

QString UninstallProgress::line() const {
    if (percent >= 0)
        return QStringLiteral("%1 (%2%)...").arg(status).arg(percent);
    return status + QStringLiteral("...");
}

QString UninstallPlan::removalText() const {
    switch (origin) {
    case engine::AppOrigin::snap:
        return QStringLiteral("the snap %1").arg(packageName);
    case engine::AppOrigin::flatpak: {
        const QString where = flatpakInstallation.user ? QStringLiteral("user") : QStringLiteral("system");
        if (flatpakRef.isEmpty())
            return QStringLiteral("the Flatpak app %1 from the %2 installation").arg(packageName, where);
        return QStringLiteral("the Flatpak app %1 (%2) from the %3 installation").arg(packageName, flatpakRef, where);
    }
    default:
        return QStringLiteral("the %1 %2")
            .arg(packageKind, packages.isEmpty() ? packageName : packages.join(QStringLiteral(", ")));
    }
}

QString UninstallPlan::reinstallCommand() const {
    switch (origin) {
    case engine::AppOrigin::snap:
        return QStringLiteral("snap install %1").arg(packageName);
    case engine::AppOrigin::flatpak:
        if (flatpakRemote.isEmpty())
            return QStringLiteral("flatpak install %1").arg(packageName);
        return QStringLiteral("flatpak install %1 %2 %3").arg(flatpakInstallation.option(), flatpakRemote, packageName);
    default:
        return reinstall.isEmpty() ? UninstallNotes::reinstallCommand(packageName) : reinstall;
    }
}

Uninstaller::Uninstaller(TrashController &trash, std::chrono::milliseconds deadline, QObject *parent)
    : QObject(parent), trash_(trash), deadline_(deadline) {}

Uninstaller::~Uninstaller() = default;

bool Uninstaller::canUninstall(const engine::AppInfo &app) {
    return removalTarget(app).has_value();
}

std::shared_ptr<const platform::RemovalBackend> Uninstaller::backendFor(const UninstallPlan &plan) const {
    switch (plan.origin) {
    case engine::AppOrigin::snap:
        return std::make_shared<platform::SnapdClient>(snapdSocket_, deadline_);
    case engine::AppOrigin::flatpak:
        return std::make_shared<platform::FlatpakClient>(plan.flatpakInstallation, deadline_);
    default:
        return std::make_shared<platform::PackageKitClient>(deadline_, packageKitBus_, lockPatience_);
    }
}

void Uninstaller::setPhase(Phase phase) {
    if (phase_ == phase)
        return;
    phase_ = phase;
    emit busyChanged();
}

void Uninstaller::setProgress(std::optional<UninstallProgress> progress) {
    if (progress_ == progress)
        return;
    progress_ = std::move(progress);
    emit progressChanged();
}

void Uninstaller::plan(const engine::AppInfo &app) {
    UninstallPlan plan;
    plan.app = app;
    const auto target = removalTarget(app);
    if (!target) {
        plan.error =
            QStringLiteral("Brushwick cannot remove \u201c%1\u201d itself: no package it knows owns it.").arg(app.name);
        lastPlan_ = std::move(plan);
        QMetaObject::invokeMethod(this, &Uninstaller::planned, Qt::QueuedConnection);
        return;
    }
    plan.origin = target->origin;
    plan.packageName = target->name;
    plan.flatpakInstallation = target->flatpakInstallation;
    setPhase(Phase::planning);
    auto checked = executor_.run([backend = backendFor(plan), plan, locations = trash_.locations()]() mutable {
        const platform::RemovalCheck check = backend->check(plan.packageName);
        if (!check.outcome.ok()) {
            plan.failure = check.outcome.failure;
            const FailureWords why = failureWords(plan.origin, plan.packageName, check.outcome);
            plan.error = plan.origin == engine::AppOrigin::package && check.outcome.failure == RemovalFailure::failed
                             ? QStringLiteral("The package manager cannot remove %1.").arg(plan.packageName)
                             : why.sentence;
            plan.errorDetail = why.detail;
            return plan;
        }
        plan.handle = check.handle;
        plan.packages = check.takes;
        if (plan.origin == engine::AppOrigin::flatpak) {
            plan.flatpakRef = check.takes.value(0);
            plan.flatpakRemote = check.source;
        }
        judge(plan, locations);
        if (plan.origin == engine::AppOrigin::package) {
            if (const auto words = engine::packageManagerWords(locations, plan.packageName)) {
                plan.packageKind = words->kind;
                plan.reinstall = words->reinstall;
            }
        }
        return plan;
    });
    platform::whenFinished(checked, this, [this](UninstallPlan done) {
        lastPlan_ = std::move(done);
        setPhase(Phase::idle);
        emit planned();
    });
}

void Uninstaller::uninstall(const UninstallPlan &plan, engine::GroupedResults files, bool keepFiles) {
    if (isBusy())
        return;
    interruptRequested_ = false;
    lastReport_.reset();
    if (!plan.canProceed()) {
        UninstallReport report;
        report.packageName = plan.packageName;
        report.message = plan.refusal ? *plan.refusal : plan.error.value_or(QString());
        if (!plan.refusal)
            report.detail = plan.errorDetail;
        report.failure = plan.failure;
        finish(std::move(report));
        return;
    }
    auto items = keepFiles ? std::vector<engine::FileItem>{} : engine::uniqueItems(std::move(files));
    if (items.empty()) {
        setPhase(Phase::removing);
        removeApp(plan, 0, QString());
        return;
    }
    setPhase(Phase::trashing);
    // One batch of the trash controller: the journal, the undo history and
    // its all-or-nothing roll-back are the same as for any move to the Trash.
    trash_.trash(std::move(items), [this, plan](const TrashOutcome &moved) {
        if (moved.ok() && !interruptRequested_) {
            setPhase(Phase::removing);
            removeApp(plan, moved.count, moved.batchId);
            return;
        }
        UninstallReport report;
        report.packageName = plan.packageName;
        report.interrupted = interruptRequested_;
        report.message = QStringLiteral("Nothing was removed: %1")
                             .arg(moved.error.value_or(QStringLiteral("the files could not be moved to the Trash.")));
        if (!moved.ok()) {
            finish(std::move(report));
            return;
        }
        // Stopped just after the last item: the batch goes back as a whole,
        // once the controller has closed it.
        setPhase(Phase::puttingBack);
        trash_.whenIdle(this, [this, report, id = moved.batchId]() mutable {
            const bool started = trash_.undoBatch(id, [this, report](const UndoOutcome &back) mutable {
                report.filesPutBack = back.ok();
                report.message = QStringLiteral("Stopped before the package was removed. The files were put back.");
                finish(std::move(report));
            });
            if (!started)
                finish(std::move(report));
        });
    });
}

void Uninstaller::interrupt() {
    if (phase_ != Phase::trashing)
        return;
    interruptRequested_ = true;
    trash_.interrupt();
}

void Uninstaller::removeApp(const UninstallPlan &plan, int trashedCount, const QString &batchId) {
    const QString thing = thingOf(plan.origin, plan.packageName);
    // PackageKit tells each stage; snapd and flatpak only that they work.
    setProgress(progressOf(thing, plan.origin == engine::AppOrigin::package
                                      ? platform::RemovalProgress(platform::RemovalStage::starting, -1)
                                      : platform::RemovalProgress(-1)));
    QPointer<Uninstaller> self(this);
    const auto progress = [self, thing](const platform::RemovalProgress &reported) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, thing, reported] {
                if (self && self->phase_ == Phase::removing)
                    self->setProgress(progressOf(thing, reported));
            },
            Qt::QueuedConnection);
    };
    platform::RemovalCheck check;
    check.handle = plan.handle;
    check.takes = plan.packages;
    auto removed =
        executor_.run([backend = backendFor(plan), check, progress] { return backend->remove(check, progress); });
    platform::whenFinished(
        removed, this, [this, plan, thing, trashedCount, batchId](const platform::RemovalOutcome &outcome) {
            UninstallReport report;
            report.packageName = plan.packageName;
            report.trashedCount = trashedCount;
            report.failure = outcome.failure;
            if (outcome.ok()) {
                report.removed = true;
                report.batchId = batchId;
                report.reinstallCommand = plan.reinstallCommand();
                report.removedThing = thing;
                report.message =
                    trashedCount > 0
                        ? QStringLiteral("Removed the %1 and moved %2 to the Trash. Undo puts the files back; "
                                         "the %3 must be installed again.")
                              .arg(thing, itemsText(trashedCount), kindOf(plan.origin))
                        : QStringLiteral("Removed the %1.").arg(thing);
                if (batchId.isEmpty()) {
                    finish(std::move(report));
                    return;
                }
                // Off the main thread: the note waits for the journal's lock.
                auto noted = executor_.run([folder = trash_.locations().stateFolder, batchId,
                                            package = plan.packageName, reinstall = plan.reinstallCommand()] {
                    return UninstallNotes(folder).add(batchId, package, reinstall);
                });
                platform::whenFinished(noted, this, [this, report](bool) mutable { finish(std::move(report)); });
                return;
            }
            const FailureWords why = failureWords(plan.origin, plan.packageName, outcome);
            report.detail = why.detail;
            const QString sentence = QStringLiteral("The %1 was not removed. %2").arg(thing, why.sentence);
            if (trashedCount == 0) {
                report.message = sentence;
                finish(std::move(report));
                return;
            }
            putBack(std::move(report), batchId, sentence);
        });
}

void Uninstaller::putBack(UninstallReport report, const QString &batchId, const QString &why) {
    report.failedAfterMove = true;
    // All or nothing: the files come back when the app stays. Only our own
    // batch: one moved since then is left alone, and so are ours.
    setPhase(Phase::puttingBack);
    UninstallProgress back;
    back.stage = platform::RemovalStage::finishing;
    back.status = QStringLiteral("Putting the files back");
    setProgress(back);
    const bool started = trash_.undoBatch(batchId, [this, report, why](const UndoOutcome &back) mutable {
        report.filesPutBack = back.ok() && back.complete;
        report.message = QStringLiteral("%1 %2").arg(
            why, report.filesPutBack ? QStringLiteral("The files were put back.")
                                     : QStringLiteral("Some files could not be put back; they are in the "
                                                      "Trash."));
        finish(std::move(report));
    });
    if (started)
        return;
    report.message = QStringLiteral("%1 Its files are still in the Trash: another move to the Trash came after "
                                    "them, so undo that one first.")
                         .arg(why);
    finish(std::move(report));
}

void Uninstaller::finish(UninstallReport report) {
    lastReport_ = std::move(report);
    setProgress(std::nullopt);
    setPhase(Phase::idle);
    // Always after the call that started it has returned, even when nothing ran.
    QMetaObject::invokeMethod(this, &Uninstaller::finished, Qt::QueuedConnection);
}

} // namespace app
