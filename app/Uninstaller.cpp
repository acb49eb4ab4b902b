// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Uninstaller.h"

#include "app/TrashController.h"
#include "app/UninstallNotes.h"
#include "app/UninstallWords.h"
#include "engine/HomeLayout.h"
#include "platform/PackageKitClient.h"
#include "platform/QueuedContinuation.h"
#include "platform/SnapdClient.h"

#include <QLocale>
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

// A plan's verdict from what the package system said the removal takes.
void judge(UninstallPlan &plan, const engine::Locations &locations) {
    // A snap or a Flatpak app is removed alone: snapd and flatpak take nothing else with it.
    if (plan.origin != engine::AppOrigin::package)
        return;
    QStringList others = plan.packages;
    others.removeAll(plan.packageName);
    if (!others.isEmpty()) {
        plan.refusal = dependantsRefusal(plan.packageName, others);
        return;
    }
    if (const auto why = engine::packageProtection(locations, plan.packageName.toStdString()))
        //: %1 is the package; %2 why the package database says it must stay, as a clause
        plan.refusal = Uninstaller::tr("Brushwick will not remove %1: %2.").arg(plan.packageName, *why);
}
} // namespace

QString UninstallProgress::line() const {
    if (percent >= 0) {
        //: A removal's progress: %1 what it is doing, %2 how far it is in percent
        return Uninstaller::tr("%1 (%2%)...").arg(status, QLocale().toString(percent));
    }
    //: A removal's progress where no figure is known: %1 what it is doing
    return Uninstaller::tr("%1...").arg(status);
}

QString UninstallPlan::removalText() const {
    switch (origin) {
    case engine::AppOrigin::snap:
        //: What a removal takes, as a noun phrase: %1 is the snap's name
        return Uninstaller::tr("the snap %1").arg(packageName);
    case engine::AppOrigin::flatpak:
        if (flatpakInstallation.user) {
            if (flatpakRef.isEmpty()) {
                //: What a removal takes, as a noun phrase: %1 is the Flatpak app's id
                return Uninstaller::tr("the Flatpak app %1 from the user installation").arg(packageName);
            }
            //: What a removal takes, as a noun phrase: %1 is the Flatpak app's id, %2 its ref
            //: ("app/org.example.App/x86_64/stable")
            return Uninstaller::tr("the Flatpak app %1 (%2) from the user installation").arg(packageName, flatpakRef);
        }
        if (flatpakRef.isEmpty()) {
            //: What a removal takes, as a noun phrase: %1 is the Flatpak app's id
            return Uninstaller::tr("the Flatpak app %1 from the system installation").arg(packageName);
        }
        //: What a removal takes, as a noun phrase: %1 is the Flatpak app's id, %2 its ref
        //: ("app/org.example.App/x86_64/stable")
        return Uninstaller::tr("the Flatpak app %1 (%2) from the system installation").arg(packageName, flatpakRef);
    default: {
        const QString names = packages.isEmpty() ? packageName : nameEnumerationText(packages);
        switch (packageFamily) {
        case engine::PackageManagerWords::Family::rpm:
            //: What a removal takes, as a noun phrase: %1 names the RPM packages ("vim and vim-common")
            return Uninstaller::tr("the RPM package %1").arg(names);
        case engine::PackageManagerWords::Family::pacman:
            //: What a removal takes, as a noun phrase: %1 names the pacman packages ("vim and vim-runtime")
            return Uninstaller::tr("the pacman package %1").arg(names);
        case engine::PackageManagerWords::Family::dpkg:
            break;
        }
        //: What a removal takes, as a noun phrase: %1 names the packages ("vim and vim-runtime")
        return Uninstaller::tr("the package %1").arg(names);
    }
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
        //: %1 is the application's name
        plan.error = tr("Brushwick cannot remove “%1” itself: no package it knows owns it.").arg(app.name);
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
            const RemovalFailureWords why = removalFailureWords(plan.origin, plan.packageName, check.outcome);
            plan.error = plan.origin == engine::AppOrigin::package && check.outcome.failure == RemovalFailure::failed
                             ? tr("The package manager cannot remove %1.").arg(plan.packageName)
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
                plan.packageFamily = words->family;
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
        report.origin = plan.origin;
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
        report.origin = plan.origin;
        report.interrupted = interruptRequested_;
        if (moved.error) {
            //: %1: the sentence that says why the files could not be moved to the Trash
            report.message = tr("Nothing was removed: %1").arg(*moved.error);
        } else {
            report.message = tr("Nothing was removed: the files could not be moved to the Trash.");
        }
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
                report.message = tr("Stopped before the package was removed. The files were put back.");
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
    const engine::AppOrigin origin = plan.origin;
    const QString name = plan.packageName;
    // PackageKit tells each stage; snapd and flatpak only that they work.
    setProgress(removalProgress(origin, name,
                                origin == engine::AppOrigin::package
                                    ? platform::RemovalProgress(platform::RemovalStage::starting, -1)
                                    : platform::RemovalProgress(-1)));
    QPointer<Uninstaller> self(this);
    const auto progress = [self, origin, name](const platform::RemovalProgress &reported) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, origin, name, reported] {
                if (self && self->phase_ == Phase::removing)
                    self->setProgress(removalProgress(origin, name, reported));
            },
            Qt::QueuedConnection);
    };
    platform::RemovalCheck check;
    check.handle = plan.handle;
    check.takes = plan.packages;
    auto removed =
        executor_.run([backend = backendFor(plan), check, progress] { return backend->remove(check, progress); });
    platform::whenFinished(removed, this, [this, plan, trashedCount, batchId](const platform::RemovalOutcome &outcome) {
        UninstallReport report;
        report.packageName = plan.packageName;
        report.origin = plan.origin;
        report.trashedCount = trashedCount;
        report.failure = outcome.failure;
        if (outcome.ok()) {
            report.removed = true;
            report.batchId = batchId;
            report.reinstallCommand = plan.reinstallCommand();
            report.message = removedSentence(plan.origin, plan.packageName, trashedCount);
            if (batchId.isEmpty()) {
                finish(std::move(report));
                return;
            }
            // Off the main thread: the note waits for the journal's lock.
            auto noted = executor_.run([folder = trash_.locations().stateFolder, batchId, package = plan.packageName,
                                        reinstall = plan.reinstallCommand()] {
                return UninstallNotes(folder).add(batchId, package, reinstall);
            });
            platform::whenFinished(noted, this, [this, report](bool) mutable { finish(std::move(report)); });
            return;
        }
        const RemovalFailureWords why = removalFailureWords(plan.origin, plan.packageName, outcome);
        report.detail = why.detail;
        const QString sentence = notRemovedSentence(plan.origin, plan.packageName, why.sentence);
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
    back.status = tr("Putting the files back");
    setProgress(back);
    const bool started = trash_.undoBatch(batchId, [this, report, why](const UndoOutcome &back) mutable {
        report.filesPutBack = back.ok() && back.complete;
        if (report.filesPutBack) {
            //: %1: the sentences that say what was not removed and why
            report.message = tr("%1 The files were put back.").arg(why);
        } else {
            //: %1: the sentences that say what was not removed and why
            report.message = tr("%1 Some files could not be put back; they are in the Trash.").arg(why);
        }
        finish(std::move(report));
    });
    if (started)
        return;
    //: %1: the sentences that say what was not removed and why
    report.message = tr("%1 Its files are still in the Trash: another move to the Trash came after them, so undo "
                        "that one first.")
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
