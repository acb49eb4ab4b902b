// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <optional>

class QDBusConnection;
class QDBusVariant;

namespace shell {

// Whether the desktop prefers dark: the portal's colour-scheme setting where
// a portal answers with a preference, else the lightness of the platform
// palette; and whether it asks for high contrast (the portal's contrast
// setting). Follows all of them live and says so through `changed`. Main
// thread only.
class SystemColorScheme : public QObject {
    Q_OBJECT
public:
    explicit SystemColorScheme(QObject *parent = nullptr);

    bool isDark() const;
    bool prefersHighContrast() const { return highContrast_; }

    // Asks the portal on `bus` (asynchronously) and subscribes to its changes.
    void watchPortal();
    void watchPortal(QDBusConnection bus);
    // A portal value: 1 prefers dark, 2 prefers light, anything else states
    // no preference and hands the choice back to the palette.
    void setPortalValue(uint value);
    // A portal contrast value: 1 asks for high contrast, anything else not.
    void setPortalContrast(uint value);
    // While the application palette is our own (a forced appearance) it says
    // nothing about the desktop: palette changes are ignored until released.
    void setApplicationPaletteForced(bool forced);

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void update();
    static bool paletteIsDark();

    std::optional<bool> portalDark_;
    bool paletteForced_ = false;
    bool paletteDark_ = false;
    bool dark_ = false;
    bool highContrast_ = false;
};

} // namespace shell
