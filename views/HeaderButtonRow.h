// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QAction;
class QHBoxLayout;

namespace views {

class RetroButton;

// The row of small bordered buttons at the right of a results header. When
// the header is too narrow for their titles beside the room it keeps for its
// texts, every button shows its symbol alone (the title becomes its tool tip),
// so buttons never overlap or cut one another, however many there are.
class HeaderButtonRow : public QWidget {
    Q_OBJECT
public:
    // `header` is the row this one sits in; `reserved` is what the header
    // keeps beside the buttons (margins, icon, spacing and the texts' room).
    HeaderButtonRow(QWidget *header, int reserved, QWidget *parent = nullptr);

    // Adds a button that triggers `action`, in reading order.
    RetroButton *addButton(const QString &title, const QString &symbol, const char *name, QAction *action);
    const QList<RetroButton *> &buttons() const { return buttons_; }

    bool isCompact() const { return compact_; }
    // The width the buttons need with their titles.
    int titledWidth() const;
    // At its narrowest the row shows symbols alone: the header may be that narrow.
    QSize minimumSizeHint() const override;
    // Chooses titles or symbols for a header `width` wide.
    void fitHeader(int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *header_;
    int reserved_;
    QHBoxLayout *layout_;
    QList<RetroButton *> buttons_;
    bool compact_ = false;
};

} // namespace views
