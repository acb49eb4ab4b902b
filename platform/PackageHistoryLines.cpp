// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PackageHistoryLines.h"

#include <algorithm>

namespace platform {

namespace {

// "2024-01-15" at the start of `text`; invalid otherwise.
QDate leadingDate(std::string_view text) {
    // The view need not end in a null byte and exactly ten characters are read below, so this test
    // keeps the read in bounds. Callers tell the null date by isValid().
    if (text.size() < 10)
        return {};
    return QDate::fromString(QString::fromLatin1(text.data(), 10), Qt::ISODate);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// The empty test comes first because front() on an empty view is undefined. The ranges are spelled
// out, so the locale has no say and any byte above 127 is refused.
bool isLoggedPackageName(std::string_view name) {
    if (name.empty() || name.size() > 256 || name.front() == '-' || name.front() == '.')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' || c == '.' ||
               c == '_' || c == '+' || c == '-';
    });
}

std::optional<PackageEvent> pacmanLogEvent(std::string_view line) {
    if (!line.starts_with('['))
        return std::nullopt;
    const size_t stampEnd = line.find(']');
    if (stampEnd == std::string_view::npos)
        return std::nullopt;
    // Only the first ten characters of the stamp count, so "T10:00:00+0100" and " 10:00" after the
    // date are both fine. For "[]" the substring is empty and the date invalid.
    const QDate date = leadingDate(line.substr(1, stampEnd - 1));
    std::string_view rest = line.substr(stampEnd + 1);
    constexpr std::string_view alpm = " [ALPM] ";
    if (!date.isValid() || !rest.starts_with(alpm))
        return std::nullopt;
    rest.remove_prefix(alpm.size());
    const size_t space = rest.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string_view verb = rest.substr(0, space);
    PackageEvent event;
    // The other accepted verbs keep the default action, installed. "transaction started" stops
    // here, as its verb is on neither list.
    if (verb == "removed")
        event.action = PackageEvent::Action::removed;
    else if (verb != "installed" && verb != "reinstalled" && verb != "upgraded" && verb != "downgraded")
        return std::nullopt;
    rest.remove_prefix(space + 1);
    // "NAME (VERSION)": the version in brackets ends the line.
    const size_t open = rest.find(" (");
    // For "vim (9.0-1)" `open` is 3, which leaves "vim" as the name. Trimming lets a line that
    // ends in "\r" pass.
    if (open == std::string_view::npos || !trimmed(rest).ends_with(')'))
        return std::nullopt;
    const std::string_view name = rest.substr(0, open);
    if (!isLoggedPackageName(name))
        return std::nullopt;
    event.name = std::string(name);
    event.date = date;
    return event;
}

std::optional<PackageEvent> zypperHistoryEvent(std::string_view line) {
    if (line.starts_with('#'))
        return std::nullopt;
    std::string_view fields[3];
    // Each pass cuts one field and its bar off the front. The third field needs a closing bar too,
    // so a line cut short within the name is refused.
    for (auto &field : fields) {
        const size_t bar = line.find('|');
        if (bar == std::string_view::npos)
            return std::nullopt;
        field = line.substr(0, bar);
        line.remove_prefix(bar + 1);
    }
    const QDate date = leadingDate(fields[0]);
    const std::string_view action = trimmed(fields[1]);
    const std::string_view name = trimmed(fields[2]);
    if (!date.isValid() || !isLoggedPackageName(name))
        return std::nullopt;
    PackageEvent event;
    // A third field such as "root@host" passes the name check, so this test on the action must
    // refuse lines that are not about packages.
    if (action == "remove")
        event.action = PackageEvent::Action::removed;
    else if (action != "install")
        return std::nullopt;
    event.name = std::string(name);
    event.date = date;
    return event;
}

} // namespace platform
