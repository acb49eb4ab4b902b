#include "shell/AppIcon.h"

namespace shell {

QString builtInIconPath() {
    return QStringLiteral(":/icons/" BRUSHWICK_ICON_NAME ".svg");
}

QIcon applicationIcon() {
    return QIcon::fromTheme(QStringLiteral(BRUSHWICK_ICON_NAME), QIcon(builtInIconPath()));
}

} // namespace shell
