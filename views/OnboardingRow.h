// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace views {

// One line of the onboarding sheet: a symbol, an upper-case title and a
// sentence beneath it.
class OnboardingRow : public QWidget {
    Q_OBJECT
public:
    OnboardingRow(const QString &icon, const QString &title, const QString &detail, QWidget *parent = nullptr);
};

} // namespace views
