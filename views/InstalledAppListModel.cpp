#include "views/InstalledAppListModel.h"

#include "app/MainViewModel.h"
#include "platform/DateFormatting.h"

#include <QGuiApplication>

namespace views {

InstalledAppListModel::InstalledAppListModel(app::MainViewModel &viewModel, QObject *parent)
    : QAbstractListModel(parent), vm_(viewModel), now_([] { return QDateTime::currentDateTime(); }) {
    connect(&vm_, &app::MainViewModel::installedAppsChanged, this, &InstalledAppListModel::reload);
    connect(&vm_, &app::MainViewModel::searchQueryChanged, this, &InstalledAppListModel::reload);
    connect(&vm_, &app::MainViewModel::selectedAppChanged, this, &InstalledAppListModel::selectionChanged);
    rows_ = vm_.filteredApps();
}

void InstalledAppListModel::reload() {
    beginResetModel();
    rows_ = vm_.filteredApps();
    // Every refresh builds new ids; icons of rows that are gone are dropped.
    QHash<QUuid, QPixmap> kept;
    for (const auto &app : rows_) {
        if (const auto it = icons_.constFind(app.id); it != icons_.constEnd())
            kept.insert(app.id, *it);
    }
    icons_.swap(kept);
    endResetModel();
}

void InstalledAppListModel::selectionChanged() {
    if (!rows_.empty())
        emit dataChanged(index(0), index(int(rows_.size()) - 1), {SelectedRole});
}

int InstalledAppListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QString InstalledAppListModel::lastUsedText(const std::optional<QDateTime> &lastUsed, const QDateTime &now) {
    if (!lastUsed)
        return tr("NEVER");
    return platform::formatRelativeDate(*lastUsed, now).toUpper();
}

QVariant InstalledAppListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const engine::AppInfo &app = rows_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return app.name;
    case Qt::ToolTipRole: return app.displayPath();
    case NameRole: return app.name.toUpper();
    case VersionRole: return app.version ? QVariant(*app.version) : QVariant();
    case LastUsedRole: return lastUsedText(app.lastUsed, now_());
    case SelectedRole: {
        const auto &selected = vm_.selectedApp();
        return selected && selected->bundleIdentifier == app.bundleIdentifier;
    }
    // As the list has always told it: by identifier, so a second copy of the
    // last application has no separator either.
    case LastRowRole: return app.bundleIdentifier == rows_.back().bundleIdentifier;
    case IconRole: {
        if (!app.icon || app.icon->isNull())
            return {};
        auto it = icons_.find(app.id);
        if (it == icons_.end()) {
            const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
            const int side = qRound(kIconSize * ratio);
            QPixmap pixmap = QPixmap::fromImage(
                app.icon->scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(ratio);
            it = icons_.insert(app.id, pixmap);
        }
        return *it;
    }
    default: return {};
    }
}

} // namespace views
