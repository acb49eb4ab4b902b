// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AboutLink.h"

#include <QDesktopServices>
#include <QUrl>

namespace views {

// Dresses the button as a small dim link and keeps the address as text, parsed only on a click.
AboutLink::AboutLink(const QString &title, const QString &url, QWidget *parent)
    : RetroButton(title, QString(), Kind::plain, Size::small, style::retroFont10(), parent), url_(url) {
    setLabelColor(style::RetroColor::dim);
    setAccessibleName(title);
    setToolTip(url);
    connect(this, &QAbstractButton::clicked, this, [this] {
        const QUrl link(url_, QUrl::StrictMode);
        // Text without a scheme parses as a relative URL, which has no place to open.
        if (link.isValid() && !link.isRelative())
            QDesktopServices::openUrl(link);
    });
}

} // namespace views
