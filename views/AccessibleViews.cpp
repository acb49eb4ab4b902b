// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AccessibleViews.h"

#include "views/DropZoneView.h"
#include "views/ElidedLabel.h"
#include "views/RetroProgressBar.h"

#include <QAccessibleWidget>

#include <cmath>

namespace views {

namespace {

class AccessibleProgressBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleProgressBar(RetroProgressBar *bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // The percentage is the value a reader announces; the name says what progresses.
        if (kind == QAccessible::Value)
            return bar()->percentText();
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return bar()->percentText();
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override {
        const double percent = std::trunc(bar()->progress() * 100.0);
        return std::isfinite(percent) ? percent : 0.0;
    }
    void setCurrentValue(const QVariant &) override {} // shown, not set
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    RetroProgressBar *bar() const { return static_cast<RetroProgressBar *>(widget()); }
};

class AccessibleElidedLabel : public QAccessibleWidget {
public:
    explicit AccessibleElidedLabel(ElidedLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        // The whole text, also when the screen shows it shortened.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<ElidedLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

class AccessibleDropZone : public QAccessibleWidget {
public:
    explicit AccessibleDropZone(DropZoneView *zone) : QAccessibleWidget(zone, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override {
        if (action == pressAction())
            static_cast<DropZoneView *>(widget())->browse();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *accessibleView(const QString &, QObject *object) {
    if (auto *bar = qobject_cast<RetroProgressBar *>(object))
        return new AccessibleProgressBar(bar);
    if (auto *label = qobject_cast<ElidedLabel *>(object))
        return new AccessibleElidedLabel(label);
    if (auto *zone = qobject_cast<DropZoneView *>(object))
        return new AccessibleDropZone(zone);
    return nullptr;
}
} // namespace

void installAccessibleViews() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleView);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace views
