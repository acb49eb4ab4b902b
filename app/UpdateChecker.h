// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/UpdateCheck.h"

#include <QObject>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace app {

// Fetches the update manifest on request, one check at a time: a GET that
// bypasses every cache, stops after `timeout` without progress and stops
// reading past kMaximumManifestBytes. Nothing received is stored or run.
// Main thread only.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    struct Options {
        QUrl manifestUrl;
        std::chrono::milliseconds timeout{15000};
        OwnVersion own = ownVersion();
    };

    explicit UpdateChecker(Options options, QObject *parent = nullptr);

    bool isChecking() const { return checking_; }
    // Starts a check unless one is running (then does nothing).
    void checkForUpdates();

    // "Brushwick/2.0 (7)" for version 2.0, build number 7.
    static QString userAgent(const OwnVersion &own);

signals:
    void checkingChanged(bool checking);
    // Once per check, after isChecking() has turned false.
    void finished(const app::UpdateCheckResult &result, const app::OwnVersion &own);

private:
    void onReadyRead();
    void onFinished();

    Options options_;
    QNetworkAccessManager *network_;
    QNetworkReply *reply_ = nullptr;
    OwnVersion checkedWith_;
    QByteArray body_;
    bool oversized_ = false;
    bool checking_ = false;
};

} // namespace app
