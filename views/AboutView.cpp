// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AboutView.h"

#include "style/Theme.h"
#include "views/AboutLink.h"
#include "views/BorderRule.h"
#include "views/RetroButton.h"
#include "views/SheetSize.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

// Builds the About sheet once, in its constructor, from the Content it is handed; nothing is
// refreshed later. Title row, identity block, links row and footer are stacked in one layout with
// a 1-pixel rule between neighbours, and the sheet is fitted to its width only when all of them
// are in place. The update button runs the caller's callback and leaves the sheet open, while the
// close button goes through QDialog::accept.
const QString AboutView::kCopyright = QStringLiteral("© 2026 BRUSHWICK");

namespace {
// The row has no parent yet: the caller must hand it to addLayout, which takes ownership. The side
// padding is the same 20 pixels for each row, so title, links and footer line up.
QHBoxLayout *paddedRow(int vertical) {
    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, vertical, 20, vertical);
    return row;
}

QLabel *label(const QString &text, const char *name, RetroColor color, const QFont &font) {
    auto *view = new QLabel(text);
    view->setObjectName(QString::fromLatin1(name));
    // QLabel would otherwise guess the format from the content, and a text with angle brackets
    // could be read as markup.
    view->setTextFormat(Qt::PlainText);
    styleText(view, color, font);
    return view;
}
} // namespace

AboutView::AboutView(Content content, std::function<void()> onCheckForUpdates, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutSheet"));
    setWindowTitle(tr("About Brushwick"));
    // The sheet is a window of its own, and palette and font stop at window borders unless this is
    // set.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowModality(Qt::WindowModal);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto *layout = new QVBoxLayout(this);
    // No margins or spacing here, so that the rules reach both edges; each section brings its own
    // padding.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = paddedRow(14);
    header->addWidget(label(tr("ABOUT BRUSHWICK"), "aboutTitle", RetroColor::text, retroFont18()));
    header->addStretch(1);
    layout->addLayout(header);
    layout->addWidget(new BorderRule(1));

    auto *identity = new QVBoxLayout;
    identity->setContentsMargins(0, 24, 0, 24);
    identity->setSpacing(12);
    // With a null icon no label is added at all, so the name moves up instead of sitting below an
    // 88-pixel gap.
    if (!content.icon.isNull()) {
        auto *icon = new QLabel;
        icon->setObjectName(QStringLiteral("aboutIcon"));
        icon->setPixmap(content.icon.pixmap(88, 88));
        icon->setFixedSize(88, 88);
        icon->setAccessibleName(QString());
        identity->addWidget(icon, 0, Qt::AlignHCenter);
    }
    identity->addWidget(label(QStringLiteral("BRUSHWICK"), "aboutName", RetroColor::text, retroFont20()), 0,
                        Qt::AlignHCenter);
    // Both values go into one arg() call, so a "%2" inside the version text is not replaced in
    // turn. Version 2.1 with build 57 reads "VERSION 2.1 (57)".
    identity->addWidget(label(tr("VERSION %1 (%2)").arg(content.version, content.build), "aboutVersion",
                              RetroColor::dim, retroFont10()),
                        0, Qt::AlignHCenter);
    auto *description = label(tr("Find the files an app leaves behind, review them by\ncategory, and move them to "
                                 "the Trash."),
                              "aboutDescription", RetroColor::dim, retroFont10());
    description->setAlignment(Qt::AlignCenter);
    identity->addWidget(description, 0, Qt::AlignHCenter);
    layout->addLayout(identity);
    layout->addWidget(new BorderRule(1));

    auto *links = paddedRow(14);
    links->setSpacing(10);
    // The object names stay the English ones whatever the language.
    const struct {
        const char *name;
        QString title, url;
    } kLinks[] = {{"WEBSITE", tr("WEBSITE"), content.websiteUrl},
                  {"SUPPORT", tr("SUPPORT"), content.supportUrl},
                  {"PRIVACY", tr("PRIVACY"), content.privacyUrl}};
    for (const auto &[name, title, url] : kLinks) {
        auto *link = new AboutLink(title, url);
        link->setObjectName(QStringLiteral("aboutLink_") + QLatin1String(name));
        links->addWidget(link);
    }
    links->addStretch(1);
    // A build without the update check (a distribution's) offers none.
    if (onCheckForUpdates) {
        auto *check = new RetroButton(tr("CHECK FOR UPDATES"), QString(), RetroButton::Kind::filled,
                                      RetroButton::Size::regular, retroFont10());
        check->setObjectName(QStringLiteral("aboutCheckForUpdates"));
        // The callback is moved into the connection, so `onCheckForUpdates` must not be used after
        // this point.
        connect(check, &QAbstractButton::clicked, this,
                [onCheckForUpdates = std::move(onCheckForUpdates)] { onCheckForUpdates(); });
        links->addWidget(check);
    }
    layout->addLayout(links);
    layout->addWidget(new BorderRule(1));

    auto *footer = paddedRow(12);
    footer->addWidget(label(kCopyright, "aboutCopyright", RetroColor::dim, retroFont9()));
    footer->addStretch(1);
    auto *close =
        new RetroButton(tr("CLOSE"), QString(), RetroButton::Kind::filled, RetroButton::Size::regular, retroFont10());
    close->setObjectName(QStringLiteral("aboutClose"));
    // Plain Escape still belongs to QDialog and rejects the sheet; this shortcut clicks the button
    // and accepts it.
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Escape));
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
    footer->addWidget(close);
    layout->addLayout(footer);
    fitToWidth(*this, kWidth);
}

} // namespace views
