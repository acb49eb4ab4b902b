// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/RememberedApps.h"

#include "engine/linux/ExecLine.h"
#include "engine/linux/IdentityKeys.h"
#include "engine/linux/LinuxAppFacts.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kMaxPrograms = 16;

// A program a launcher can name: a file name or an absolute path, in one line.
bool isProgramText(const std::string &text) {
    return !text.empty() && text.size() <= 4096 && QString::fromStdString(text).toStdString() == text &&
           std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }) &&
           (text.front() == '/' || text.find('/') == std::string::npos) && text != "." && text != "..";
}

} // namespace

std::filesystem::path rememberedAppsFile(const std::filesystem::path &brushwickData) {
    return brushwickData / "remembered-apps.json";
}

std::vector<RememberedApp> readAppRecords(const std::filesystem::path &file) {
    std::vector<RememberedApp> apps;
    const auto bytes = platform::readFileBytes(file, 16 * 1024 * 1024);
    if (!bytes)
        return apps;
    const auto document = QJsonDocument::fromJson(*bytes);
    for (const auto &value : document.object().value(QStringLiteral("apps")).toArray()) {
        const auto object = value.toObject();
        RememberedApp app{object.value(QStringLiteral("identifier")).toString(),
                          object.value(QStringLiteral("name")).toString(),
                          {},
                          {}};
        for (const auto &key : object.value(QStringLiteral("keys")).toArray()) {
            // Keys are stored normalised; anything else in the file is not ours.
            const auto text = key.toString().toStdString();
            if (normalizedKey(text) == text && text.size() >= 2)
                app.keys.push_back(text);
        }
        for (const auto &program : object.value(QStringLiteral("programs")).toArray()) {
            const auto text = program.toString().toStdString();
            if (isProgramText(text) && app.programs.size() < kMaxPrograms)
                app.programs.push_back(text);
        }
        if (!app.identifier.isEmpty() && !app.keys.empty())
            apps.push_back(std::move(app));
    }
    return apps;
}

std::vector<RememberedApp> readRememberedApps(const std::filesystem::path &brushwickData) {
    return readAppRecords(rememberedAppsFile(brushwickData));
}

std::optional<RememberedApp> rememberedAppOf(const AppInfo &app) {
    RememberedApp entry{app.appId, app.name, {}, {}};
    for (const auto &key : identityKeys(app)) {
        if (key.rank == KeyRank::strong || key.rank == KeyRank::exec)
            entry.keys.push_back(key.text);
    }
    if (entry.keys.empty())
        return std::nullopt;
    if (const auto *facts = linuxFacts(app)) {
        for (const auto &program : facts->programs) {
            const QString file = QString::fromStdString(program).section(u'/', -1);
            if (isProgramText(program) && !isLauncherName(file) && entry.programs.size() < kMaxPrograms &&
                std::find(entry.programs.begin(), entry.programs.end(), program) == entry.programs.end())
                entry.programs.push_back(program);
        }
    }
    return entry;
}

bool writeAppRecords(const std::filesystem::path &file, const std::vector<RememberedApp> &apps) {
    QJsonArray list;
    for (const auto &app : apps) {
        QJsonArray keys;
        for (const auto &key : app.keys)
            keys.append(QString::fromStdString(key));
        QJsonObject object{{QStringLiteral("identifier"), app.identifier},
                           {QStringLiteral("name"), app.name},
                           {QStringLiteral("keys"), keys}};
        if (!app.programs.empty()) {
            QJsonArray programs;
            for (const auto &program : app.programs)
                programs.append(QString::fromStdString(program));
            object.insert(QStringLiteral("programs"), programs);
        }
        list.append(object);
    }
    QDir().mkpath(QString::fromStdString(file.parent_path().native()));
    return platform::writeFileBytes(
        file, QJsonDocument(QJsonObject{{QStringLiteral("apps"), list}}).toJson(QJsonDocument::Indented));
}

void rememberApps(const std::filesystem::path &brushwickData, const std::vector<AppInfo> &apps) {
    auto record = readRememberedApps(brushwickData);
    const auto before = record;
    // By identifier, so that a long list costs linear time.
    QHash<QString, std::size_t> indexOf;
    for (std::size_t i = record.size(); i-- > 0;)
        indexOf.insert(record[i].identifier, i); // the first of twins wins, as before
    for (const auto &app : apps) {
        auto entry = rememberedAppOf(app);
        if (!entry)
            continue;
        if (const auto known = indexOf.constFind(entry->identifier); known != indexOf.constEnd()) {
            record[*known] = std::move(*entry);
        } else {
            indexOf.insert(entry->identifier, record.size());
            record.push_back(std::move(*entry));
        }
    }
    if (record == before)
        return;
    writeAppRecords(rememberedAppsFile(brushwickData), record);
}

} // namespace engine
