// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include <functional>

namespace views {

// The About sheet: icon, name, version and build, what the program does,
// links to the product's pages, "CHECK FOR UPDATES" (the sheet stays open;
// absent without `onCheckForUpdates`) and "CLOSE" (Ctrl+Escape).
class AboutView : public QDialog {
    Q_OBJECT
public:
    struct Content {
        QString version;
        QString build;
        QString websiteUrl;
        QString supportUrl;
        QString privacyUrl;
        // Drawn at 88 by 88 above the name; nothing when null.
        QIcon icon;
    };

    AboutView(Content content, std::function<void()> onCheckForUpdates, QWidget *parent = nullptr);

    static constexpr int kWidth = 420;
    static const QString kCopyright;
};

} // namespace views
