// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QPixmap>

#include <functional>
#include <vector>

namespace app {
class MainViewModel;
}

namespace views {

class AppIconLoader;

// The rows of the sidebar: the view model's filtered applications, in order.
// Follows the list, the search text and the selected application. Icons are
// scaled when a row first asks for one, so rows show before their icons.
class InstalledAppListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1, // the name in capitals
        VersionRole,                 // the version text, or invalid
        LastUsedRole,                // "NEVER" or the relative date in capitals
        IconRole,                    // a 44-pixel QPixmap, or invalid without an icon
        SelectedRole,                // the row's bundle identifier is the selected application's
        LastRowRole,                 // has the last row's bundle identifier (no separator below it)
        IconSpaceRole,               // the row has, or will have, an icon
    };

    // Applications listed without icons get theirs from `icons`, when given.
    InstalledAppListModel(app::MainViewModel &viewModel, AppIconLoader *icons, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const engine::AppInfo &app(int row) const { return rows_.at(size_t(row)); }
    // The clock the last-used text is measured against (tests fix it).
    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }

    // Without a date: "NEVER" where the desktop records launches, else nothing
    // (a Linux desktop does not, so "never" would claim what is not known).
    static QString lastUsedText(const std::optional<QDateTime> &lastUsed, const QDateTime &now,
                                bool launchesRecorded = true);
    static constexpr int kIconSize = 44;

private:
    void reload();
    void selectionChanged();
    void iconLoaded(const QByteArray &bundlePath);

    app::MainViewModel &vm_;
    std::vector<engine::AppInfo> rows_;
    AppIconLoader *loader_;
    // Pixmaps by bundle path (a refresh keeps them) or, for an application
    // that came with its own icon, by id.
    mutable QHash<QByteArray, QPixmap> icons_;
    std::function<QDateTime()> now_;
};

} // namespace views
