// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KnownLocations.h"

#include "platform/FileSystem.h"
#include "platform/Logging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <set>

namespace engine {

namespace {
namespace fs = std::filesystem;

// A table of a few hundred apps is some hundred kilobytes: these bounds
// leave room for every distribution's additions and nothing more.
constexpr std::int64_t kMaxFileBytes = 1024 * 1024;
constexpr std::size_t kMaxFilesPerFolder = 4000;
constexpr std::size_t kMaxApps = 20000;
constexpr qsizetype kMaxPathsPerApp = 256;
constexpr qsizetype kMaxKeysPerList = 256;
constexpr qsizetype kMaxTextBytes = 4096;

const std::pair<const char *, KnownPath::Base> kBases[] = {
    {"$XDG_CONFIG_HOME/", KnownPath::Base::configHome}, {"$XDG_DATA_HOME/", KnownPath::Base::dataHome},
    {"$XDG_CACHE_HOME/", KnownPath::Base::cacheHome},   {"$XDG_STATE_HOME/", KnownPath::Base::stateHome},
    {"~/Library/", KnownPath::Base::library},           {"~/", KnownPath::Base::home},
};

QString fileText(const fs::path &path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// A path below its base, or why not.
std::optional<KnownPath> parsePath(const QString &text, const QString &category, QString &why) {
    KnownPath known;
    const auto chosen = fileCategoryFromRawValue(category);
    if (!chosen) {
        why = QStringLiteral("unknown category \"%1\"").arg(category.left(64));
        return std::nullopt;
    }
    known.category = *chosen;
    const std::string bytes = text.toStdString();
    const auto base = std::find_if(std::begin(kBases), std::end(kBases),
                                   [&](const auto &pair) { return bytes.starts_with(pair.first); });
    if (base == std::end(kBases)) {
        why = QStringLiteral("\"%1\" starts with none of ~/, ~/Library/ and $XDG_..._HOME/").arg(text.left(128));
        return std::nullopt;
    }
    known.base = base->second;
    known.relative = bytes.substr(std::string_view(base->first).size());
    while (known.relative.ends_with('/'))
        known.relative.pop_back();
    std::size_t stars = 0;
    std::size_t start = 0;
    bool valid = !known.relative.empty() && known.relative.front() != '/';
    while (valid && start <= known.relative.size()) {
        const std::size_t end = std::min(known.relative.find('/', start), known.relative.size());
        const std::string_view part = std::string_view(known.relative).substr(start, end - start);
        const auto partStars = std::count(part.begin(), part.end(), '*');
        stars += std::size_t(partStars);
        valid = !part.empty() && part != "." && part != ".." && (partStars == 0 || end == known.relative.size()) &&
                std::none_of(part.begin(), part.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
        start = end + 1;
    }
    if (!valid || stars > 1 || known.relative == "*") {
        why = QStringLiteral("\"%1\" is no path below its base (empty parts, \".\" or \"..\", or a \"*\" that is "
                             "not one, in the last part)")
                  .arg(text.left(128));
        return std::nullopt;
    }
    return known;
}

bool readKeys(const QJsonObject &match, const char *name, std::vector<std::string> &into) {
    const QJsonValue value = match.value(QLatin1String(name));
    if (value.isUndefined())
        return true;
    const QJsonArray list = value.toArray();
    if (!value.isArray() || list.size() > kMaxKeysPerList)
        return false;
    for (const auto &key : list) {
        const QString text = key.toString();
        if (!key.isString() || text.isEmpty() || text.size() > kMaxTextBytes || text.contains(u'/'))
            return false;
        into.push_back(text.toStdString());
    }
    return true;
}

std::optional<std::vector<KnownPath>> readPaths(const QJsonValue &value, QString &why) {
    std::vector<KnownPath> paths;
    const QJsonArray list = value.toArray();
    if (!value.isArray() || list.size() > kMaxPathsPerApp) {
        why = QStringLiteral("\"paths\" is no list of at most %1 paths").arg(kMaxPathsPerApp);
        return std::nullopt;
    }
    for (const auto &entry : list) {
        const QJsonObject object = entry.toObject();
        const auto path = parsePath(object.value(QLatin1String("path")).toString(),
                                    object.value(QLatin1String("category")).toString(), why);
        if (!path)
            return std::nullopt;
        paths.push_back(*path);
    }
    return paths;
}

void refuse(KnownLocations &into, const fs::path &path, const QString &why) {
    const QString line = QStringLiteral("%1: %2").arg(fileText(path), why);
    qCWarning(logging::lcScan).noquote() << QStringLiteral("Known locations: %1; left out.").arg(line);
    into.refused.append(line);
}

} // namespace

bool parseKnownLocationsFile(const QByteArray &bytes, const fs::path &path, KnownLocations &into) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        refuse(into, path, QStringLiteral("not a JSON object (%1)").arg(error.errorString()));
        return false;
    }
    const QJsonObject root = document.object();
    const std::size_t file = into.files.size();
    KnownLocations::File entry{path, {}};
    QString why;
    if (root.contains(QLatin1String("shared"))) {
        const auto shared = readPaths(root.value(QLatin1String("shared")), why);
        if (!shared) {
            refuse(into, path, QStringLiteral("shared: %1").arg(why));
            return false;
        }
        entry.shared = *shared;
    }
    const QJsonValue appsValue = root.value(QLatin1String("apps"));
    if (!appsValue.isArray()) {
        refuse(into, path, QStringLiteral("no \"apps\" list"));
        return false;
    }
    std::vector<KnownApp> apps;
    for (const auto &value : appsValue.toArray()) {
        const QJsonObject object = value.toObject();
        KnownApp app;
        app.name = object.value(QLatin1String("name")).toString().left(kMaxTextBytes);
        app.source = object.value(QLatin1String("source")).toString().left(kMaxTextBytes);
        app.file = file;
        const QJsonObject match = object.value(QLatin1String("match")).toObject();
        const bool keys = readKeys(match, "desktopIds", app.desktopIds) && readKeys(match, "programs", app.programs) &&
                          readKeys(match, "packages", app.packages) && readKeys(match, "flatpakIds", app.flatpakIds) &&
                          readKeys(match, "snaps", app.snaps) && readKeys(match, "bundleIds", app.bundleIds);
        const bool named = !app.desktopIds.empty() || !app.programs.empty() || !app.packages.empty() ||
                           !app.flatpakIds.empty() || !app.snaps.empty() || !app.bundleIds.empty();
        const auto paths = readPaths(object.value(QLatin1String("paths")), why);
        if (app.name.isEmpty() || app.source.isEmpty() || !keys || !named || !paths || paths->empty()) {
            refuse(into, path,
                   QStringLiteral("the entry \"%1\" needs a name, a source, keys in \"match\" and paths%2")
                       .arg(app.name.left(64), why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)));
            why.clear();
            continue;
        }
        app.paths = *paths;
        apps.push_back(std::move(app));
    }
    if (into.apps.size() + apps.size() > kMaxApps) {
        refuse(into, path, QStringLiteral("more than %1 apps in all").arg(kMaxApps));
        return false;
    }
    into.files.push_back(std::move(entry));
    std::move(apps.begin(), apps.end(), std::back_inserter(into.apps));
    return true;
}

KnownLocations readKnownLocations(const std::vector<fs::path> &folders) {
    KnownLocations table;
    std::set<std::string> seenNames;
    std::set<fs::path> seenFolders;
    for (const auto &folder : folders) {
        if (folder.empty() || !seenFolders.insert(folder.lexically_normal()).second)
            continue;
        auto names = platform::listDirectory(folder);
        if (!names)
            continue;
        std::sort(names->begin(), names->end());
        if (names->size() > kMaxFilesPerFolder) {
            refuse(table, folder, QStringLiteral("more than %1 files").arg(kMaxFilesPerFolder));
            names->resize(kMaxFilesPerFolder);
        }
        for (const auto &name : *names) {
            if (!name.ends_with(".json") || name.starts_with('.') || !seenNames.insert(name).second)
                continue;
            const fs::path path = folder / name;
            const auto bytes = platform::readFileBytes(path, kMaxFileBytes);
            if (!bytes) {
                refuse(table, path, QStringLiteral("unreadable, or larger than %1 KiB").arg(kMaxFileBytes / 1024));
                continue;
            }
            parseKnownLocationsFile(*bytes, path, table);
        }
    }
    return table;
}

} // namespace engine
