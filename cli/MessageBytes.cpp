// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MessageBytes.h"

#include <vector>

namespace cli {

QByteArray messageWithBytes(const QString &message, std::initializer_list<QByteArrayView> arguments) {
    const std::vector<QByteArrayView> values(arguments);
    const QByteArray text = message.toUtf8();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < values.size()) {
            out += values[std::size_t(next - '1')];
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace cli
