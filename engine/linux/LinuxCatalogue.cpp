// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/LinuxCatalogue.h"

#include "engine/AppIcon.h"
#include "engine/linux/ExecLine.h"
#include "engine/linux/IconLookup.h"
#include "engine/linux/LauncherGroups.h"
#include "engine/linux/LinuxAppFacts.h"
#include "engine/linux/PackageDatabase.h"
#include "platform/FileSystem.h"

#include <QCollator>
#include <QtConcurrent/QtConcurrentMap>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <type_traits>
#include <unordered_set>

namespace engine {

namespace {
namespace fs = std::filesystem;
const std::string &kGroup = kDesktopEntryGroup;

bool isExecutable(const fs::path &path) {
    return ::access(path.c_str(), X_OK) == 0 && !platform::isDirectory(path);
}

// TryExec: an absolute path, or a name looked up in $PATH.
bool tryExecFound(const QString &tryExec, const platform::XdgEnvironment &xdg) {
    const std::string value = tryExec.toStdString();
    if (value.empty())
        return true;
    if (value.front() == '/')
        return isExecutable(value);
    if (value.find('/') != std::string::npos)
        return false;
    return std::any_of(xdg.searchPath.begin(), xdg.searchPath.end(),
                       [&](const fs::path &dir) { return isExecutable(dir / value); });
}

bool shownOnThisDesktop(const platform::KeyFile &file, const std::vector<std::string> &desktops) {
    auto mentions = [&](const QStringList &list) {
        return std::any_of(desktops.begin(), desktops.end(),
                           [&](const std::string &desktop) { return list.contains(QString::fromStdString(desktop)); });
    };
    if (file.hasKey(kGroup, "OnlyShowIn") && !mentions(file.stringList(kGroup, "OnlyShowIn")))
        return false;
    return !mentions(file.stringList(kGroup, "NotShowIn"));
}

// Theme icons that name a kind of program rather than one program.
bool isGenericIconName(const QString &icon) {
    static const char *const prefixes[] = {"application-", "applications-", "utilities-",  "system-", "preferences-",
                                           "text-",        "image-",        "video-",      "audio-",  "x-",
                                           "accessories-", "input-",        "help-",       "emblem-", "folder",
                                           "document",     "internet-",     "multimedia-", "package", "office-",
                                           "graphics-",    "web-browser"};
    for (const char *prefix : prefixes) {
        if (icon.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    }
    return icon.compare(QStringLiteral("terminal"), Qt::CaseInsensitive) == 0;
}

// A launcher that opens a program's settings rather than the program.
bool isSettingsLauncher(const platform::KeyFile &file, const std::string &stem) {
    if (file.stringList(kGroup, "Categories").contains(QStringLiteral("Settings")))
        return true;
    for (const std::string_view suffix : {"-settings", "-preferences", "-prefs", "-properties"}) {
        if (stem.ends_with(suffix))
            return true;
    }
    return false;
}

bool endsWithAppImage(const QString &text) {
    return text.endsWith(QStringLiteral(".AppImage"), Qt::CaseInsensitive);
}

// Icons an AppImage integration put in the user's hicolor theme under `icon`.
std::vector<fs::path> userIconFiles(const fs::path &dataHome, const QString &icon) {
    std::vector<fs::path> files;
    if (icon.isEmpty() || icon.contains(u'/'))
        return files;
    const fs::path hicolor = dataHome / "icons" / "hicolor";
    const auto sizes = platform::listDirectory(hicolor);
    if (!sizes)
        return files;
    const std::string stem = icon.toStdString();
    for (const auto &size : *sizes) {
        const auto names = platform::listDirectory(hicolor / size / "apps");
        if (!names)
            continue;
        for (const auto &name : *names) {
            if (platform::deletingPathExtension(name) == stem)
                files.push_back(hicolor / size / "apps" / name);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The program file an app runs: an absolute path, or a name on the search path.
std::optional<fs::path> programFile(const LinuxAppFacts &facts, const platform::XdgEnvironment &xdg) {
    if (!facts.appImage.empty())
        return facts.appImage;
    for (const auto &program : facts.programs) {
        if (program.starts_with('/'))
            return fs::path(program);
        if (program.find('/') != std::string::npos || isLauncherName(QString::fromStdString(program)))
            continue;
        for (const auto &dir : xdg.searchPath) {
            if (isExecutable(dir / program))
                return dir / program;
        }
    }
    return std::nullopt;
}

// When the program was last started, as far as the file system says: its
// access time, if later than its last change (an install or update reads
// nothing; a start after it does, even under relatime). Nothing otherwise: a
// Linux desktop keeps no record of launches.
std::optional<QDateTime> lastStarted(const fs::path &program) {
    struct stat info {};
    if (::stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const auto nanos = [](const struct timespec &t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    if (nanos(info.st_atim) <= nanos(info.st_ctim))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(std::int64_t(info.st_atim.tv_sec) * 1000 + info.st_atim.tv_nsec / 1000000,
                                          Qt::UTC);
}

struct Draft {
    AppInfo app;
    QString iconName;
    Launcher launcher;
};

// The program a launcher starts, as one text for every way of writing it:
// the file the search path finds, links followed; nothing for an interpreter.
std::string resolvedProgram(const QString &program, const LinuxRoots &roots) {
    const auto &xdg = roots.xdg;
    const std::string written = program.toStdString();
    if (written.empty() || isLauncherName(program.section(u'/', -1)))
        return {};
    std::optional<fs::path> file;
    if (written.front() == '/') {
        file = roots.system.onDisk(written);
    } else if (written.find('/') == std::string::npos) {
        for (const auto &dir : xdg.searchPath) {
            if (isExecutable(dir / written)) {
                file = dir / written;
                break;
            }
        }
    }
    if (!file)
        return written;
    std::error_code error;
    const auto real = fs::canonical(*file, error);
    return error ? file->native() : real.native();
}

// One draft per application: each group's launchers joined into its first.
std::vector<Draft> mergedLaunchers(std::vector<Draft> drafts) {
    std::vector<Launcher> launchers;
    launchers.reserve(drafts.size());
    for (const auto &draft : drafts)
        launchers.push_back(draft.launcher);
    std::vector<Draft> merged;
    for (const auto &group : groupLaunchers(launchers)) {
        Draft into = std::move(drafts[group.front()]);
        if (group.size() > 1) {
            auto &target = editLinuxFacts(into.app);
            // What each list already holds, so that a group of many entries
            // (anyone can write X-Flatpak into one) joins in linear time.
            std::unordered_set<std::string> seen;
            bool filled[7] = {};
            auto append = [&](int field, auto &to, const auto &from) {
                const auto key = [field](const auto &value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, fs::path>)
                        return char('0' + field) + value.native();
                    else
                        return char('0' + field) + value;
                };
                if (!filled[field]) {
                    filled[field] = true;
                    for (const auto &value : to)
                        seen.insert(key(value));
                }
                for (const auto &value : from) {
                    if (seen.insert(key(value)).second)
                        to.push_back(value);
                }
            };
            for (auto i = std::next(group.begin()); i != group.end(); ++i) {
                const auto &source = *linuxFacts(drafts[*i].app);
                append(0, target.desktopIds, source.desktopIds);
                append(1, target.entryFiles, source.entryFiles);
                append(2, target.ownUserEntries, source.ownUserEntries);
                append(3, target.renamedFrom, source.renamedFrom);
                append(4, target.programs, source.programs);
                append(5, target.execNames, source.execNames);
                append(6, target.launcherNames, source.launcherNames);
                target.listed = target.listed || source.listed;
            }
        }
        merged.push_back(std::move(into));
    }
    return merged;
}

} // namespace

std::vector<fs::path> appImageFolders(const fs::path &home) {
    return {home / "Applications", home / "AppImages", home / ".local/bin"};
}

QString appImageDisplayName(const std::string &fileName) {
    QString name = QString::fromStdString(fileName);
    name.chop(9);
    for (qsizetype i = 1; i + 1 < name.size(); ++i) {
        if ((name[i] == u'-' || name[i] == u'_' || name[i] == u' ') &&
            (name[i + 1].isDigit() || name.mid(i + 1).startsWith(QStringLiteral("x86"), Qt::CaseInsensitive) ||
             name.mid(i + 1).startsWith(QStringLiteral("aarch64"), Qt::CaseInsensitive))) {
            name.truncate(i);
            break;
        }
    }
    return name;
}

LinuxCatalogue loadLinuxCatalogue(const LinuxRoots &roots, CatalogueOptions options) {
    LinuxCatalogue catalogue;
    const auto &xdg = roots.xdg;
    const auto &system = roots.system;
    catalogue.flatpak = readFlatpakState(roots);
    catalogue.snap = readSnapState(system);
    auto entries = readDesktopEntries(xdg);
    catalogue.hiddenDesktopIds = entries.hiddenIds;
    catalogue.allDesktopIds = entries.allIds;

    const auto database = openPackageDatabase(system);
    const PackageOwners owners = database ? database->owners("/usr/share/applications/") : PackageOwners();
    std::unordered_map<std::string, std::string> packageOnDisk;
    for (const auto &[path, package] : owners.packageOfPath)
        packageOnDisk.emplace(system.onDisk(path).native(), package);

    std::vector<Draft> drafts;
    std::vector<fs::path> appImagesWithEntries;

    for (auto &record : entries.entries) {
        const auto &file = record.file;
        if (file.string(kGroup, "Type") != QStringLiteral("Application"))
            continue;
        const auto name = file.localeString(kGroup, "Name", xdg.messagesLocale);
        if (!name || name->isEmpty())
            continue;
        if (const auto tryExec = file.string(kGroup, "TryExec"); tryExec && !tryExecFound(*tryExec, xdg))
            continue;
        const bool listed =
            !file.boolean(kGroup, "NoDisplay").value_or(false) && shownOnThisDesktop(file, xdg.currentDesktops);
        const std::string stem = desktopIdStem(record.id);

        LinuxAppFacts facts;
        facts.desktopIds = {stem};
        facts.entryFiles = {record.path};
        if (record.inUserFolder && record.systemTwin.empty())
            facts.ownUserEntries = {record.path};
        facts.listed = listed;
        if (listed)
            facts.launcherNames = {name->toStdString()};

        std::optional<ExecProgram> program;
        bool extraArguments = false;
        if (const auto exec = file.string(kGroup, "Exec")) {
            if (const auto arguments = splitExecLine(*exec)) {
                program = execProgram(*arguments);
                if (program)
                    extraArguments = arguments->lastIndexOf(program->program) + 1 < arguments->size();
            }
        }
        if (program) {
            facts.programs.push_back(program->program.toStdString());
            if (program->key)
                facts.execNames.push_back(program->key->toStdString());
        }
        if (const auto tryExec = file.string(kGroup, "TryExec")) {
            const QString base = tryExec->section(u'/', -1);
            if (!base.isEmpty() && !isLauncherName(base))
                facts.execNames.push_back(base.toStdString());
        }
        if (const auto wmClass = file.string(kGroup, "StartupWMClass"); wmClass && !wmClass->isEmpty())
            facts.execNames.push_back(wmClass->toStdString());
        const QString iconName = file.string(kGroup, "Icon").value_or(QString());
        if (!iconName.isEmpty() && !iconName.contains(u'/') && !isGenericIconName(iconName))
            facts.execNames.push_back(iconName.toStdString());

        const QString flatpakId = file.string(kGroup, "X-Flatpak").value_or(QString());
        QString snapName = file.string(kGroup, "X-SnapInstanceName").value_or(QString());
        if (snapName.isEmpty() && platform::isPathInside(record.path.native(), system.snapDesktop.native()) &&
            stem.find('_') != std::string::npos)
            snapName = QString::fromStdString(stem.substr(0, stem.find('_')));

        Draft draft;
        draft.iconName = iconName;
        AppInfo &app = draft.app;
        app.name = *name;
        app.path = record.path;
        app.appId = QString::fromStdString(stem);

        if (!flatpakId.isEmpty()) {
            app.origin = AppOrigin::flatpak;
            facts.flatpakId = flatpakId.toStdString();
            for (const QString &old : file.stringList(kGroup, "X-Flatpak-RenamedFrom"))
                facts.renamedFrom.push_back(desktopIdStem(old.toStdString()));
            facts.sandboxed = true;
            app.appId = flatpakId;
        } else if (!snapName.isEmpty()) {
            app.origin = AppOrigin::snap;
            facts.snapName = snapName.toStdString();
            app.appId = snapName;
        } else if (const auto owner =
                       packageOnDisk.find((record.systemTwin.empty() ? record.path : record.systemTwin).native());
                   owner != packageOnDisk.end()) {
            // A user's copy overriding a package's entry still stands for the package.
            app.origin = AppOrigin::package;
            facts.packageName = owner->second;
            if (const auto version = owners.versionOf.find(owner->second); version != owners.versionOf.end())
                app.version = QString::fromStdString(version->second);
        } else if (file.hasKey(kGroup, "X-AppImage-Identifier") || (program && endsWithAppImage(program->program))) {
            app.origin = AppOrigin::appImage;
            if (program && program->program.startsWith(u'/') && endsWithAppImage(program->program)) {
                facts.appImage = program->program.toStdString();
                appImagesWithEntries.push_back(facts.appImage);
            }
            if (auto version = file.string(kGroup, "X-AppImage-Version"); version && !version->isEmpty())
                app.version = *version;
            if (record.inUserFolder && platform::isPathInside(facts.appImage.native(), xdg.home.native()))
                facts.integrationIcons = userIconFiles(xdg.dataHome, iconName);
        } else {
            app.origin =
                record.inUserFolder && record.systemTwin.empty() ? AppOrigin::userEntry : AppOrigin::systemEntry;
        }
        setLinuxFacts(app, std::move(facts));
        const LinuxAppFacts &made = *linuxFacts(app);

        Launcher &launcher = draft.launcher;
        launcher.desktopId = stem;
        launcher.listed = listed;
        launcher.extraArguments = extraArguments;
        launcher.settings = isSettingsLauncher(file, stem);
        if (program)
            launcher.program = resolvedProgram(program->program, roots);
        if (!flatpakId.isEmpty()) {
            launcher.kind = Launcher::Owner::sandbox;
            launcher.owner = "flatpak:" + flatpakId.toStdString();
        } else if (!snapName.isEmpty()) {
            launcher.kind = Launcher::Owner::sandbox;
            launcher.owner = "snap:" + snapName.toStdString();
        } else if (app.origin == AppOrigin::package) {
            launcher.kind = Launcher::Owner::package;
            launcher.owner = made.packageName;
        } else if (app.origin == AppOrigin::appImage) {
            launcher.kind = Launcher::Owner::alone;
        }
        drafts.push_back(std::move(draft));
    }
    drafts = mergedLaunchers(std::move(drafts));

    // AppImages without an integration entry are applications of their own.
    for (const auto &dir : appImageFolders(xdg.home)) {
        const auto names = platform::listDirectory(dir);
        if (!names)
            continue;
        for (const auto &fileName : *names) {
            const fs::path path = dir / fileName;
            if (!endsWithAppImage(QString::fromStdString(fileName)) ||
                std::find(appImagesWithEntries.begin(), appImagesWithEntries.end(), path) != appImagesWithEntries.end())
                continue;
            const auto attributes = platform::readAttributes(path);
            if (!attributes || attributes->type != platform::FileType::regular)
                continue;
            Draft draft;
            draft.app.name = appImageDisplayName(fileName);
            draft.app.appId = QString::fromStdString(fileName);
            draft.app.path = path;
            draft.app.origin = AppOrigin::appImage;
            LinuxAppFacts facts;
            facts.appImage = path;
            facts.programs = {path.native()};
            setLinuxFacts(draft.app, std::move(facts));
            drafts.push_back(std::move(draft));
        }
    }

    for (auto &draft : drafts) {
        AppInfo &app = draft.app;
        app.id = QUuid::createUuid();
        auto &facts = editLinuxFacts(app);
        facts.iconName = draft.iconName.toStdString();
        if (facts.listed && app.origin != AppOrigin::flatpak && app.origin != AppOrigin::snap) {
            if (const auto program = programFile(facts, xdg))
                app.lastUsed = lastStarted(*program);
        }
        if (app.origin == AppOrigin::flatpak) {
            app.version = flatpakAppVersion(catalogue.flatpak, facts.flatpakId);
            if (const auto installation = flatpakAppInstallation(catalogue.flatpak, facts.flatpakId)) {
                facts.flatpakInstallationPath = *installation;
                // "current" links to "ARCH/BRANCH".
                std::error_code error;
                const auto current =
                    fs::read_symlink(*installation / "app" / facts.flatpakId / "current", error).lexically_normal();
                if (!error && std::distance(current.begin(), current.end()) == 2 && current.is_relative())
                    facts.flatpakRef = "app/" + facts.flatpakId + "/" + current.native();
                facts.flatpakInstallation = *installation == roots.flatpakUser()    ? "user"
                                            : *installation == system.flatpakSystem ? "system"
                                                                                    : "";
            }
        } else if (app.origin == AppOrigin::snap) {
            const auto snap = readSnapFacts(system, facts.snapName);
            app.version = snap.version;
            facts.sandboxed = snap.strict;
        }
    }
    {
        // Finding the files is a lookup in folders listed once; decoding is
        // most of a listing's time, so only the icons on show are read, each
        // independent of the others, side by side.
        const IconLookup icons(xdg);
        std::vector<Draft *> shown;
        for (auto &draft : drafts) {
            if (!linuxFacts(draft.app)->listed)
                continue;
            editLinuxFacts(draft.app).iconFiles = icons.candidates(draft.iconName);
            shown.push_back(&draft);
        }
        if (options.icons) {
            QtConcurrent::blockingMap(shown, [](Draft *draft) {
                draft->app.icon = IconLookup::read(linuxFacts(draft->app)->iconFiles, IconLookup::kMaxSide)
                                      .value_or(genericApplicationIcon());
            });
        }
    }
    for (auto &draft : drafts)
        catalogue.apps.push_back(std::move(draft.app));
    return catalogue;
}

std::vector<AppInfo> listedApps(LinuxCatalogue catalogue) {
    std::vector<AppInfo> apps;
    for (auto &app : catalogue.apps) {
        if (const auto *facts = linuxFacts(app); facts && facts->listed)
            apps.push_back(std::move(app));
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(),
                     [&](const AppInfo &a, const AppInfo &b) { return collator.compare(a.name, b.name) < 0; });
    return apps;
}

} // namespace engine
