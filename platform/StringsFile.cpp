#include "platform/StringsFile.h"

#include "platform/FileSystem.h"
#include "platform/PropertyList.h"
#include "platform/PropertyListLimits.h"

#include <QStringDecoder>

namespace platform {

namespace {
constexpr qint64 kMaxStringsBytes = 4 * 1024 * 1024;
// As many entries as a property list may hold nodes: far beyond any real table.
constexpr qint64 kMaxEntries = kPropertyListMaxNodes;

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

    std::optional<QString> token() {
        if (peek() == u'"')
            return quoted();
        QString word;
        while (!atEnd()) {
            const QChar c = peek();
            if (!(c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$' || c == u':' || c == u'/' || c == u'-'))
                break;
            word.append(c);
            ++pos_;
        }
        if (word.isEmpty())
            return std::nullopt;
        return word;
    }

    std::optional<QString> quoted() {
        ++pos_; // opening quote
        QString out;
        while (!atEnd()) {
            const QChar c = text_.at(pos_++);
            if (c == u'"')
                return out;
            if (c != u'\\') {
                out.append(c);
                continue;
            }
            if (atEnd())
                return std::nullopt;
            const QChar e = text_.at(pos_++);
            switch (e.unicode()) {
            case 'n': out.append(u'\n'); break;
            case 't': out.append(u'\t'); break;
            case 'r': out.append(u'\r'); break;
            case 'U':
            case 'u': {
                bool ok = false;
                const uint code = text_.mid(pos_, 4).toUInt(&ok, 16);
                if (!ok)
                    return std::nullopt;
                pos_ += 4;
                out.append(QChar(char16_t(code)));
                break;
            }
            default: out.append(e); break;
            }
        }
        return std::nullopt;
    }

    QString text_;
    qsizetype pos_ = 0;
    qint64 entries_ = 0;
};
} // namespace

std::optional<QHash<QString, QString>> parseStrings(const QByteArray &bytes) {
    if (bytes.startsWith("bplist") || bytes.trimmed().startsWith("<?xml") || bytes.trimmed().startsWith("<plist")) {
        const auto dictionary = parsePropertyListDictionary(bytes);
        if (!dictionary)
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
