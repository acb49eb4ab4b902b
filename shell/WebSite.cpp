// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebSite.h"

#ifndef BRUSHWICK_WEBSITE
#error "BRUSHWICK_WEBSITE is set by the build"
#endif

namespace shell {

QUrl webPage(const QString &path) {
    QString site = QStringLiteral(BRUSHWICK_WEBSITE);
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return QUrl(site + path);
}

QUrl supportPage() {
    return webPage(QStringLiteral("/brushwick/support"));
}
QUrl productPage() {
    return webPage(QStringLiteral("/brushwick/"));
}
QUrl privacyPage() {
    return webPage(QStringLiteral("/brushwick/privacy"));
}
QUrl updateManifestUrl() {
    return webPage(QStringLiteral("/brushwick/version.json"));
}

QString webDomain() {
    return webPage(QString()).host();
}

} // namespace shell
