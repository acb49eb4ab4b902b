// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HelpText.h"

#include "cli/TerminalText.h"

#include <QCoreApplication>
#include <QStringList>

namespace cli {

namespace {

struct HelpText {
    Q_DECLARE_TR_FUNCTIONS(cli::HelpText)
};

// One command's help: its synopsis, command syntax that reads the same in
// every language, and the text below it, translated whole so that each
// language words and wraps it in its own way.
struct Help {
    const char *synopsis = nullptr; // lines without "Usage: "
    const char *body = nullptr;     // marked for translation
};

// The Linux layout's words where the macOS texts speak of bundles.
Help linuxHelp(Command command) {
    switch (command) {
    case Command::apps:
        //: brushwick-cli apps --help, in the Linux layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli apps [--search TEXT] [--csv | --json]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Lists the installed applications as the window's sidebar does: those with a
desktop entry in ~/.local/share/applications or a system applications
folder (packages, Flatpak, snap), and AppImages in ~/Applications,
~/AppImages and ~/.local/bin. Each shows its name, application id (the
desktop entry's id, the Flatpak id or the snap name), version and the path
of its desktop entry, sorted by name without regard to case.

  --search TEXT   only applications whose name contains TEXT, or with a
                  desktop id, program, package, Flatpak id, snap or
                  AppImage file named TEXT (any case)
  --csv           print CSV: the header
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  then one line per application, every field in double
                  quotes; launchers (the other desktop entries) are joined
                  by ";", a ";" or "\" inside one escaped with "\"
  --json          print JSON: a list of objects with those keys in that
                  order; origin is package, flatpak, snap, appimage,
                  user-entry or system-entry; source is the package, the
                  Flatpak ref (app/ID/ARCH/BRANCH), the snap or the AppImage
                  file; launcher is the desktop entry that names the app
                  (ID.desktop); program is what it runs; icon its icon name.
                  version, source, launcher, program and icon are null when
                  there is none, launchers a list. A path or name that is not
                  valid UTF-8 also has its bytes in base64 under its key plus
                  BytesBase64 (pathBytesBase64, launchersBytesBase64, ...)

Exit status: 0, also when nothing matches; 2 for a usage error.
)")};
    case Command::uninstall:
        //: brushwick-cli uninstall --help, in the Linux layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli uninstall APP [--yes] [--dry-run] [--keep-files]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Removes an application a package installed (through PackageKit), a snap
(through snapd) or a Flatpak app of the user's or the system installation
(through Flatpak, which keeps its runtime; its data folder goes only as one
of the files), together with its files in your home, as one step. First
PackageKit simulates the removal: Brushwick refuses when other packages
depend on it or when it is essential to the system. Then the files go to
the Trash as one batch, and the package is removed; when the removal fails
or authorisation is refused, the files are put back. Authorisation is the
system's (polkit): Brushwick never asks for a password itself.

  --dry-run     print the packages and the files that would go; change nothing
  --yes         do not ask for confirmation
  --keep-files  remove only the package; leave its files in your home

`brushwick-cli undo` puts the files back; the package must be installed
again with the system's package manager (for example: sudo apt install NAME, or
flatpak install --user REMOTE ID for a Flatpak app).

Exit status: 0 when removed (or for a dry run that would remove it), 1 when
refused or failed, 2 for a usage error, 130 (143, 129) when Ctrl-C stopped
the move to the Trash before the package manager started.
)")};
    case Command::scan:
        //: brushwick-cli scan --help, in the Linux layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli scan APP [--deep] [--csv | --json]\nbrushwick-cli scan APP [--deep] --trash [--yes] "
                "[--dry-run]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Finds the files APP leaves in your home (~/.config, ~/.local/share, ~/.cache,
~/.local/state, ~/.var/app, ~/snap and its own dot-folders) and lists them
by category with their sizes and the total.

APP is, in this order of precedence:
  - a path ending in ".desktop" or ".AppImage" that exists, or any path
    containing "/": a desktop entry or an AppImage file;
  - the exact application id of an installed application (see
    `brushwick-cli apps`);
  - the name of an installed application (any case);
  - a desktop id (with or without ".desktop"), the file name of a program
    its entries run, its package, Flatpak id, snap or AppImage file name
    (any case).
When several installed applications match at the first of these that
matches, the command lists them with their application ids and stops; give
one of the ids, or where two share an id, the path of a desktop entry.

