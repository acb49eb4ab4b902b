// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Takes the links a test's views open for one URL scheme, so no browser starts.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace fixtures {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QString &scheme) : scheme_(scheme) {
        QDesktopServices::setUrlHandler(scheme_, this, "open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(scheme_); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }

private:
    QString scheme_;
};

} // namespace fixtures
