#include "engine/macos/SystemBundlePrefixes.h"

namespace engine {

QSet<QString> makeSystemBundlePrefixes() {
    static const char *const prefixes[] = {
        "com.apple.", "apple.", "com.apple.preference.", "com.apple.preferences.",
        "com.apple.systempreferences.", "com.apple.speech", "com.apple.security", "com.apple.cloudkit",
        "com.apple.syncservices", "com.apple.universalaccess", "com.apple.iokit", "com.apple.kerberos",
        "com.apple.print", "com.apple.screensaver", "com.apple.softwareupdate", "com.apple.spotlight",
        "com.apple.store", "com.apple.siri", "com.apple.assistant", "com.apple.ams", "com.apple.amp",
        "com.apple.audio", "com.apple.avfoundation", "com.apple.backupd", "com.apple.bluetooth",
        "com.apple.cloud", "com.apple.CoreGraphics", "com.apple.coreservices", "com.apple.disc",
        "com.apple.display", "com.apple.dock", "com.apple.finder", "com.apple.fonts", "com.apple.framework",
        "com.apple.game", "com.apple.iChat", "com.apple.imessage", "com.apple.inputmethod",
        "com.apple.install", "com.apple.java", "com.apple.keyboard", "com.apple.lang", "com.apple.launchd",
        "com.apple.location", "com.apple.login", "com.apple.mail", "com.apple.menuextra",
        "com.apple.messages", "com.apple.mobileme", "com.apple.netsrc", "com.apple.network",
        "com.apple.notificationcenter", "com.apple.preferencepanel", "com.apple.print", "com.apple.quicktime",
        "com.apple.safari", "com.apple.sane", "com.apple.screensharing", "com.apple.system", "com.apple.tcc",
        "com.apple.terminal", "com.apple.textinput", "com.apple.time", "com.apple.touchbar",
        "com.apple.voices", "com.apple.wifi", "com.apple.windowserver", "com.apple.xpc",
        "group.com.apple.", "group.apple.",
    };
    QSet<QString> set;
    for (const char *prefix : prefixes)
        set.insert(QString::fromLatin1(prefix));
    return set;
}

} // namespace engine
