// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UninstallWords.h"

#include "platform/CountText.h"

#include <QCoreApplication>

#include <algorithm>

namespace app {

namespace {
using platform::RemovalFailure;

// Every sentence that names what is removed is whole for each package
// system, with the package's name (or snap, or Flatpak id) as %1.
enum class Kind { package, snap, flatpak };

Kind kindOf(engine::AppOrigin origin) {
    switch (origin) {
    case engine::AppOrigin::snap:
        return Kind::snap;
    case engine::AppOrigin::flatpak:
        return Kind::flatpak;
    default:
        return Kind::package;
    }
}

QString noLongerInstalledText(engine::AppOrigin origin, const QString &name) {
    switch (kindOf(origin)) {
    case Kind::snap:
        return Uninstaller::tr("The snap %1 is no longer installed.").arg(name);
    case Kind::flatpak:
        return Uninstaller::tr("The Flatpak app %1 is no longer installed.").arg(name);
    case Kind::package:
        break;
    }
    return Uninstaller::tr("The package %1 is no longer installed.").arg(name);
}

// A package system's own words as a sentence of their own.
QString asSentence(QString words) {
    if (!words.isEmpty() && !words.endsWith(u'.') && !words.endsWith(u'!') && !words.endsWith(u'?'))
        words += u'.';
    return words;
}

} // namespace

QString nameListText(const QStringList &names) {
    if (names.size() <= 1)
        return names.join(QString());
    QString list = names.front();
    for (qsizetype i = 1; i + 1 < names.size(); ++i) {
        //: Joins the names of a list: %1 the names so far, %2 the next one
        list = Uninstaller::tr("%1, %2").arg(list, names[i]);
    }
    //: Joins the last name of a list: %1 the names before it, %2 the last one
    return Uninstaller::tr("%1 and %2").arg(list, names.back());
}

QString nameEnumerationText(const QStringList &names) {
    if (names.isEmpty())
        return QString();
    QString list = names.front();
    for (qsizetype i = 1; i < names.size(); ++i)
        list = Uninstaller::tr("%1, %2").arg(list, names[i]);
    return list;
}

QString notRemovedSentence(engine::AppOrigin origin, const QString &name, const QString &why) {
    switch (kindOf(origin)) {
    case Kind::snap:
        //: %1 is the snap's name, %2 a sentence saying why
        return Uninstaller::tr("The snap %1 was not removed. %2").arg(name, why);
    case Kind::flatpak:
        //: %1 is the Flatpak app's id, %2 a sentence saying why
        return Uninstaller::tr("The Flatpak app %1 was not removed. %2").arg(name, why);
    case Kind::package:
        break;
    }
    //: %1 is the package's name, %2 a sentence saying why
    return Uninstaller::tr("The package %1 was not removed. %2").arg(name, why);
}

QString removedSentence(engine::AppOrigin origin, const QString &name, int trashedCount) {
    const Kind kind = kindOf(origin);
    if (trashedCount == 0) {
        switch (kind) {
        case Kind::snap:
            return Uninstaller::tr("Removed the snap %1.").arg(name);
        case Kind::flatpak:
            return Uninstaller::tr("Removed the Flatpak app %1.").arg(name);
        case Kind::package:
            return Uninstaller::tr("Removed the package %1.").arg(name);
        }
    }
    switch (kind) {
    case Kind::snap:
        //: %1 is the snap's name; %n how many files and folders went to the Trash
        return platform::countText(
                   "app::Uninstaller",
                   QT_TRANSLATE_N_NOOP("app::Uninstaller",
                                       "Removed the snap %1 and moved %n item(s) to the Trash. Undo puts the files "
                                       "back; the snap must be installed again."),
                   trashedCount)
            .arg(name);
    case Kind::flatpak:
        //: %1 is the Flatpak app's id; %n how many files and folders went to the Trash
        return platform::countText(
                   "app::Uninstaller",
                   QT_TRANSLATE_N_NOOP("app::Uninstaller",
                                       "Removed the Flatpak app %1 and moved %n item(s) to the Trash. Undo puts the "
                                       "files back; the Flatpak app must be installed again."),
                   trashedCount)
            .arg(name);
    case Kind::package:
        break;
    }
    //: %1 is the package's name; %n how many files and folders went to the Trash
    return platform::countText("app::Uninstaller",
                               QT_TRANSLATE_N_NOOP("app::Uninstaller",
                                                   "Removed the package %1 and moved %n item(s) to the Trash. Undo "
                                                   "puts the files back; the package must be installed again."),
                               trashedCount)
        .arg(name);
}

RemovalFailureWords removalFailureWords(engine::AppOrigin origin, const QString &name,
                                        const platform::RemovalOutcome &outcome) {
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
        return {Uninstaller::tr("The system message bus is not running, so the package manager cannot be reached."),
                {}};
    case RemovalFailure::noService:
        if (snap) {
            if (detail.isEmpty())
                return {Uninstaller::tr("snapd is not running."), {}};
            //: %1: snapd's own words on it, as it gave them
            return {Uninstaller::tr("snapd is not running (%1).").arg(detail), {}};
        }
        // Only the system installation needs a service: flatpak's system helper.
        if (flatpak) {
            if (detail.isEmpty())
                return {Uninstaller::tr("Flatpak's system helper is not available on this system."), {}};
            //: %1: libflatpak's own words on it, as it gave them
            return {Uninstaller::tr("Flatpak's system helper is not available on this system (%1).").arg(detail), {}};
        }
        return {
            detail.isEmpty()
                ? Uninstaller::tr("PackageKit is not installed on this system, so Brushwick cannot remove packages.")
                : Uninstaller::tr("PackageKit did not answer."),
            below};
    case RemovalFailure::notInstalled:
        return {noLongerInstalledText(origin, name), below};
    case RemovalFailure::notAuthorized:
        if (flatpak) {
            const QString why = Uninstaller::tr(
                "Removing an app from the system installation needs an administrator's approval, which was not "
                "given (the password prompt was refused or dismissed, no authentication agent is running, or the "
                "system's policy does not allow it).");
            //: %1: the sentence before, on the refused approval; %2: flatpak's own words, as it gave them
            return {detail.isEmpty() ? why : Uninstaller::tr("%1 flatpak said: %2").arg(why, asSentence(detail)), {}};
        }
        if (!below.isEmpty())
            return {Uninstaller::tr("Authorisation was refused."), below};
        if (detail.isEmpty())
            return {Uninstaller::tr("Authorisation was refused."), {}};
        //: %1: the package system's own words on it, as it gave them
        return {Uninstaller::tr("Authorisation was refused (%1).").arg(detail), {}};
    case RemovalFailure::cancelled:
        return {Uninstaller::tr("The removal was cancelled."), below};
    case RemovalFailure::timedOut:
        return {snap      ? Uninstaller::tr("snapd did not finish in time.")
                : flatpak ? Uninstaller::tr("flatpak did not finish in time.")
                          : Uninstaller::tr("The package manager did not finish in time."),
                {}};
    case RemovalFailure::locked:
        return {Uninstaller::tr("Another package manager kept the package database locked until Brushwick stopped "
                                "waiting for it. Try again once the other one has finished."),
                below};
    case RemovalFailure::unreadable:
        if (snap) {
            if (detail.isEmpty())
                return {Uninstaller::tr("snapd sent an answer Brushwick cannot read."), {}};
            //: %1: what was wrong with snapd's answer
            return {Uninstaller::tr("snapd sent an answer Brushwick cannot read (%1).").arg(detail), {}};
        }
        return {flatpak ? Uninstaller::tr("flatpak sent an answer Brushwick cannot read.")
                        : Uninstaller::tr("The package manager sent an answer Brushwick cannot read."),
                below};
    case RemovalFailure::failed:
        if (flatpak) {
            if (detail.isEmpty())
                return {Uninstaller::tr("flatpak failed."), {}};
            //: %1: flatpak's own words, as it gave them
            return {Uninstaller::tr("flatpak said: %1").arg(asSentence(detail)), {}};
        }
        if (snap)
            return {detail.isEmpty() ? Uninstaller::tr("snapd could not remove the snap.") : detail, {}};
        return {Uninstaller::tr("The package manager reported an error."), below};
    }
    return {Uninstaller::tr("The package manager reported an error."), detail};
}

