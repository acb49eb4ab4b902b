// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/SnapInstallations.h"

#include "platform/FileSystem.h"

#include <cerrno>

namespace engine {

namespace {
// A top-level "key: value" of a small YAML file, quotes removed.
std::optional<QString> topLevelValue(const QByteArray &yaml, const QByteArray &key) {
    for (const QByteArray &line : yaml.split('\n')) {
        if (!line.startsWith(key + ':'))
            continue;
        QByteArray value = line.mid(key.size() + 1).trimmed();
        if (const qsizetype comment = value.indexOf(" #"); comment >= 0)
            value = value.left(comment).trimmed();
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        if (value.isEmpty())
            return std::nullopt;
        return QString::fromUtf8(value);
    }
    return std::nullopt;
}
} // namespace

SnapState readSnapState(const platform::SystemRoots &system) {
    SnapState state;
    int error = 0;
    const auto names = platform::listDirectory(system.snapRoot, &error);
    const bool snapd = platform::entryExists(system.snapProgram) || platform::entryExists(system.snapdState);
    state.present = names.has_value() || snapd;
    if (!names) {
        // snapd without a readable root: which snaps exist is unknown.
        state.known = !snapd && error == ENOENT;
        return state;
    }
    for (const auto &name : *names) {
        if (platform::entryExists(system.snapRoot / name / "current"))
            state.names.insert(name);
    }
    return state;
}

SnapFacts readSnapFacts(const platform::SystemRoots &system, const std::string &name) {
    SnapFacts facts;
    const auto yaml = platform::readFileBytes(system.snapRoot / name / "current" / "meta" / "snap.yaml", 1024 * 1024);
    if (!yaml)
        return facts;
    facts.version = topLevelValue(*yaml, "version");
    facts.strict = topLevelValue(*yaml, "confinement").value_or(QStringLiteral("strict")) != QStringLiteral("classic");
    return facts;
}

} // namespace engine
