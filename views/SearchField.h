// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>

class QHBoxLayout;
class QLineEdit;

namespace views {

class RetroButton;

// The inside of a search box: the magnifying glass, a frameless line edit in
// the window's text colour on the box's own ground, and the clear button.
struct SearchField {
    QLineEdit *edit;
    RetroButton *clear;

    // Lays the three out in `row`; the caller names them and wires them up.
    static SearchField addTo(QHBoxLayout *row, const QFont &font, const QString &placeholder);
};

} // namespace views
