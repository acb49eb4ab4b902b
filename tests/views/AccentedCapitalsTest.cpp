// SPDX-License-Identifier: GPL-3.0-or-later
// Capitals with accents ("É", "À") reach above a font's height: painted
// texts show them whole, as French and Spanish capitals need.
#include "style/Theme.h"
#include "views/DropZoneView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTranslator>

#include <cstring>

namespace {

// Gives `to` for one source text.
class OneText : public QTranslator {
public:
    OneText(const char *from, QString to) : from_(from), to_(std::move(to)) {}
    QString translate(const char *, const char *source, const char *, int) const override {
        return qstrcmp(source, from_) == 0 ? to_ : QString();
    }
    bool isEmpty() const override { return false; }

private:
    const char *from_;
    QString to_;
};

// How many pixel rows two pictures of the same size differ in.
int rowsThatDiffer(const QImage &a, const QImage &b) {
    int rows = 0;
    for (int y = 0; y < a.height(); ++y)
        rows += std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.bytesPerLine())) != 0 ? 1 : 0;
    return rows;
}

// "EEE" and "ÉÉÉ" drawn freely in `font`: the rows only the accents fill.
int accentRows(const QFont &font) {
    const auto draw = [&](const QString &text) {
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 70), text);
        return image;
    };
    return rowsThatDiffer(draw(QStringLiteral("EEE")), draw(QStringLiteral("ÉÉÉ")));
}

TEST(AccentedCapitalsTest, TheDropZoneDrawsAnAccentOverACapitalWhole) {
    const auto dropZoneWith = [](const QString &title) {
        OneText translator("DROP AN APP HERE", title);
        QCoreApplication::installTranslator(&translator);
        views::DropZoneView zone({}, QString());
        zone.resize(480, 200);
        const QImage image = zone.grab().toImage();
        QCoreApplication::removeTranslator(&translator);
        return image;
    };
    const int accents = accentRows(style::retroFont14());
    ASSERT_GT(accents, 0);
    EXPECT_GE(rowsThatDiffer(dropZoneWith(QStringLiteral("EEE")), dropZoneWith(QStringLiteral("ÉÉÉ"))), accents)
        << "the accents are cut";
}

} // namespace
