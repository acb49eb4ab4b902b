// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QUrl>

namespace shell {

// A page on the maker's web site (the build's BRUSHWICK_WEBSITE), e.g.
// webPage("/brushwick/support").
QUrl webPage(const QString &path);
QUrl supportPage();
QUrl productPage();
QUrl privacyPage();
// Where the update check reads the newest version.
QUrl updateManifestUrl();
// The site's host name as the alerts name it ("brushwick.app").
QString webDomain();

} // namespace shell
