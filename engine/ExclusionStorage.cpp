// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExclusionStorage.h"

#include "platform/Defaults.h"

#include <QStringList>

namespace engine {

QString ExclusionStorage::trimmedPattern(const QString &text) {
    const auto blank = [](QChar ch) { return ch == QLatin1Char('\t') || ch.category() == QChar::Separator_Space; };
    qsizetype begin = 0, end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

ExclusionStorage &ExclusionStorage::shared() {
    // Created on first use and never destroyed, like every shared instance.
    static ExclusionStorage *instance = new ExclusionStorage();
    return *instance;
}

QSet<QString> ExclusionStorage::read() const {
    const auto stored = platform::Defaults::stringArray(defaultsKey);
    if (!stored)
        return {};
    return QSet<QString>(stored->cbegin(), stored->cend());
}

void ExclusionStorage::write(const QSet<QString> &patterns) const {
    platform::Defaults::setStringArray(defaultsKey, QStringList(patterns.cbegin(), patterns.cend()));
}

QFuture<QSet<QString>> ExclusionStorage::exclusions() {
    return executor_.run([this] { return read(); });
}

QFuture<void> ExclusionStorage::addExclusion(const QString &pattern) {
    return executor_.run([this, pattern] {
        auto patterns = read();
        patterns.insert(pattern);
        write(patterns);
    });
}

QFuture<void> ExclusionStorage::removeExclusion(const QString &pattern) {
    return executor_.run([this, pattern] {
        auto patterns = read();
        patterns.remove(pattern);
        write(patterns);
    });
}

} // namespace engine