  --deep      also run the deep scan and merge its findings
  --csv       print the results as the window's CSV export
  --json      print the results as JSON: a list of objects with name, path,
              category (the stable key, such as Preferences), categoryName
              (the word shown, such as Settings), size (bytes), modified
              (ISO-8601 UTC, or null) and match (the test that found it, such
              as identity-key); a path that is not valid UTF-8 also has
              pathBytesBase64
  --trash     move every listed item to the Trash, all or nothing, after a
              confirmation on the terminal
  --yes       do not ask (needed when standard input is not a terminal)
  --dry-run   print what would move and move nothing

An application installed by a package, Flatpak or snap is never listed
itself: remove it with your package or software manager (the results say
how). An AppImage or a program installed in your home is listed with its
files.

Exit status: 0 when the scan listed items (and the Trash move, if asked,
succeeded); 1 when the file given is no application, nothing is found, the
move fails or is declined; 2 for a usage error or an unknown application.
)")};
    case Command::leftovers:
        //: brushwick-cli leftovers --help, in the Linux layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli leftovers [--csv | --json] [--leftover-rules all]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Finds files of applications that are no longer installed and lists them by
category with their sizes and the total. Only files with evidence are
listed: the data of a Flatpak or snap that is gone, names of packages that
dpkg or apt removed, apps Brushwick listed before, old application ids that
nothing owns, and your launchers whose program is gone.

  --csv       print the results as the window's CSV export
  --json      print the results as JSON (see `brushwick-cli scan --help`)
  --leftover-rules all
              use every rule even inside a toolbox or distrobox container,
              whose home is the host's (the host's apps are hidden from it)

Exit status: 0 when something was found; 1 when nothing was found (with
--csv or --json the empty document is still printed); 2 for a usage error.
)")};
    case Command::none:
        //: brushwick-cli --help, in the Linux layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli COMMAND [OPTIONS]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Finds the files applications leave in your home (~/.config, ~/.local/share,
~/.cache, ~/.var/app, ~/snap) and moves chosen ones to the Trash, like the
Brushwick window, from the command line.

Commands:
  apps [--search TEXT] [--csv|--json]
                                   list the installed applications
  scan APP [--deep] [--csv|--json] list the files of an application
  scan APP --trash [--yes] [--dry-run]
                                   ... and move them to the Trash
  leftovers [--csv|--json]         list files of removed applications
  trash [--yes] [--dry-run] PATH...  move files to the Trash
  undo [--list] [--yes] [--dry-run]  put the newest batch back
  uninstall APP [--yes] [--dry-run] [--keep-files]
                                   remove a package's app, a snap or a Flatpak,
                                   and its files
  exclusions [list|add P|remove P] show or change the exclusion patterns
  stats                            show the usage totals
  watch [--enable|--disable]       tell me when a removed app leaves files
                                   behind (a watcher started at login)

Options:
  -h, --help     help for the program or a command (brushwick-cli scan --help)
  --version      the program's version
  --layout L     the home's layout, for every command: linux (desktop
                 entries and the XDG folders), macos (~/Library and .app
                 bundles) or automatic (the default: macos when ~/Library
                 holds a library folder); overrides the window's setting
  --leftover-rules all
                 every leftover rule, even in a container sharing the host's
                 home; overrides the window's setting

Results go to standard output; progress (on a terminal) and messages to
standard error. Exit status: 0 success, 1 nothing found or a failed move,
2 usage error, 130 (143, 129) when Ctrl-C (SIGTERM, SIGHUP) stopped a move.
)")};
    default:
        return {};
    }
}

