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

QString displayText(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace platform
