// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QLabel;

namespace views {

// One figure of the statistics card: the value over its caption.
class StatView : public QWidget {
    Q_OBJECT
public:
    StatView(const QString &value, const QString &label, QWidget *parent = nullptr);

    QString value() const;
    QString label() const;
    void setValue(const QString &value);

private:
    QLabel *value_;
    QLabel *label_;
};

} // namespace views