Help macosHelp(Command command) {
    switch (command) {
    case Command::apps:
        //: brushwick-cli apps --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli apps [--search TEXT] [--csv | --json]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Lists the installed applications (/Applications and ~/Applications) as the
window's sidebar does: name, bundle identifier, version and path, sorted by
name without regard to case.

  --search TEXT   only applications whose name contains TEXT (any case)
  --csv           print CSV: the header
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  then one line per application, every field in double quotes
  --json          print JSON: a list of objects with those keys in that
                  order; id is the bundle identifier, origin is "bundle",
                  version is null when the bundle names none; source,
                  launcher, program and icon (desktop-entry facts) are null
                  and launchers is empty. A path that is not valid UTF-8 also
                  has pathBytesBase64 with its exact bytes

Exit status: 0, also when nothing matches; 2 for a usage error.
)")};
    case Command::scan:
        //: brushwick-cli scan --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli scan APP [--deep] [--csv | --json]\nbrushwick-cli scan APP [--deep] --trash [--yes] "
                "[--dry-run]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Finds the files APP leaves in the library folders and lists them by category
with their sizes and the total.

APP is, in this order of precedence:
  - a path ending in ".app" that exists, or any path containing "/";
  - the exact bundle identifier of an installed application;
  - the name of an installed application (any case).
When several installed applications match, the command lists them with their
bundle identifiers and stops; give one of those, or where two share one, the
bundle's path.

  --deep      also run the deep scan and merge its findings
  --csv       print the results as the window's CSV export
  --json      print the results as JSON: a list of objects with name, path,
              category, categoryName (the word shown), size (bytes), modified
              (ISO-8601 UTC, or null) and match (the test that found it, such
              as identifier-dot-prefix); a path that is not valid UTF-8 also
              has pathBytesBase64
  --trash     move every listed item to the Trash, all or nothing, after a
              confirmation on the terminal; items the window lists unticked
              (match vendor-sibling or name-variant, guesses from a shared
              prefix or a similar name) stay, and a note counts them
  --yes       do not ask (needed when standard input is not a terminal)
  --dry-run   print what would move and move nothing

The results always include the application bundle itself, so a scan that
lists anything succeeds.

Exit status: 0 when the scan listed items (and the Trash move, if asked,
succeeded); 1 when the bundle cannot be read, nothing is found, the move
fails or is declined; 2 for a usage error or an unknown application.
)")};
    case Command::leftovers:
        //: brushwick-cli leftovers --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli leftovers [--csv | --json]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Finds files of applications that are no longer installed and lists them by
category with their sizes and the total.

  --csv       print the results as the window's CSV export
  --json      print the results as JSON (see `brushwick-cli scan --help`)

Exit status: 0 when something was found; 1 when nothing was found (with
--csv or --json the empty document is still printed); 2 for a usage error.
)")};
    case Command::trash:
        //: brushwick-cli trash --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli trash [--yes] [--dry-run] [--] PATH...",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Moves the given files and folders to the Trash, all or nothing: when any of
them cannot be moved (for example because it does not exist), the ones that
did move are put back and the command fails. A symbolic link is moved
itself, never its target. Administrator rights are never asked for: an item
that needs them fails.

  --yes       do not ask for confirmation (needed when standard input is
              not a terminal)
  --dry-run   print what would move and move nothing

The batch is recorded in the journal that `brushwick-cli undo` puts back.
Ctrl-C, SIGTERM or SIGHUP during the move stop it and put back what had
moved.

Exit status: 0 when everything moved; 1 when the batch failed, a path is
missing (also with --dry-run), the confirmation was declined, or the items
moved but the undo journal could not be written (a line says so); 2 for a
usage error, including a missing --yes without a terminal; 130 (143, 129)
when SIGINT (SIGTERM, SIGHUP) stopped the move.
)")};
    case Command::undo:
        //: brushwick-cli undo --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli undo [--yes] [--dry-run]\nbrushwick-cli undo --list",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Puts the newest batch moved to the Trash back where it was. Every batch of
the window and of the command line is kept in a journal of the last ten
($XDG_STATE_HOME/brushwick, or ~/.local/state/brushwick). An item comes back
only when its Trash record still names its old place; one whose record is
gone (restored or emptied by another tool) is skipped with a notice. Nothing
standing at an old place is replaced: it is moved to the Trash first. The
batch leaves the journal once it is back.

  --list      print the journal's batches, newest first: time, front end,
              item count and the first few paths
  --yes       do not ask for confirmation (needed when standard input is
              not a terminal)
  --dry-run   print what would come back and move nothing

Ctrl-C (or SIGTERM, SIGHUP) during a trash or undo stops it and puts back
what it had moved, so the batch stays all or nothing; the command then exits
with 130 (143, 129). A batch cut short by a crash or SIGKILL is put back by
the next run of any command, which says so on standard error.

Exit status: 0 when the batch came back (with --dry-run: when something
would), and for --list; 1 when the journal is empty, nothing could be put
back, the confirmation was declined, or the batch came back but the journal
could not be updated (a line says so); 2 for a usage error, including a
missing --yes without a terminal; 130 (143, 129) when SIGINT (SIGTERM,
SIGHUP) stopped it.
)")};
    case Command::exclusions:
        //: brushwick-cli exclusions --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli exclusions [list]\nbrushwick-cli exclusions add PATTERN\nbrushwick-cli exclusions "
                "remove PATTERN",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Shows or changes the exclusion patterns the scans skip; the window sees the
same list. Blanks and tabs around PATTERN are dropped; an empty pattern is
ignored. Use -- before a pattern that starts with "-".

Exit status: 0 on success; 1 when the pattern to remove is not in the list;
2 for a usage error.
)")};
    case Command::uninstall:
        //: brushwick-cli uninstall --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli uninstall APP [--yes] [--dry-run] [--keep-files]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Removes an application a package installed, with its files: this works in
