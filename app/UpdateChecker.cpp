// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdateChecker.h"

#include "platform/Logging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace app {

UpdateChecker::UpdateChecker(Options options, QObject *parent)
    : QObject(parent), options_(std::move(options)), network_(new QNetworkAccessManager(this)) {
    // No disk cache is ever set on this manager; the request also refuses any cached copy.
    network_->setCache(nullptr);
}

QString UpdateChecker::userAgent(const OwnVersion &own) {
    return QStringLiteral("Brushwick/%1 (%2)").arg(own.version).arg(own.buildNumber());
}

void UpdateChecker::checkForUpdates() {
    if (checking_)
        return;
    checking_ = true;
    emit checkingChanged(true);
    checkedWith_ = options_.own;
    body_.clear();
    oversized_ = false;

    QNetworkRequest request(options_.manifestUrl);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(int(options_.timeout.count()));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent(checkedWith_));
    reply_ = network_->get(request);
    connect(reply_, &QIODevice::readyRead, this, &UpdateChecker::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &UpdateChecker::onFinished);
}

void UpdateChecker::onReadyRead() {
    if (!reply_ || oversized_)
        return;
    body_ += reply_->readAll();
    if (body_.size() > kMaximumManifestBytes) {
        // Too long to be a manifest: stop the transfer and keep nothing of it.
        oversized_ = true;
        body_.clear();
        body_.squeeze();
        reply_->abort();
    }
}

void UpdateChecker::onFinished() {
    QNetworkReply *reply = reply_;
    if (!reply)
        return;
    onReadyRead();
    reply_ = nullptr;
    reply->deleteLater();

    FetchOutcome outcome;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        outcome.httpStatus = status.toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // Errors Qt raises for an HTTP status are told by the status rule; only a
    // failed transfer (connection, proxy, timeout, a cut-off body) is an error.
    const bool transferError = error != QNetworkReply::NoError && !oversized_ &&
                               (error < QNetworkReply::ContentAccessDenied || !outcome.httpStatus);
    if (transferError) {
        // Our only other abort is the transfer timeout.
        outcome.error =
            error == QNetworkReply::OperationCanceledError ? updateMessages::timedOut() : reply->errorString();
        qCInfo(logging::lcUpdate).noquote() << QStringLiteral("The update check failed: %1").arg(reply->errorString());
    }
    outcome.data = body_;
    outcome.oversized = oversized_;
    body_.clear();

    const UpdateCheckResult result = fetchUpdateResult(outcome, checkedWith_);
    checking_ = false;
    emit checkingChanged(false);
    emit finished(result, checkedWith_);
}

} // namespace app
