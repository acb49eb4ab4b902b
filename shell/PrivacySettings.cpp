// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PrivacySettings.h"

namespace shell {

std::optional<QUrl> fullDiskAccessSettingsUrl() {
#ifdef Q_OS_MACOS
    return QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_FullDiskAccess"));
#else
    // Linux desktops have no per-program file access page.
    return std::nullopt;
#endif
}

} // namespace shell
