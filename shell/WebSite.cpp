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

QUrl supportPage() { return webPage(QStringLiteral("/brushwick/support")); }

} // namespace shell
