// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StringsFile.h"

#include "platform/FileSystem.h"
#include "platform/PropertyList.h"

#include <QStringDecoder>

namespace platform {

namespace {
constexpr qint64 kMaxStringsBytes = 4 * 1024 * 1024;
// Far beyond any real table, in either form; bounds the time and memory a
// hostile file can take.
constexpr qint64 kMaxEntries = 1 << 16;

class Parser {
public:
    explicit Parser(QString text) : text_(std::move(text)) {}

    std::optional<QHash<QString, QString>> parse() {
        QHash<QString, QString> table;
        for (;;) {
            skipSpaceAndComments();
            if (atEnd())
                return table;
            auto key = token();
            if (!key)
                return std::nullopt;
            skipSpaceAndComments();
            QString value = *key;
            if (peek() == u'=') {
                ++pos_;
                skipSpaceAndComments();
                auto parsed = token();
                if (!parsed)
                    return std::nullopt;
                value = *parsed;
                skipSpaceAndComments();
            }
            if (peek() != u';')
                return std::nullopt;
            ++pos_;
            if (++entries_ > kMaxEntries)
                return std::nullopt;
            table.insert(*key, value);
        }
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    QChar peek() const { return atEnd() ? QChar() : text_.at(pos_); }

    void skipSpaceAndComments() {
        while (!atEnd()) {
            const QChar c = peek();
            if (c.isSpace()) {
                ++pos_;
            } else if (c == u'/' && pos_ + 1 < text_.size() && text_.at(pos_ + 1) == u'*') {
                const auto end = text_.indexOf(QStringLiteral("*/"), pos_ + 2);
                pos_ = end < 0 ? text_.size() : end + 2;
            } else if (c == u'/' && pos_ + 1 < text_.size() && text_.at(pos_ + 1) == u'/') {
                const auto end = text_.indexOf(u'\n', pos_ + 2);
                pos_ = end < 0 ? text_.size() : end + 1;
            } else {
                return;
            }
        }
    }

    static bool isWordChar(QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$' || c == u':' || c == u'/' || c == u'-';
    }

    std::optional<QString> token() {
        if (peek() == u'"')
            return quoted();
        const qsizetype start = pos_;
        while (!atEnd() && isWordChar(text_.at(pos_)))
            ++pos_;
        if (pos_ == start)
            return std::nullopt;
        return text_.mid(start, pos_ - start);
    }

    // Text between quotes; runs without escapes are copied whole.
    std::optional<QString> quoted() {
        ++pos_; // opening quote
        QString out;
        while (!atEnd()) {
            const qsizetype start = pos_;
            while (!atEnd() && text_.at(pos_) != u'"' && text_.at(pos_) != u'\\')
                ++pos_;
            out.append(QStringView(text_).sliced(start, pos_ - start));
            if (atEnd())
                return std::nullopt;
            if (text_.at(pos_++) == u'"')
                return out;
            if (atEnd())
                return std::nullopt;
            const QChar e = text_.at(pos_++);
            switch (e.unicode()) {
            case 'n':
                out.append(u'\n');
                break;
            case 't':
                out.append(u'\t');
                break;
            case 'r':
                out.append(u'\r');
                break;
            case 'U':
            case 'u': {
                const auto code = hexUnit();
                if (!code)
                    return std::nullopt;
                out.append(QChar(*code));
                break;
            }
            default:
                out.append(e);
                break;
            }
        }
        return std::nullopt;
    }

    // Four hexadecimal digits at the position: one UTF-16 unit.
    std::optional<char16_t> hexUnit() {
        if (text_.size() - pos_ < 4)
            return std::nullopt;
        char16_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigit(text_.at(pos_ + i));
            if (digit < 0)
                return std::nullopt;
            code = char16_t(code * 16 + digit);
        }
        pos_ += 4;
        return code;
    }

    static int hexDigit(QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    }

    QString text_;
    qsizetype pos_ = 0;
    qint64 entries_ = 0;
};
} // namespace

std::optional<QHash<QString, QString>> parseStrings(const QByteArray &bytes) {
    if (bytes.startsWith("bplist") || bytes.trimmed().startsWith("<?xml") || bytes.trimmed().startsWith("<plist")) {
        const auto dictionary = parsePropertyListDictionary(bytes);
        if (!dictionary || dictionary->size() > kMaxEntries)
            return std::nullopt;
        QHash<QString, QString> table;
        for (auto it = dictionary->cbegin(); it != dictionary->cend(); ++it) {
            if (it.value().typeId() == QMetaType::QString)
                table.insert(it.key(), it.value().toString());
        }
        return table;
    }
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                                      QStringDecoder::Flag::Stateless);
        text = decoder.decode(bytes.mid(2));
        if (decoder.hasError())
            return std::nullopt;
    } else {
        text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    }
    return Parser(std::move(text)).parse();
}

std::optional<QHash<QString, QString>> readStringsFile(const std::filesystem::path &file) {
    const auto bytes = readFileBytes(file, kMaxStringsBytes);
    if (!bytes)
        return std::nullopt;
    return parseStrings(*bytes);
}

} // namespace platform
