#include "app/Uninstaller.h"

#include "app/MainViewModel.h"
#include "app/UninstallNotes.h"
#include "engine/HomeLayout.h"
#include "platform/QueuedContinuation.h"

#include <QPointer>

namespace app {

namespace {
QString listText(const QStringList &names) {
    if (names.size() <= 1)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.back();
}

QString itemsText(int count) {
    return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}

// A plan's verdict from what the simulation said the removal takes.
void judge(UninstallPlan &plan, const engine::Locations &locations) {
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

Uninstaller::Uninstaller(MainViewModel &vm, std::chrono::milliseconds deadline, QObject *parent)
    : QObject(parent), vm_(vm), deadline_(deadline), client_(deadline),
      snapd_(QStringLiteral("/run/snapd.socket"), deadline), flatpak_(QStringLiteral("flatpak"), deadline) {}

QString UninstallPlan::removalText() const {
    switch (origin) {
    case engine::AppOrigin::snap:
        return QStringLiteral("the snap %1").arg(packageName);
    case engine::AppOrigin::flatpak:
        return QStringLiteral("the Flatpak %1 from the %2 installation")
            .arg(flatpakRef.isEmpty() ? packageName : flatpakRef,
                 flatpakInstallation.user ? QStringLiteral("user") : QStringLiteral("system"));
    default:
        return QStringLiteral("the package %1")
            .arg(packages.isEmpty() ? packageName : packages.join(QStringLiteral(", ")));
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
        return UninstallNotes::reinstallCommand(packageName);
    }
}

Uninstaller::~Uninstaller() = default;

bool Uninstaller::canUninstall(const engine::AppInfo &app) {
    return engine::appPackage(app).has_value();
}

namespace {
// snapd's outcome in PackageKit's terms, so that one flow handles both.
platform::PackageKitOutcome fromSnapd(const platform::SnapdOutcome &outcome) {
    using F = platform::SnapdOutcome::Failure;
    using P = platform::PackageKitFailure;
    P failure = P::none;
    switch (outcome.failure) {
    case F::none:
        failure = P::none;
        break;
    case F::noSnapd:
        failure = P::noPackageKit;
        break;
    case F::notInstalled:
        failure = P::notInstalled;
        break;
    case F::notAuthorized:
        failure = P::notAuthorized;
        break;
    case F::failed:
        failure = P::failed;
        break;
    case F::timedOut:
        failure = P::timedOut;
        break;
    }
    return {failure, outcome.message, {}};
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

platform::PackageKitOutcome fromFlatpak(const platform::FlatpakOutcome &outcome) {
    using F = platform::FlatpakOutcome::Failure;
    using P = platform::PackageKitFailure;
    P failure = P::none;
    switch (outcome.failure) {
    case F::none:
        failure = P::none;
        break;
    case F::noFlatpak:
        failure = P::noPackageKit;
        break;
    case F::notInstalled:
        failure = P::notInstalled;
        break;
    case F::notAuthorized:
        failure = P::notAuthorized;
        break;
    case F::failed:
        failure = P::failed;
        break;
    case F::timedOut:
        failure = P::timedOut;
        break;
    }
    return {failure, outcome.message, {}};
}
} // namespace

void Uninstaller::setPhase(Phase phase) {
    if (phase_ == phase)
        return;
    phase_ = phase;
    emit busyChanged();
}

void Uninstaller::setProgressText(QString text) {
    if (progressText_ == text)
        return;
    progressText_ = std::move(text);
    emit progressChanged();
}

void Uninstaller::plan(const engine::AppInfo &app) {
    UninstallPlan plan;
    plan.app = app;
    if (!canUninstall(app)) {
        plan.error =
            QStringLiteral("Brushwick cannot remove \u201c%1\u201d itself: no package it knows owns it.").arg(app.name);
        lastPlan_ = std::move(plan);
        QMetaObject::invokeMethod(this, &Uninstaller::planned, Qt::QueuedConnection);
        return;
    }
    const auto package = engine::appPackage(app);
    plan.origin = package->origin;
    setPhase(Phase::planning);
    if (plan.origin == engine::AppOrigin::snap) {
        plan.packageName = QString::fromStdString(package->name);
        const auto snapd = snapd_;
        auto checked = executor_.run([snapd, plan]() mutable {
            const auto outcome = fromSnapd(snapd.checkInstalled(plan.packageName));
            if (!outcome.ok()) {
                plan.failure = outcome.failure;
                plan.error = outcome.failure == platform::PackageKitFailure::notInstalled
                                 ? QStringLiteral("The snap %1 is no longer installed.").arg(plan.packageName)
                                 : outcome.message;
                return plan;
            }
            // A snap is removed alone: snapd takes nothing else with it.
            plan.packages = {plan.packageName};
            return plan;
        });
        platform::whenFinished(checked, this, [this](UninstallPlan done) {
            lastPlan_ = std::move(done);
            setPhase(Phase::idle);
            emit planned();
        });
        return;
    }
    if (plan.origin == engine::AppOrigin::flatpak) {
        plan.packageName = QString::fromStdString(package->name);
        plan.flatpakInstallation = {package->userInstallation, package->flatpakInstallationPath};
        const auto flatpak = flatpak_;
        auto checked = executor_.run([flatpak, plan]() mutable {
            const auto info = flatpak.info(plan.flatpakInstallation, plan.packageName);
            if (!info.outcome.ok()) {
                const auto outcome = fromFlatpak(info.outcome);
                plan.failure = outcome.failure;
                plan.error = outcome.failure == platform::PackageKitFailure::notInstalled
                                 ? QStringLiteral("The Flatpak app %1 is no longer installed.").arg(plan.packageName)
                                 : outcome.message;
                return plan;
            }
            plan.flatpakRef = info.ref;
            plan.flatpakRemote = info.origin;
            // flatpak uninstall takes the app alone; its runtime stays.
            plan.packages = {plan.flatpakRef.isEmpty() ? plan.packageName : plan.flatpakRef};
            return plan;
        });
        platform::whenFinished(checked, this, [this](UninstallPlan done) {
            lastPlan_ = std::move(done);
            setPhase(Phase::idle);
            emit planned();
        });
        return;
    }
    plan.packageName = QString::fromStdString(package->name);
    const engine::Locations locations = vm_.locations();
    const auto client = client_;
    auto simulated = executor_.run([client, plan, locations]() mutable {
        const auto resolved = client.resolveInstalled(plan.packageName);
        if (!resolved.ok()) {
            plan.failure = resolved.failure;
            plan.error = resolved.failure == platform::PackageKitFailure::notInstalled
                             ? QStringLiteral("The package %1 is no longer installed.").arg(plan.packageName)
                             : resolved.message;
            return plan;
        }
        plan.packageId = resolved.packageIds.front();
        const auto simulation = client.simulateRemoval(plan.packageId);
        if (!simulation.ok()) {
            plan.failure = simulation.failure;
            plan.error =
                QStringLiteral("The package manager cannot remove %1: %2").arg(plan.packageName, simulation.message);
            return plan;
        }
        plan.packages = {plan.packageName};
        for (const QString &id : simulation.packageIds) {
            const QString name = platform::packageNameOfId(id);
            if (!plan.packages.contains(name))
                plan.packages.push_back(name);
        }
        judge(plan, locations);
        return plan;
    });
    platform::whenFinished(simulated, this, [this](UninstallPlan done) {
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
        finish({plan.packageName, false, 0, false, false, plan.refusal ? *plan.refusal : plan.error.value_or(QString()),
                plan.failure});
        return;
    }
    if (keepFiles || engine::itemCount(files) == 0) {
        setPhase(Phase::removing);
        removePackage(plan, 0, QString());
        return;
    }
    setPhase(Phase::trashing);
    // One batch through the view model: the journal, the undo history and
    // its all-or-nothing roll-back are the same as for any move to the Trash.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&vm_, &MainViewModel::trashFinished, this, [this, plan, connection] {
        disconnect(*connection);
        const auto *trashed = vm_.state().as<State::Trashed>();
        if (!trashed || interruptRequested_) {
            const auto *error = vm_.state().as<State::Error>();
            UninstallReport report;
            report.packageName = plan.packageName;
            report.interrupted = interruptRequested_;
            report.message =
                QStringLiteral("Nothing was removed: %1")
                    .arg(error ? error->message : QStringLiteral("the files could not be moved to the Trash."));
            if (trashed) {
                // Stopped just after the last item: the batch goes back as a whole.
                setPhase(Phase::puttingBack);
                auto back = std::make_shared<QMetaObject::Connection>();
                *back = connect(&vm_, &MainViewModel::undoFinished, this, [this, report, back]() mutable {
                    disconnect(*back);
                    report.filesPutBack = true;
                    report.message = QStringLiteral("Stopped before the package was removed. The files were put back.");
                    finish(std::move(report));
                });
                vm_.undoLastTrash();
                return;
            }
            finish(std::move(report));
            return;
        }
        // The batch just moved is the history's newest.
        const UndoBatch *moved = vm_.undoHistory().peek();
        setPhase(Phase::removing);
        removePackage(plan, trashed->count, moved ? moved->id : QString());
    });
    vm_.trashFiles(std::move(files));
}

void Uninstaller::interrupt() {
    if (phase_ != Phase::trashing)
        return;
    interruptRequested_ = true;
    vm_.interruptTrash();
}

void Uninstaller::removePackage(const UninstallPlan &plan, int trashedCount, const QString &batchId) {
    // "package vim", "snap hello", "Flatpak app org.example.App": what the messages name.
    const QString thing = kindOf(plan.origin) + QLatin1Char(' ') + plan.packageName;
    setProgressText(QStringLiteral("Removing the %1...").arg(thing));
    QPointer<Uninstaller> self(this);
    const auto progress = [self, thing](int percent) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, thing, percent] {
                if (self)
                    self->setProgressText(QStringLiteral("Removing the %1 (%2%)...").arg(thing).arg(percent));
            },
            Qt::QueuedConnection);
    };
    const auto client = client_;
    const auto snapd = snapd_;
    const auto flatpak = flatpak_;
    auto removed = executor_.run([client, snapd, flatpak, plan, progress] {
        if (plan.origin == engine::AppOrigin::snap)
            return fromSnapd(snapd.remove(plan.packageName));
        if (plan.origin == engine::AppOrigin::flatpak)
            return fromFlatpak(flatpak.remove(plan.flatpakInstallation, plan.packageName));
        return client.remove(plan.packageId, progress);
    });
    platform::whenFinished(
        removed, this, [this, plan, thing, trashedCount, batchId](platform::PackageKitOutcome outcome) {
            UninstallReport report;
            report.packageName = plan.packageName;
            report.trashedCount = trashedCount;
            report.failure = outcome.failure;
            if (outcome.ok()) {
                report.removed = true;
                if (!batchId.isEmpty())
                    UninstallNotes(vm_.locations().stateFolder).add(batchId, plan.packageName, plan.reinstallCommand());
                report.message =
                    trashedCount > 0
                        ? QStringLiteral("Removed the %1 and moved %2 to the Trash. Undo puts the files back; "
                                         "the %3 must be installed again.")
                              .arg(thing, itemsText(trashedCount), kindOf(plan.origin))
                        : QStringLiteral("Removed the %1.").arg(thing);
                // Its desktop entries are gone with it.
                vm_.refreshInstalledApps();
                finish(std::move(report));
                return;
            }
            const QString why = outcome.failure == platform::PackageKitFailure::notInstalled
                                    ? QStringLiteral("The %1 is no longer installed.").arg(thing)
                                    : outcome.message;
            if (trashedCount == 0) {
                report.message = QStringLiteral("The %1 was not removed. %2").arg(thing, why);
                finish(std::move(report));
                return;
            }
            // All or nothing: the files come back when the package stays. Only
            // our own batch: one moved since then is left alone, and so are ours.
            const UndoBatch *newest = vm_.undoHistory().peek();
            if (!newest || newest->id != batchId || vm_.isTrashBusy()) {
                report.message =
                    QStringLiteral("The %1 was not removed. %2 Its files are still in the Trash: another move "
                                   "to the Trash came after them, so undo that one first.")
                        .arg(thing, why);
                vm_.showError(report.message);
                finish(std::move(report));
                return;
            }
            setPhase(Phase::puttingBack);
            setProgressText(QStringLiteral("Putting the files back..."));
            auto back = std::make_shared<QMetaObject::Connection>();
            *back = connect(&vm_, &MainViewModel::undoFinished, this, [this, report, thing, why, back]() mutable {
                disconnect(*back);
                const bool allBack = vm_.lastUndoReport().skipped.empty() && !vm_.state().is<State::Error>();
                report.filesPutBack = allBack;
                report.message =
                    QStringLiteral("The %1 was not removed. %2 %3")
                        .arg(thing, why,
                             allBack ? QStringLiteral("The files were put back.")
                                     : QStringLiteral("Some files could not be put back; they are in the Trash."));
                vm_.showError(report.message);
                finish(std::move(report));
            });
            vm_.undoLastTrash();
        });
}

void Uninstaller::finish(UninstallReport report) {
    lastReport_ = std::move(report);
    setProgressText(QString());
    setPhase(Phase::idle);
    // Always after the call that started it has returned, even when nothing ran.
    QMetaObject::invokeMethod(this, &Uninstaller::finished, Qt::QueuedConnection);
}

} // namespace app
