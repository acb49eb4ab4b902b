// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BrushwickIcon.h"

namespace shell {

QString builtInIconPath() {
    return QStringLiteral(":/icons/" BRUSHWICK_ICON_NAME ".svg");
}

QIcon brushwickIcon() {
    return QIcon::fromTheme(QStringLiteral(BRUSHWICK_ICON_NAME), QIcon(builtInIconPath()));
}

} // namespace shell