UninstallProgress removalProgress(engine::AppOrigin origin, const QString &name,
                                  const platform::RemovalProgress &reported) {
    using platform::RemovalStage;
    UninstallProgress progress;
    progress.stage = reported.stage;
    progress.percent = reported.percent >= 0 ? std::min(reported.percent, 100) : -1;
    const Kind kind = kindOf(origin);
    switch (reported.stage) {
    case RemovalStage::starting:
        progress.status = kind == Kind::snap ? Uninstaller::tr("Starting the removal of the snap %1").arg(name)
                          : kind == Kind::flatpak
                              ? Uninstaller::tr("Starting the removal of the Flatpak app %1").arg(name)
                              : Uninstaller::tr("Starting the removal of the package %1").arg(name);
        break;
    case RemovalStage::queued:
        progress.status = Uninstaller::tr("Waiting for the package manager to finish its other tasks");
        break;
    case RemovalStage::waitingForAuthorisation:
        progress.status = Uninstaller::tr("Waiting for authorisation");
        break;
    case RemovalStage::waitingForLock:
        progress.status = Uninstaller::tr("Waiting for the package manager lock");
        progress.note = Uninstaller::tr("Another package manager (apt, dpkg or a software centre) is using it; the "
                                        "removal goes on as soon as it has finished.");
        break;
    case RemovalStage::resolving:
        progress.status = kind == Kind::snap ? Uninstaller::tr("Resolving what removing the snap %1 takes").arg(name)
                          : kind == Kind::flatpak
                              ? Uninstaller::tr("Resolving what removing the Flatpak app %1 takes").arg(name)
                              : Uninstaller::tr("Resolving what removing the package %1 takes").arg(name);
        break;
    case RemovalStage::removing:
        progress.status = kind == Kind::snap      ? Uninstaller::tr("Removing the snap %1").arg(name)
                          : kind == Kind::flatpak ? Uninstaller::tr("Removing the Flatpak app %1").arg(name)
                                                  : Uninstaller::tr("Removing the package %1").arg(name);
        break;
    case RemovalStage::finishing:
        progress.status = kind == Kind::snap ? Uninstaller::tr("Finishing the removal of the snap %1").arg(name)
                          : kind == Kind::flatpak
                              ? Uninstaller::tr("Finishing the removal of the Flatpak app %1").arg(name)
                              : Uninstaller::tr("Finishing the removal of the package %1").arg(name);
        break;
    }
    return progress;
}

QString dependantsRefusal(const QString &packageName, const QStringList &others) {
    // The verb agrees with the number of packages.
    //: %1 is the package asked for; %2 the packages that need it, as a list ("a, b and c"); %n how many those are
    const char *const source =
        QT_TRANSLATE_N_NOOP("app::Uninstaller", "Removing %1 would also remove %2, which depend on it. Brushwick "
                                                "removes one package at a time; remove those first if you no "
                                                "longer need them.");
    return platform::countText("app::Uninstaller", source,
                               "Removing %1 would also remove %2, which depends on it. Brushwick removes one package "
                               "at a time; remove those first if you no longer need them.",
                               others.size())
        .arg(packageName, nameListText(others));
}

} // namespace app
