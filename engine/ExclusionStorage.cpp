#include "engine/ExclusionStorage.h"

#include "platform/Defaults.h"

#include <QStringList>

namespace engine {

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
