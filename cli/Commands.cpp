// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"

#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "app/RemovalWatchSetting.h"
#include "app/TrashJournal.h"
#include "app/UninstallNotes.h"
#include "app/Uninstaller.h"
#include "cli/AppResolver.h"
#include "cli/AwaitViewModel.h"
#include "cli/Confirmation.h"
#include "cli/HelpText.h"
#include "cli/InterruptWatcher.h"
#include "cli/MessageBytes.h"
#include "cli/OutputFormat.h"
#include "cli/PathItems.h"
#include "cli/ProgressBar.h"
#include "cli/TerminalText.h"
#include "engine/ExclusionStorage.h"
#include "engine/HomeLayout.h"
#include "platform/ByteCountFormatter.h"
#include "platform/CountText.h"
#include "platform/FileSystem.h"
#include "platform/FreedesktopTrash.h"
#include "platform/TrashPairCheck.h"
#include "platform/XdgEnvironment.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>

namespace cli {

namespace {

struct Commands {
    Q_DECLARE_TR_FUNCTIONS(cli::Commands)
};

// False when standard output refused the bytes (a full disk, say).
bool writeOut(const QByteArray &bytes) {
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    return std::fflush(stdout) == 0 && written;
}

// Prints "brushwick-cli: MESSAGE" on standard error; answers `status`.
int fail(int status, const QByteArray &message) {
    std::fflush(stdout);
    std::fprintf(stderr, "brushwick-cli: %s\n", message.constData());
    return status;
}
int fail(int status, const QString &message) {
    return fail(status, message.toUtf8());
}
int fail(int status, const std::string &message) {
    return fail(status, QByteArray::fromStdString(message));
}

// Results written as they are formatted, one flush at the end.
bool writeResultsOut(const engine::GroupedResults &results, Format format, const engine::CategoryNames &names) {
    const bool written = writeResults(
        results, format,
        [](const QByteArray &piece) {
            return std::fwrite(piece.constData(), 1, size_t(piece.size()), stdout) == size_t(piece.size());
        },
        names);
    return std::fflush(stdout) == 0 && written;
}

// A listing or export that did not reach its reader is a failure, never a quiet success.
int outputFailed() {
    const int error = errno;
    //: %1 is the system's reason, such as "No space left on device".
    return fail(exitFailure, Commands::tr("could not write the output: %1").arg(qt_error_string(error)));
}

// "note: TEXT", a remark that is no error.
QString noteLine(const QString &note) {
    //: A remark below the results or a message, after "brushwick-cli: ".
    return Commands::tr("note: %1").arg(note);
}

// Notes qualify the results; they go with the messages, so a document on
// standard output stays as it is.
void printNotes(const app::MainViewModel &vm) {
    for (const QString &note : vm.resultNotes())
        fail(0, noteLine(note));
}

QString itemsText(std::size_t count) {
    //: A count of files and folders.
    return platform::countText("cli::Commands", QT_TRANSLATE_N_NOOP("cli::Commands", "%n item(s)"), qsizetype(count));
}

// "PATH: WHY", a line on one item.
QByteArray pathLine(const QByteArray &path, const QByteArray &why) {
    //: A line on one file: %1 is its path, %2 what happened to it.
    return messageWithBytes(Commands::tr("%1: %2"), {path, why});
}

// A list of names for reading, through the language's separator.
QString listText(const QStringList &names) {
    QString out = names.value(0);
    for (qsizetype i = 1; i < names.size(); ++i)
        //: Joins the names of a list, %1 the names so far, %2 the next one.
        out = Commands::tr("%1, %2").arg(out, names[i]);
    return out;
}

// One command's view model. The command line never asks for administrator
// rights: an item that needs them fails with its message instead of bringing
// up a dialog. Its start puts back any batch that a killed process left half
// done, before the command prints anything; a signal meanwhile waits for that
// and then stops the command (`stopStatus`).
struct Session {
    std::unique_ptr<app::TrashController> trash;
    std::unique_ptr<app::MainViewModel> vm;
    std::unique_ptr<app::Uninstaller> uninstaller;
    int stopStatus = 0;
};

Session openSession(const Invocation &in, bool undoHistoryFromJournal = false) {
    app::TrashControllerOptions trashOptions;
    trashOptions.allowElevation = false;
    trashOptions.frontEnd = QString::fromLatin1(app::kCommandLineFrontEnd);
    trashOptions.undoHistoryFromJournal = undoHistoryFromJournal;
    // --layout overrides the stored setting.
    auto locations = in.layout ? engine::Locations::fromEnvironment(*in.layout) : engine::Locations::fromEnvironment();
    // --leftover-rules overrides the stored setting too.
    if (in.leftoverRules)
        engine::setAllLeftoverRules(locations, *in.leftoverRules == engine::LeftoverRulesChoice::all);
    Session session;
    session.trash = std::make_unique<app::TrashController>(locations, trashOptions);
    // Icons are found, never decoded: drawing one (an SVG with text) needs a
    // GUI application, and nothing here shows them.
    session.vm = std::make_unique<app::MainViewModel>(
        locations, app::MainViewModelOptions{.trash = session.trash.get(), .installedAppIcons = false});
    session.uninstaller = std::make_unique<app::Uninstaller>(*session.trash);
    session.vm->follow(*session.uninstaller);
    auto &trash = *session.trash;
    if (trash.isBusy()) {
        InterruptWatcher watcher;
        QObject::connect(&watcher, &InterruptWatcher::interrupted, [] {
            fail(0, Commands::tr("putting back a move to the Trash that was cut short first; please wait"));
        });
        awaitSignal(&trash, &app::TrashController::busyChanged, [&] { return !trash.isBusy(); });
        if (watcher.firstSignal())
            session.stopStatus = InterruptWatcher::exitStatus(watcher.firstSignal());
    }
    if (const auto &notice = trash.recoveryNotice())
        fail(0, *notice);
    return session;
}

// Runs `start` (a trash batch or an undo) and waits for `finished`. SIGINT,
// SIGTERM and SIGHUP meanwhile stop it: the view model rolls back what it
// had moved; a repeated signal only gets a notice. Answers the first signal, 0 for none.
template <class Signal, class Start> int runInterruptible(app::MainViewModel &vm, Signal finished, Start start) {
    InterruptWatcher watcher;
    QObject::connect(&watcher, &InterruptWatcher::interrupted, [&](int, bool repeated) {
        if (!repeated)
            vm.trash().interrupt();
        else
            fail(0, QCoreApplication::translate("cli::Commands", "still putting back what had moved; please wait"));
    });
    bool done = false;
    const auto connection = QObject::connect(&vm, finished, [&] { done = true; });
    start();
    awaitSignal(&vm, finished, [&] { return done || !vm.trash().isBusy(); });
    QObject::disconnect(connection);
    return watcher.firstSignal();
}

// The one line that tells how an interrupted trash batch or undo ended.
QString interruptedLine(const app::TrashReport &report, bool undo) {
    const std::size_t moved = report.rolledBack + report.stranded.size();
    if (!undo) {
        if (moved == 0)
            return Commands::tr("interrupted before anything was moved");
        //: %1 is a count of items, such as "3 items".
        if (report.stranded.empty())
            return Commands::tr("interrupted; put back the %1 already moved to the Trash").arg(itemsText(moved));
        //: %1 is a number, %2 a count of items, such as "3 items".
        return Commands::tr("interrupted; put back %1 of the %2 already moved to the Trash; the others are still in it")
            .arg(report.rolledBack)
            .arg(itemsText(moved));
    }
    if (moved == 0)
        return Commands::tr("interrupted before anything was put back; the batch stays in the journal");
    //: %1 is a count of items, such as "3 items".
    if (report.stranded.empty())
        return Commands::tr(
                   "interrupted; moved the %1 already put back to the Trash again; the batch stays in the journal")
            .arg(itemsText(moved));
    //: %1 is a number, %2 a count of items, such as "3 items".
    return Commands::tr(
               "interrupted; moved %1 of the %2 already put back to the Trash again; the others stay where they are")
        .arg(report.rolledBack)
        .arg(itemsText(moved));
}

// --- Trash, through the view model's all-or-nothing flow.

int dryRun(const engine::GroupedResults &files, engine::Layout layout) {
    QByteArray out;
    std::size_t count = 0, missing = 0;
    for (const auto &[category, items] : files) {
        for (const auto &item : items) {
            if (!platform::entryExists(item.path)) {
                ++missing;
                //: %1 is a path.
                fail(exitFailure,
                     messageWithBytes(Commands::tr("%1: File not found"), {terminalPath(item.path, stderr)}));
                continue;
            }
            ++count;
            out += terminalPath(item.path, stdout) + "\n";
        }
    }
    writeOut(out);
    if (missing > 0)
        return fail(exitFailure, Commands::tr("dry run: the move would fail; nothing moved"));
    //: %1 is a count of items ("3 items"), %2 their size ("1.2 MB").
    writeOut(Commands::tr("Dry run: %1 (%2) would move to the Trash; nothing moved.")
                 .append(u'\n')
                 .arg(itemsText(count), engine::formatSize(engine::totalSize(files), layout))
                 .toUtf8());
    return exitSuccess;
}

// `start` begins the move of `files`, after the user agreed.
int trashFiles(app::MainViewModel &vm, const engine::GroupedResults &files, const Invocation &in,
               const std::function<void()> &start) {
    if (in.dryRun)
        return dryRun(files, vm.locations().layout());
    const std::size_t count = engine::itemCount(files);
    //: %1 is a count of items ("3 items"), %2 their size ("1.2 MB").
    const auto consent =
        askConsent(Commands::tr("Move %1 (%2) to the Trash?")
                       .arg(itemsText(count), engine::formatSize(engine::totalSize(files), vm.locations().layout())),
                   in.yes);
    if (consent == Consent::noTerminal)
        return fail(exitUsage, Commands::tr("standard input is not a terminal; pass --yes to move files to the Trash"));
    if (consent == Consent::declined)
        return fail(exitFailure, Commands::tr("nothing moved"));

    const int signal = runInterruptible(vm, &app::MainViewModel::trashFinished, start);
    const auto &report = vm.trash().lastTrashReport();
    if (signal) {
        fail(0, interruptedLine(report, false));
        return InterruptWatcher::exitStatus(signal);
    }
    if (const auto *trashed = vm.state().as<app::State::Trashed>()) {
        //: %1 is a count of items, such as "3 items".
        writeOut(Commands::tr("Moved %1 to the Trash.").arg(itemsText(std::size_t(trashed->count))).toUtf8() + "\n");
        // Moved, but not undoable from here: a script must not take that for success.
        if (vm.trash().journalNotice())
            return fail(exitFailure,
                        Commands::tr("the undo journal could not be written: 'brushwick-cli undo' cannot put these "
                                     "items back; restore them from the Trash"));
        return exitSuccess;
    }
    for (const auto &failure : report.failures)
        fail(exitFailure, pathLine(terminalPath(failure.path, stderr), failure.message.toUtf8()));
    const auto *error = vm.state().as<app::State::Error>();
    return fail(exitFailure, error ? error->message : Commands::tr("the move to the Trash failed"));
}

// --- Undo, through the view model's restore, from the journal.

// Which program moved a batch, as the journal records it.
QString frontEndText(const QString &frontEnd) {
    if (frontEnd == QLatin1String(app::kWindowFrontEnd))
        //: In the list of batches: moved to the Trash in Brushwick's window.
        return Commands::tr("window", "front end");
    if (frontEnd == QLatin1String(app::kCommandLineFrontEnd))
        //: In the list of batches: moved to the Trash by brushwick-cli.
        return Commands::tr("command line", "front end");
    return frontEnd;
}

// The journal's batches, newest first: a heading line, then the first paths.
int listJournal(const app::MainViewModel &vm) {
    constexpr std::size_t kShownPaths = 3;
    const auto batches = app::TrashJournal(vm.locations().stateFolder).batches();
    QByteArray out;
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        // The time stays ISO: one width for the column, sorted as text, the same in every language.
        out += it->time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + "  " +
               frontEndText(it->frontEnd).toUtf8() + "  " + itemsText(it->pairs.size()).toUtf8() + "\n";
        for (std::size_t i = 0; i < std::min(kShownPaths, it->pairs.size()); ++i)
            out += "  " + terminalPath(it->pairs[i].original, stdout) + "\n";
        if (it->pairs.size() > kShownPaths)
            out += "  " +
                   platform::countText("cli::Commands",
                                       //: Below the first paths of a batch: how many more it holds.
                                       QT_TRANSLATE_N_NOOP("cli::Commands", "... and %n more"),
                                       qsizetype(it->pairs.size() - kShownPaths))
                       .toUtf8() +
                   "\n";
    }
    writeOut(out);
    return exitSuccess;
}

QString recordGoneText() {
    //: Why a file cannot come back from the Trash.
    return Commands::tr("its Trash record is gone");
}

// Why `pair` would not come back; nothing when it would.
std::optional<QByteArray> whyNotBack(const platform::TrashPairCheck &check, const app::TrashedPair &pair) {
    if (const auto why = check.problem(pair.trashed, pair.original))
        return QByteArray::fromStdString(*why);
    if (!platform::entryExists(pair.trashed))
        return recordGoneText().toUtf8();
    return std::nullopt;
}

// "skipped PATH: WHY", a file an undo leaves in the Trash.
QByteArray skippedLine(const QByteArray &path, const QByteArray &why) {
    //: A file that stays in the Trash: %1 is its path, %2 why.
    return messageWithBytes(Commands::tr("skipped %1: %2"), {path, why});
}

// Undo brings files back, never a removed package.
QString reinstallLine(const std::pair<QString, QString> &package) {
    //: %1 is a package's name, %2 the command that installs it again.
    return noteLine(Commands::tr("these files went with %1, which was removed; the files are back, and it must be "
                                 "installed again: %2")
                        .arg(package.first, package.second));
}

int undoCommand(const Invocation &in) {
    auto session = openSession(in, true);
    if (session.stopStatus)
        return session.stopStatus;
    auto &vm = *session.vm;
    if (in.list)
        return listJournal(vm);
    const auto &history = vm.trash().history();
    if (history.empty())
        return fail(exitFailure, Commands::tr("nothing to undo"));
    // Read in place: a copy of a large batch would double what the undo holds.
    const std::size_t batchSize = history.back().size();
    // The newest batch (the journal's newest) may have gone with a package.
    std::optional<std::pair<QString, QString>> removedPackage; // name, reinstall command
    {
        const QString &id = history.peek()->id;
        const app::UninstallNotes notes(vm.locations().stateFolder);
        if (const auto name = notes.packageOf(id))
            removedPackage =
                std::pair{*name, notes.reinstallOf(id).value_or(app::UninstallNotes::reinstallCommand(*name))};
    }

    if (in.dryRun) {
        QByteArray out;
        std::size_t count = 0;
        const platform::TrashPairCheck check(vm.locations().trashFolder);
        for (const auto &pair : history.back()) {
            if (const auto why = whyNotBack(check, pair)) {
                fail(0, skippedLine(terminalPath(pair.original, stderr), *why));
                continue;
            }
            ++count;
            out += terminalPath(pair.original, stdout) + "\n";
        }
        writeOut(out);
        //: %1 is a count of items, such as "3 items".
        writeOut(
            Commands::tr("Dry run: %1 would come back from the Trash; nothing moved.").arg(itemsText(count)).toUtf8() +
            "\n");
        if (removedPackage)
            fail(0, reinstallLine(*removedPackage));
        return count > 0 ? exitSuccess : exitFailure;
    }
    //: %1 is a count of items, such as "3 items".
    const auto consent = askConsent(Commands::tr("Put back %1 from the Trash?").arg(itemsText(batchSize)), in.yes);
    if (consent == Consent::noTerminal)
        return fail(exitUsage, Commands::tr("standard input is not a terminal; pass --yes to put files back"));
    if (consent == Consent::declined)
        return fail(exitFailure, Commands::tr("nothing put back"));

    const int signal = runInterruptible(vm, &app::MainViewModel::undoFinished, [&] { vm.undoLastTrash(); });
    const auto &report = vm.trash().lastUndoReport();
    for (const auto &pair : report.skipped)
        fail(0, skippedLine(terminalPath(pair.original, stderr), recordGoneText().toUtf8()));
    if (signal) {
        fail(0, interruptedLine(report, true));
        return InterruptWatcher::exitStatus(signal);
    }
    if (const auto *error = vm.state().as<app::State::Error>())
        return fail(exitFailure, error->message);
    //: %1 is a count of items, such as "3 items".
    writeOut(Commands::tr("Put back %1 from the Trash.").arg(itemsText(report.restored)).toUtf8() + "\n");
    if (removedPackage)
        fail(0, reinstallLine(*removedPackage));
    if (vm.trash().journalNotice())
        return fail(exitFailure,
                    Commands::tr("the undo journal could not be updated: 'brushwick-cli undo' may offer these "
                                 "items again although they are back"));
    return exitSuccess;
}

// --- Commands.

int appsCommand(const Invocation &in) {
    auto session = openSession(in);
    if (session.stopStatus)
        return session.stopStatus;
    auto &vm = session.vm;
    vm->refreshInstalledApps();
    if (in.search)
        vm->setSearchQuery(QString::fromLocal8Bit(*in.search));
    if (!writeOut(formatApps(vm->filteredApps(), in.format)))
        return outputFailed();
    return exitSuccess;
}

bool scanning(const app::MainViewModel &vm) {
    return vm.state().is<app::State::Scanning>();
}

int scanCommand(const Invocation &in) {
    auto session = openSession(in);
    if (session.stopStatus)
        return session.stopStatus;
    auto &vm = session.vm;
    vm->refreshInstalledApps();
    const auto choice = resolveApp(in.operands.front(), vm->installedApps(), vm->locations().layout());
    if (!choice.error.empty())
        return fail(exitUsage, choice.error);

    ProgressBar bar(*vm);
    if (choice.bundle)
        vm->openAppBundle(*choice.bundle);
    else
        vm->pickApp(*choice.app);
    awaitSignal(vm.get(), &app::MainViewModel::stateChanged, [&] { return !scanning(*vm); });
    if (in.deep && vm->state().is<app::State::Scanned>()) {
        vm->startDeepScan();
        awaitSignal(vm.get(), &app::MainViewModel::stateChanged, [&] { return !scanning(*vm); });
    }
    bar.finish();
    printNotes(*vm);

    const auto *scanned = vm->state().as<app::State::Scanned>();
    if (!scanned) {
        const auto *error = vm->state().as<app::State::Error>();
        return fail(exitFailure, error ? error->message : Commands::tr("the scan found nothing"));
    }
    if (in.format == Format::table && !writeOut(appHeading(scanned->app)))
        return outputFailed();
    if (!writeResultsOut(scanned->files, in.format, vm->resultsModel().categoryNames()))
        return outputFailed();
    if (!in.trash)
        return exitSuccess;
    // Held here: the trash flow replaces the state that holds them.
    const app::SharedResults files = scanned->files;
    // What the window offers unticked (vendor siblings, name variants) waits
    // for the user's own choice: `trash PATH` moves any of them on request.
    engine::GroupedResults offered;
    std::size_t left = 0;
    for (const auto &[category, items] : *files) {
        for (const auto &item : items) {
            if (engine::startsUnticked(item.match))
                ++left;
            else
                offered[category].push_back(item);
        }
    }
    if (left > 0) {
        //: %1 is a count of items ("3 items"), %2 the application's name.
        fail(0, noteLine(Commands::tr("%1 not ticked by default (vendor siblings, name variants) left in place; "
                                      "`brushwick-cli trash PATH` moves any that belong to %2")
                             .arg(itemsText(left), scanned->app.name)));
    }
    if (left == 0) {
        return trashFiles(*vm, files, in, [&] { vm->trashFiles(files); });
    }
    return trashFiles(*vm, offered, in, [&] { vm->trashFiles(std::move(offered)); });
}

int leftoversCommand(const Invocation &in) {
    auto session = openSession(in);
    if (session.stopStatus)
        return session.stopStatus;
    auto &vm = session.vm;
    {
        ProgressBar bar(*vm);
        vm->startLeftoverScan();
        awaitSignal(vm.get(), &app::MainViewModel::stateChanged,
                    [&] { return !vm->state().is<app::State::LeftoverScanning>(); });
    }
    printNotes(*vm);
    const auto *scanned = vm->state().as<app::State::LeftoverScanned>();
    if (!scanned) {
        // A script still gets a well-formed, empty document.
        if (in.format != Format::table && !writeResultsOut({}, in.format, vm->resultsModel().categoryNames()))
            return outputFailed();
        return fail(exitFailure, Commands::tr("No leftover files found"));
    }
    if (!writeResultsOut(scanned->files, in.format, vm->resultsModel().categoryNames()))
        return outputFailed();
    return exitSuccess;
}

// --- Uninstall: a package's app with its files, through app::Uninstaller.

// The package system's own words below our sentence, each line indented; a
// control character in them reaches a terminal as an escape.
int failWithDetail(int status, const QString &detail) {
    std::fflush(stdout);
    for (const QString &line : detail.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        std::fprintf(stderr, "  %s\n", terminalText(line.toUtf8(), stderr).constData());
    return status;
}

template <class Signal> void awaitUninstaller(app::Uninstaller &uninstaller, Signal signal) {
    bool fired = false;
    const auto connection = QObject::connect(&uninstaller, signal, [&] { fired = true; });
    awaitSignal(&uninstaller, signal, [&] { return fired; });
    QObject::disconnect(connection);
}

// The first line of an uninstall: what goes.
QString planHeading(const app::UninstallPlan &plan) {
    if (plan.origin != engine::AppOrigin::flatpak)
        //: %1 lists the packages' names.
        return Commands::tr("Packages to remove: %1").arg(listText(plan.packages));
    const QString flatpak = plan.flatpakRef.isEmpty() ? plan.packageName : plan.flatpakRef;
    if (plan.flatpakInstallation.user)
        //: %1 is the Flatpak's ref or id, installed for this user only.
        return Commands::tr("Flatpak to remove: %1 (user installation)").arg(flatpak);
    //: %1 is the Flatpak's ref or id, installed for every user of the system.
    return Commands::tr("Flatpak to remove: %1 (system installation)").arg(flatpak);
}

// `count` files of `size` go with the app.
QString uninstallDryRunLine(const app::UninstallPlan &plan, std::size_t count, const QString &size) {
    if (count == 0)
        //: %1 names what is removed, such as "the package geany".
        return Commands::tr("Dry run: %1 would be removed and no files moved to the Trash; nothing changed.")
            .arg(plan.removalText());
    //: %1 names what is removed ("the package geany"), %2 counts the files ("3 items"), %3 is their size.
    return Commands::tr("Dry run: %1 would be removed and %2 (%3) moved to the Trash; nothing changed.")
        .arg(plan.removalText(), itemsText(count), size);
}

QString uninstallQuestion(const app::UninstallPlan &plan, std::size_t count, const QString &size) {
    if (count == 0)
        //: %1 names what is removed, such as "the package geany".
        return Commands::tr("Remove %1 and move no files to the Trash? The files can be put back; the removal of the "
                            "app itself cannot be undone.")
            .arg(plan.removalText());
    //: %1 names what is removed ("the package geany"), %2 counts the files ("3 items"), %3 is their size.
    return Commands::tr("Remove %1 and move %2 (%3) to the Trash? The files can be put back; the removal of the app "
                        "itself cannot be undone.")
        .arg(plan.removalText(), itemsText(count), size);
}

QString stillRemovingLine(const QString &packageName) {
    //: %1 is the package's name.
    return Commands::tr("the package manager is removing %1 and cannot be stopped half way; please wait")
        .arg(packageName);
}

int uninstallCommand(const Invocation &in) {
    auto session = openSession(in);
    if (session.stopStatus)
        return session.stopStatus;
    auto &vm = *session.vm;
    if (vm.locations().layout() != engine::Layout::linuxDesktop)
        return fail(exitFailure, Commands::tr("uninstall works in the Linux layout; here an application is removed "
                                              "by moving its bundle to the Trash (brushwick-cli scan APP --trash)"));
    vm.refreshInstalledApps();
    const auto choice = resolveApp(in.operands.front(), vm.installedApps(), vm.locations().layout());
    if (!choice.error.empty())
        return fail(exitUsage, choice.error);
    if (!choice.app)
        return fail(exitUsage, Commands::tr("uninstall needs an installed application, not a path"));
    const engine::AppInfo app = *choice.app;
    if (!app::Uninstaller::canUninstall(app)) {
        const auto note = engine::removalNote(app);
        if (note)
            //: %1 says how the application is removed instead.
            return fail(exitFailure, Commands::tr("Brushwick cannot remove this application itself. %1").arg(*note));
        //: %1 is the application's name.
        return fail(exitFailure, Commands::tr("\u201c%1\u201d is not installed by a package: its own files are "
                                              "removed with `brushwick-cli scan APP --trash`")
                                     .arg(app.name));
    }

    // Its files in the home, as the window offers them ticked.
    engine::GroupedResults files;
    if (!in.keepFiles) {
        ProgressBar bar(vm);
        vm.pickApp(app);
        awaitSignal(&vm, &app::MainViewModel::stateChanged, [&] { return !scanning(vm); });
        bar.finish();
        if (const auto *scanned = vm.state().as<app::State::Scanned>()) {
            for (const auto &[category, items] : *scanned->files) {
                for (const auto &item : items) {
                    if (!engine::startsUnticked(item.match))
                        files[category].push_back(item);
                }
            }
        }
    }

    auto &uninstaller = *session.uninstaller;
    uninstaller.plan(app);
    awaitUninstaller(uninstaller, &app::Uninstaller::planned);
    const app::UninstallPlan plan = *uninstaller.lastPlan();
    if (plan.error)
        return failWithDetail(fail(exitFailure, *plan.error), plan.errorDetail);

    QByteArray out = planHeading(plan).toUtf8() + "\n";
    for (const auto &[category, items] : files) {
        for (const auto &item : items)
            out += terminalPath(item.path, stdout) + "\n";
    }
    if (!writeOut(out))
        return outputFailed();
    if (plan.refusal)
        return fail(exitFailure, *plan.refusal);
    const std::size_t count = engine::itemCount(files);
    const QString size = engine::formatSize(engine::totalSize(files), vm.locations().layout());
    if (in.dryRun) {
        writeOut(uninstallDryRunLine(plan, count, size).toUtf8() + "\n");
        return exitSuccess;
    }
    const auto consent = askConsent(uninstallQuestion(plan, count, size), in.yes);
    if (consent == Consent::noTerminal)
        return fail(exitUsage, Commands::tr("standard input is not a terminal; pass --yes to uninstall"));
    if (consent == Consent::declined)
        return fail(exitFailure, Commands::tr("nothing removed"));

    // Ctrl-C while the files move puts them back; once the package manager
    // runs, its transaction is not cut short.
    InterruptWatcher watcher;
    QObject::connect(&watcher, &InterruptWatcher::interrupted, [&](int, bool) {
        if (uninstaller.isRemoving())
            fail(0, stillRemovingLine(plan.packageName));
        else
            uninstaller.interrupt();
    });
    QString shownNote;
    QObject::connect(&uninstaller, &app::Uninstaller::progressChanged, [&] {
        const auto &progress = uninstaller.progress();
        if (!progress)
            return;
        fail(0, progress->line());
        // The line on who holds the lock, once while the wait lasts.
        if (!progress->note.isEmpty() && progress->note != shownNote)
            fail(0, progress->note);
        shownNote = progress->note;
    });
    uninstaller.uninstall(plan, std::move(files), in.keepFiles);
    awaitUninstaller(uninstaller, &app::Uninstaller::finished);
    const app::UninstallReport report = *uninstaller.lastReport();
    if (report.removed) {
        writeOut(report.message.toUtf8() + "\n");
        return exitSuccess;
    }
    if (report.interrupted && watcher.firstSignal()) {
        fail(0, report.message);
        return InterruptWatcher::exitStatus(watcher.firstSignal());
    }
    return failWithDetail(fail(exitFailure, report.message), report.detail);
}

int trashCommand(const Invocation &in) {
    auto session = openSession(in);
    if (session.stopStatus)
        return session.stopStatus;
    auto &vm = session.vm;
    auto items = itemsForPaths(in.operands, vm->locations());
    if (!items.error.empty())
        return fail(exitUsage, items.error);
    // The paths given are the whole batch: handed over, not copied.
    return trashFiles(*vm, items.files, in, [&] { vm->trashFiles(std::move(items.files)); });
}

// Patterns are trimmed as the window's editors trim them.
int exclusionsCommand(const Invocation &in) {
    auto &storage = engine::ExclusionStorage::shared();
    const std::string action = in.operands.empty() ? "list" : in.operands.front();
    if (action == "list") {
        const auto set = storage.exclusions().result();
        QStringList patterns(set.cbegin(), set.cend());
        patterns.sort(Qt::CaseInsensitive);
        QByteArray out;
        for (const auto &pattern : patterns)
            out += pattern.toUtf8() + "\n";
        writeOut(out);
        return exitSuccess;
    }
    const QString pattern = engine::ExclusionStorage::trimmedPattern(QString::fromLocal8Bit(in.operands[1]));
    if (pattern.isEmpty())
        return exitSuccess;
    if (action == "add") {
        storage.addExclusion(pattern).waitForFinished();
        return exitSuccess;
    }
    if (!storage.exclusions().result().contains(pattern))
        //: %1 is the pattern typed.
        return fail(exitFailure, Commands::tr("no exclusion pattern \"%1\"").arg(pattern));
    storage.removeExclusion(pattern).waitForFinished();
    return exitSuccess;
}

QByteArray watcherOffText() {
    return Commands::tr("The removal watcher is off.").toUtf8() + "\n";
}

// The removal watcher's switch: its autostart entry, and this session's watcher.
int watchCommand(const Invocation &in) {
    const auto setting = app::RemovalWatchSetting::forRunningProgram();
    QString error;
    if (in.enable) {
        if (!setting.enable(&error))
            return fail(exitFailure, error);
        writeOut(Commands::tr("The removal watcher is on: Brushwick tells you when a removed app leaves files behind.")
                     .toUtf8() +
                 "\n");
        return exitSuccess;
    }
    if (in.disable) {
        if (!setting.disable(&error))
            return fail(exitFailure, error);
        writeOut(watcherOffText());
        return exitSuccess;
    }
    writeOut(setting.isEnabled() ? Commands::tr("The removal watcher is on.").toUtf8() + "\n" : watcherOffText());
    return exitSuccess;
}

int statsCommand(const Invocation &in) {
    const auto &stats = app::AppStats::shared();
    const auto layout =
        (in.layout ? engine::Locations::fromEnvironment(*in.layout) : engine::Locations::fromEnvironment()).layout();
    //: The usage totals, one per line: the number of scans, of items moved to the
    //: Trash, the space recovered as shown ("1.2 MB") and the exact count of bytes.
    writeOut(Commands::tr("Scans: %1\nItems moved to the Trash: %2\nSpace recovered: %3 (%4 bytes)\n")
                 .arg(stats.totalScans())
                 .arg(stats.totalItemsTrashed())
                 .arg(stats.formattedBytesRecovered(layout))
                 .arg(stats.totalBytesRecovered())
                 .toUtf8());
    return exitSuccess;
}

} // namespace

int runInvocation(const Invocation &in) {
    if (in.help) {
        const auto home = platform::XdgEnvironment::fromProcess().home;
        const auto layout = engine::resolveLayout(in.layout.value_or(engine::storedLayoutChoice()), home);
        // On a terminal narrower than a line, or a translation wider, the words wrap rather than the terminal.
        writeOut(helpText(in.command, layout, terminalColumns(stdout)).toUtf8());
        return exitSuccess;
    }
    if (in.version) {
        writeOut("brushwick-cli " BRUSHWICK_VERSION "\n");
        return exitSuccess;
    }
    if (in.command == Command::exclusions || in.command == Command::stats) {
        // These need no view model, but a batch cut short is still put back first.
        if (const int stop = openSession(in).stopStatus)
            return stop;
    }
    switch (in.command) {
    case Command::apps:
        return appsCommand(in);
    case Command::scan:
        return scanCommand(in);
    case Command::leftovers:
        return leftoversCommand(in);
    case Command::trash:
        return trashCommand(in);
    case Command::undo:
        return undoCommand(in);
    case Command::exclusions:
        return exclusionsCommand(in);
    case Command::stats:
        return statsCommand(in);
    case Command::uninstall:
        return uninstallCommand(in);
    case Command::watch:
        return watchCommand(in);
    case Command::none:
        break;
    }
    return fail(exitUsage, Commands::tr("missing command"));
}

} // namespace cli
