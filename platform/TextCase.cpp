// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextCase.h"

namespace platform {

void lowerUtf8Into(std::string_view text, std::string &out) {
    out.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            out = QString::fromUtf8(text.data(), qsizetype(text.size())).toLower().toStdString();
            return;
        }
        out[i] = (c >= 'A' && c <= 'Z') ? char(c + 32) : char(c);
    }
}

std::string lowerUtf8(std::string_view text) {
    std::string out;
    lowerUtf8Into(text, out);
    return out;
}

std::string lowerUtf8(const QString &text) {
    return text.toLower().toStdString();
}

bool isValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned int low = 0x80, high = 0xBF; // bounds of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (i + size_t(length) > text.size())
            return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high)
            return false;
        for (int k = 2; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + size_t(k)]) & 0xC0) != 0x80)
                return false;
        }
        i += size_t(length);
    }
    return true;
}

QString displayText(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace platform
