#pragma once
#include <QUrl>

namespace shell {

// A page on the maker's web site (the build's BRUSHWICK_WEBSITE), e.g.
// webPage("/brushwick/support").
QUrl webPage(const QString &path);
QUrl supportPage();

} // namespace shell
