// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>
#include <vector>

namespace app {

// The published description of the newest version.
struct UpdateManifest {
    QString version;
    std::optional<qint64> build;
    QUrl downloadURL;
    std::optional<QUrl> notesURL;
    std::optional<QString> minimumSystemVersion;
    bool operator==(const UpdateManifest &) const = default;
};

// The outcome of one check: a newer version, a failure with its message, or
// nothing newer.
struct UpdateCheckResult {
    struct Available {
        UpdateManifest manifest;
        bool operator==(const Available &) const = default;
    };
    struct Failed {
        QString message;
        bool operator==(const Failed &) const = default;
    };
    struct UpToDate {
        bool operator==(const UpToDate &) const = default;
    };

    std::variant<Available, Failed, UpToDate> value = UpToDate{};

    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }
    template <class Case> const Case *as() const { return std::get_if<Case>(&value); }
    bool operator==(const UpdateCheckResult &) const = default;
};

// The running program's version text and build text, compiled in from the
// project; buildNumber() is the build text read as a decimal integer.
struct OwnVersion {
    QString version;
    QString build;
    qint64 buildNumber() const;
};
OwnVersion ownVersion();

// An optional sign and then only the digits 0-9, within 64 bits; 0 otherwise.
qint64 buildNumberFromText(const QString &text);

// "v1.2-beta3" gives 1, 2: leading v/V dropped, split at dots (empty pieces
// kept), each piece's leading run of numeric characters read as a decimal
// number, 0 when there is none or it is not plain 0-9 within 64 bits.
std::vector<qint64> versionComponents(const QString &text);

// The manifest of `json`, or nothing when it is not one: not an object, a
// required key missing, a wrong type, or a download address that is not an
// absolute http or https URL (nothing else is ever opened from it).
std::optional<UpdateManifest> decodeUpdateManifest(const QByteArray &json);

// Available when `manifest` is newer than `own` (components, then builds).
UpdateCheckResult compareWithOwnVersion(const UpdateManifest &manifest, const OwnVersion &own);

// What the transfer yielded. `error` is a failure of the transfer itself
// (not an HTTP status); `oversized` marks a body cut off at the size limit.
struct FetchOutcome {
    std::optional<QString> error;
    std::optional<int> httpStatus;
    std::optional<QByteArray> data;
    bool oversized = false;
};

// The transfer's outcome as a result, first matching rule wins: transfer
// error, no HTTP response, status outside 2xx, no data, unreadable manifest,
// else the comparison.
UpdateCheckResult fetchUpdateResult(const FetchOutcome &outcome, const OwnVersion &own);

// The largest manifest read; a longer body is not read at all.
inline constexpr qint64 kMaximumManifestBytes = 1024 * 1024;

// The failures' messages, in the user's language (context "app::UpdateCheck").
namespace updateMessages {
QString noResponse();
QString noData();
QString unreadable();
QString timedOut();
QString httpStatus(int status);
} // namespace updateMessages

} // namespace app
