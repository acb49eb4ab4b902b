// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace app {

// Running totals across launches, stored as a JSON document under
// "BrushwickStats". Main thread only.
class AppStats : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 totalScans READ totalScans WRITE setTotalScans NOTIFY totalScansChanged)
    Q_PROPERTY(
        qint64 totalItemsTrashed READ totalItemsTrashed WRITE setTotalItemsTrashed NOTIFY totalItemsTrashedChanged)
    Q_PROPERTY(qint64 totalBytesRecovered READ totalBytesRecovered WRITE setTotalBytesRecovered NOTIFY
                   totalBytesRecoveredChanged)
public:
    static constexpr const char *defaultsKey = "BrushwickStats";

    // The process-wide instance, loaded from the store on first use.
    static AppStats &shared();
    // A fresh instance loaded from the store (what a relaunch sees).
    static std::unique_ptr<AppStats> load();

    qint64 totalScans() const { return totalScans_; }
    qint64 totalItemsTrashed() const { return totalItemsTrashed_; }
    qint64 totalBytesRecovered() const { return totalBytesRecovered_; }
    void setTotalScans(qint64 value);
    void setTotalItemsTrashed(qint64 value);
    void setTotalBytesRecovered(qint64 value);

    // "0 bytes" for none, else the byte-count text as `layout` writes sizes ("1.5 MB").
    QString formattedBytesRecovered(engine::Layout layout) const;

    // Writes the three totals to the store; a failure is not reported.
    void save() const;

    // The stored form: all three keys required, each an integer that fits 64 bits.
    struct Codable {
        qint64 totalScans = 0;
        qint64 totalItemsTrashed = 0;
        qint64 totalBytesRecovered = 0;
    };
    static std::optional<Codable> decode(const QByteArray &json);
    static QByteArray encode(const Codable &stats);

signals:
    void totalScansChanged();
    void totalItemsTrashedChanged();
    void totalBytesRecoveredChanged();

private:
    AppStats() = default;
    qint64 totalScans_ = 0;
    qint64 totalItemsTrashed_ = 0;
    qint64 totalBytesRecovered_ = 0;
};

} // namespace app