the Linux layout (--layout linux). In this layout an application is removed
by moving its bundle to the Trash: brushwick-cli scan APP --trash.

Exit status: 1 in this layout; 2 for a usage error.
)")};
    case Command::stats:
        //: brushwick-cli stats --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli stats",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Prints the usage totals the window shows: scans run, items moved to the
Trash and the space recovered.

Exit status: 0; 2 for a usage error.
)")};
    case Command::watch:
        //: brushwick-cli watch --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli watch [--enable|--disable]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Turns the removal watcher on or off, or says whether it is on. The watcher,
brushwick-watch, starts at every login (an entry in ~/.config/autostart) and
notices when an app is removed: a package (apt, dpkg, the software centre), a
Flatpak, a snap, a launcher or an AppImage. When the app left files behind
in your home, a desktop notification says so ("Geany left 3.1 MB behind");
"Review" opens the window on exactly those files. Nothing is moved without
you. --enable starts it at once; --disable stops it.

Exit status: 0 on success; 1 when the autostart entry could not be written
or removed; 2 for a usage error.
)")};
    case Command::none:
        //: brushwick-cli --help, in the macOS layout, below its usage line.
        //: Option names, commands, paths and the keys and values of --csv and --json stay as
        //: they are; keep each line within 79 columns and the descriptions of options in one column.
        return {"brushwick-cli COMMAND [OPTIONS]",
                QT_TRANSLATE_NOOP("cli::HelpText",
                                  R"(Finds the files applications leave in the library folders and moves chosen
ones to the Trash, like the Brushwick window, from the command line.

Commands:
  apps [--search TEXT] [--csv|--json]
                                   list the installed applications
  scan APP [--deep] [--csv|--json] list the files of an application
  scan APP --trash [--yes] [--dry-run]
                                   ... and move them to the Trash
  leftovers [--csv|--json]         list files of removed applications
  trash [--yes] [--dry-run] PATH...  move files to the Trash
  undo [--list] [--yes] [--dry-run]  put the newest batch back
  exclusions [list|add P|remove P] show or change the exclusion patterns
  stats                            show the usage totals

Options:
  -h, --help     help for the program or a command (brushwick-cli scan --help)
  --version      the program's version
  --layout L     the home's layout, for every command: macos (~/Library and
                 .app bundles), linux (desktop entries and the XDG folders)
                 or automatic (the default: macos when ~/Library holds a
                 library folder); overrides the window's setting

Results go to standard output; progress (on a terminal) and messages to
standard error. Exit status: 0 success, 1 nothing found or a failed move,
2 usage error, 130 (143, 129) when Ctrl-C (SIGTERM, SIGHUP) stopped a move.
)")};
    }
    return {};
}

// "Usage: " and the synopsis; its further lines start where the first
// one's syntax does, however long the translated word is.
QString usageLines(const char *synopsis, std::optional<qsizetype> columns) {
    //: Opens every help text: %1 is the command's syntax (not translated). Its
    //: further lines are aligned under %1, however long this word is.
    QString format = HelpText::tr("Usage: %1");
    if (!format.contains(QLatin1String("%1")))
        format = QStringLiteral("Usage: %1");
    const QString prefix = format.left(format.indexOf(QLatin1String("%1")));
    const QString indent(terminalWidth(prefix), QLatin1Char(' '));
    QString out;
    for (const QString &line : QString::fromUtf8(synopsis).split(QLatin1Char('\n'))) {
        // Laid out behind blanks as wide as the word, which then takes their place.
        QString lines = indent + line;
        if (columns)
            lines = wrappedText(lines, *columns);
        out += (out.isEmpty() ? format.arg(lines.mid(indent.size())) : lines) + QLatin1Char('\n');
    }
    return out;
}

QString helpTextOf(const Help &help, std::optional<qsizetype> columns) {
    const QString body = QCoreApplication::translate("cli::HelpText", help.body);
    return usageLines(help.synopsis, columns) + QLatin1Char('\n') + (columns ? wrappedText(body, *columns) : body);
}

} // namespace

QString helpText(Command command, engine::Layout layout, std::optional<qsizetype> columns) {
    if (layout == engine::Layout::linuxDesktop) {
        if (const Help help = linuxHelp(command); help.body)
            return helpTextOf(help, columns);
    }
    return helpTextOf(macosHelp(command), columns);
}

QString helpText(Command command) {
    return helpTextOf(macosHelp(command), std::nullopt);
}

} // namespace cli
