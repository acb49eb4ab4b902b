// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <functional>

namespace views {

// One stored pattern in an exclusion editor: the "nosign" symbol, the text,
// and a trash button that asks for its removal.
class ExclusionPatternRow : public QWidget {
    Q_OBJECT
public:
    ExclusionPatternRow(const QString &pattern, std::function<void(const QString &)> onRemove,
                        QWidget *parent = nullptr);

    QString pattern() const { return pattern_; }

private:
    QString pattern_;
};

} // namespace views
