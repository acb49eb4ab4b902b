// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowFrame.h"

#include <QRegularExpression>

#include <cmath>

namespace shell {

QString frameText(const QRect &frame) {
    return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

QRect frameFromText(const QString &text) {
    static const QRegularExpression number(QStringLiteral(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)"));
    double values[4] = {0, 0, 0, 0};
    int found = 0;
    for (auto it = number.globalMatch(text); it.hasNext() && found < 4;) {
        const double value = it.next().captured().toDouble();
        // A coordinate out of any screen's range is as good as none.
        values[found++] = std::isfinite(value) && std::fabs(value) < 1e6 ? value : 0;
    }
    return QRect(int(std::lround(values[0])), int(std::lround(values[1])), int(std::lround(values[2])),
                 int(std::lround(values[3])));
}

bool isUsableFrame(const QRect &frame, const QSize &minimum, const QList<QRect> &availableScreens) {
    if (frame.width() < minimum.width() || frame.height() < minimum.height() || frame.isEmpty())
        return false;
    qint64 visible = 0;
    for (const QRect &screen : availableScreens) {
        const QRect part = frame.intersected(screen);
        if (!part.isEmpty())
            visible += qint64(part.width()) * part.height();
    }
    const qint64 area = qint64(frame.width()) * frame.height();
    return visible * 2 > area;
}

} // namespace shell
