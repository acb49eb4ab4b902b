// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "style/Theme.h"

#include <QAbstractButton>

namespace views {

// A button in the window's look: a symbol and a title. Filled is the
// prominent style (retroText fill, retroBackground label), bordered a tinted
// outline, plain only the label. The title is the button's text().
class RetroButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { filled, bordered, plain };
    enum class Size { small, regular, large };

    RetroButton(const QString &title, const QString &symbol, Kind kind, Size size, const QFont &font,
                QWidget *parent = nullptr);

    QString symbol() const { return symbol_; }
    Kind kind() const { return kind_; }
    // The label's colour for plain buttons (filled and bordered ones use the tint).
    void setLabelColor(style::RetroColor color);
    // The label (symbol and title) is at most this wide; 0 for no limit.
    void setMaximumLabelWidth(int width);
    // Extra space above and below the label inside the button.
    void setLabelPadding(int vertical);
    // Shows the symbol alone where room is short; the title stays the
    // button's text, its accessible name and, meanwhile, its tool tip.
    void setSymbolOnly(bool symbolOnly);
    bool isSymbolOnly() const { return symbolOnly_ && !symbol_.isEmpty(); }
    // The size with the title shown, whichever is shown now.
    QSize titledSizeHint() const;
    // The size with the symbol alone.
    QSize symbolOnlySizeHint() const;
    // The title ends in "…" at the maximum label width; the whole title is
    // then the tool tip (and, as always, the accessible name).
    bool isTitleElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int symbolSize() const;
    int controlHeight() const;
    int labelWidth() const { return labelWidth(shownTitle()); }
    int labelWidth(const QString &title) const;
    QString shownTitle() const { return isSymbolOnly() ? QString() : text(); }
    int titleWidth() const;
    void syncElidedTip();

    QString symbol_;
    Kind kind_;
    Size size_;
    style::RetroColor labelColor_ = style::RetroColor::text;
    int maximumLabelWidth_ = 0;
    int labelPadding_ = 0;
    bool hovered_ = false;
    bool symbolOnly_ = false;
    bool tipIsElidedTitle_ = false;
};

} // namespace views
