// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemColorScheme.h"

#include "platform/Logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace shell {

namespace {
const char *const kService = "org.freedesktop.portal.Desktop";
const char *const kPath = "/org/freedesktop/portal/desktop";
const char *const kInterface = "org.freedesktop.portal.Settings";
const char *const kGroup = "org.freedesktop.appearance";
const char *const kKey = "color-scheme";
const char *const kContrastKey = "contrast";

// Older portals wrap the value in one more variant.
QVariant unwrap(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
} // namespace

SystemColorScheme::SystemColorScheme(QObject *parent) : QObject(parent) {
    paletteDark_ = paletteIsDark();
    dark_ = paletteDark_;
    // The palette of the platform changes with the desktop's theme.
    if (qApp)
        qApp->installEventFilter(this);
}

bool SystemColorScheme::isDark() const {
    return dark_;
}

bool SystemColorScheme::paletteIsDark() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void SystemColorScheme::watchPortal() {
    watchPortal(QDBusConnection::sessionBus());
}

void SystemColorScheme::watchPortal(QDBusConnection bus) {
    if (!bus.isConnected())
        return;
    // The slot is found by its parameters' type names: QDBusVariant must be a
    // known type before the first D-Bus reply has made it one, or the change
    // signal would never be connected.
    qRegisterMetaType<QDBusVariant>();
    if (!bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                     QStringLiteral("SettingChanged"), this,
                     SLOT(portalSettingChanged(QString, QString, QDBusVariant))))
        qCWarning(logging::lcSettings) << "cannot follow the desktop portal's appearance settings";
    const auto read = [this, &bus](const char *key, void (SystemColorScheme::*apply)(uint)) {
        QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                           QLatin1String(kInterface), QStringLiteral("Read"));
        call << QLatin1String(kGroup) << QLatin1String(key);
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, apply](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *w;
            if (reply.isError())
                return; // no portal, or one without the key: the defaults hold
            (this->*apply)(unwrap(reply.value().variant()).toUInt());
        });
    };
    read(kKey, &SystemColorScheme::setPortalValue);
    read(kContrastKey, &SystemColorScheme::setPortalContrast);
}

void SystemColorScheme::portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value) {
    if (group != QLatin1String(kGroup))
        return;
    if (key == QLatin1String(kKey))
        setPortalValue(unwrap(value.variant()).toUInt());
    else if (key == QLatin1String(kContrastKey))
        setPortalContrast(unwrap(value.variant()).toUInt());
}

void SystemColorScheme::setPortalValue(uint value) {
    if (value == 1)
        portalDark_ = true;
    else if (value == 2)
        portalDark_ = false;
    else
        portalDark_.reset();
    update();
}

void SystemColorScheme::setPortalContrast(uint value) {
    const bool high = value == 1;
    if (high == highContrast_)
        return;
    highContrast_ = high;
    emit changed();
}

bool SystemColorScheme::eventFilter(QObject *watched, QEvent *event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return false;
}

void SystemColorScheme::setApplicationPaletteForced(bool forced) {
    if (paletteForced_ == forced)
        return;
    paletteForced_ = forced;
    update();
}

void SystemColorScheme::update() {
    if (!paletteForced_)
        paletteDark_ = paletteIsDark();
    const bool dark = portalDark_.value_or(paletteDark_);
    if (dark == dark_)
        return;
    dark_ = dark;
    emit changed();
}

} // namespace shell
