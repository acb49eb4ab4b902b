// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RemovalFindings.h"

#include "engine/linux/IdentityKeys.h"
#include "platform/ByteCountFormatter.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
#include <functional>

namespace engine {

namespace {

constexpr std::int64_t kMaxFileBytes = 1024 * 1024;

QJsonObject toJson(const RemovalFinding &finding) {
    QJsonArray keys;
    for (const auto &key : finding.app.keys)
        keys.append(QString::fromStdString(key));
    QJsonArray programs;
    for (const auto &program : finding.app.programs)
        programs.append(QString::fromStdString(program));
    return {{QStringLiteral("id"), finding.id.toString(QUuid::WithoutBraces)},
            {QStringLiteral("identifier"), finding.app.identifier},
            {QStringLiteral("name"), finding.app.name},
            {QStringLiteral("keys"), keys},
            {QStringLiteral("programs"), programs},
            {QStringLiteral("found"), finding.found.toString(Qt::ISODate)},
            {QStringLiteral("bytes"), QString::number(finding.bytes)},
            {QStringLiteral("items"), finding.items},
            {QStringLiteral("notified"), finding.notified}};
}

std::optional<RemovalFinding> fromJson(const QJsonObject &object) {
    RemovalFinding finding;
    finding.id = QUuid::fromString(object.value(QStringLiteral("id")).toString());
    finding.app.identifier = object.value(QStringLiteral("identifier")).toString();
    finding.app.name = object.value(QStringLiteral("name")).toString().left(256);
    for (const auto &key : object.value(QStringLiteral("keys")).toArray()) {
        // Keys are stored normalised; anything else is not ours.
        const auto text = key.toString().toStdString();
        if (normalizedKey(text) == text && text.size() >= 2 && finding.app.keys.size() < 64)
            finding.app.keys.push_back(text);
    }
    for (const auto &program : object.value(QStringLiteral("programs")).toArray()) {
        const auto text = program.toString().toStdString();
        if (!text.empty() && text.size() <= 4096 && finding.app.programs.size() < 16)
            finding.app.programs.push_back(text);
    }
    finding.found = QDateTime::fromString(object.value(QStringLiteral("found")).toString(), Qt::ISODate);
    bool ok = false;
    finding.bytes = object.value(QStringLiteral("bytes")).toString().toLongLong(&ok);
    finding.items = object.value(QStringLiteral("items")).toInt();
    finding.notified = object.value(QStringLiteral("notified")).toBool();
    if (finding.id.isNull() || finding.app.identifier.isEmpty() || finding.app.keys.empty() || !ok ||
        finding.bytes < 0 || finding.items < 0)
        return std::nullopt;
    return finding;
}

std::vector<RemovalFinding> readFile(const std::filesystem::path &file) {
    const auto bytes = platform::readFileBytes(file, kMaxFileBytes);
    return bytes ? parseRemovalFindings(*bytes) : std::vector<RemovalFinding>{};
}
// `change` edits the list; it is written back when it answers true.
bool update(const std::filesystem::path &brushwickData,
            const std::function<bool(std::vector<RemovalFinding> &)> &change) {
    QDir().mkpath(QString::fromStdString(brushwickData.native()));
    const auto file = removalFindingsFile(brushwickData);
    QLockFile lock(QString::fromStdString(file.native() + ".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return false;
    auto findings = readFile(file);
    if (!change(findings))
        return true;
    if (findings.size() > kMaxRemovalFindings)
        findings.erase(findings.begin(), findings.end() - std::ptrdiff_t(kMaxRemovalFindings));
    QJsonArray list;
    for (const auto &finding : findings)
        list.append(toJson(finding));
    return platform::writeFileBytes(
        file, QJsonDocument(QJsonObject{{QStringLiteral("findings"), list}}).toJson(QJsonDocument::Indented));
}

} // namespace

std::vector<RemovalFinding> parseRemovalFindings(const QByteArray &bytes) {
    std::vector<RemovalFinding> findings;
    for (const auto &value : QJsonDocument::fromJson(bytes).object().value(QStringLiteral("findings")).toArray()) {
        auto finding = fromJson(value.toObject());
        const bool twin = finding && std::any_of(findings.begin(), findings.end(),
                                                 [&](const RemovalFinding &other) { return other.id == finding->id; });
        if (finding && !twin)
            findings.push_back(std::move(*finding));
    }
    if (findings.size() > kMaxRemovalFindings)
        findings.erase(findings.begin(), findings.end() - std::ptrdiff_t(kMaxRemovalFindings));
    return findings;
}

std::filesystem::path removalFindingsFile(const std::filesystem::path &brushwickData) {
    return brushwickData / "removal-findings.json";
}

std::vector<RemovalFinding> readRemovalFindings(const std::filesystem::path &brushwickData) {
    return readFile(removalFindingsFile(brushwickData));
}

std::optional<RemovalFinding> removalFinding(const std::filesystem::path &brushwickData, const QUuid &id) {
    for (auto &finding : readRemovalFindings(brushwickData)) {
        if (finding.id == id)
            return finding;
    }
    return std::nullopt;
}

bool addRemovalFinding(const std::filesystem::path &brushwickData, const RemovalFinding &finding) {
    return update(brushwickData, [&](std::vector<RemovalFinding> &findings) {
        // A newer finding for the same app replaces the older one.
        std::erase_if(findings,
                      [&](const RemovalFinding &other) { return other.app.identifier == finding.app.identifier; });
        findings.push_back(finding);
        return true;
    });
}

bool markRemovalFindingNotified(const std::filesystem::path &brushwickData, const QUuid &id) {
    return update(brushwickData, [&](std::vector<RemovalFinding> &findings) {
        for (auto &finding : findings) {
            if (finding.id == id && !finding.notified) {
                finding.notified = true;
                return true;
            }
        }
        return false;
    });
}

bool forgetRemovalFinding(const std::filesystem::path &brushwickData, const QUuid &id) {
    return update(brushwickData, [&](std::vector<RemovalFinding> &findings) {
        return std::erase_if(findings, [&](const RemovalFinding &finding) { return finding.id == id; }) > 0;
    });
}

QString removalFindingText(const RemovalFinding &finding) {
    const QString name = finding.app.name.isEmpty() ? finding.app.identifier : finding.app.name;
    //: A notification's title: %1 is an app's name, %2 a size ("3.1 MB")
    return QCoreApplication::translate("engine::RemovalFindings", "%1 left %2 behind")
        .arg(name, platform::formatLocalByteCount(finding.bytes));
}

} // namespace engine
