// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PropertyListXml.h"

#include "platform/PropertyListLimits.h"

#include <QDateTime>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Only the part of XML a property list uses is read, in one pass and without
// recursion: elements (attributes skipped), text with the five predefined
// entities and character references, CDATA, comments, processing
// instructions and a DOCTYPE without an internal subset. A general XML parser
// does more than we need and is not safe here: Qt 6.4's QXmlStreamReader takes
// time quadratic in the attributes of one tag.

enum class Kind { plist, dict, array, key, string, integer, real, yes, no, date, data };

// Matches the exact, case-sensitive name. An unknown element gives nothing, which makes value()
// refuse the list.
std::optional<Kind> kindOf(std::string_view name) {
    static constexpr std::pair<std::string_view, Kind> names[] = {
        {"plist", Kind::plist},   {"dict", Kind::dict},       {"array", Kind::array}, {"key", Kind::key},
        {"string", Kind::string}, {"integer", Kind::integer}, {"real", Kind::real},   {"true", Kind::yes},
        {"false", Kind::no},      {"date", Kind::date},       {"data", Kind::data},
    };
    for (const auto &[text, kind] : names) {
        if (text == name)
            return kind;
    }
    return std::nullopt;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes from 0x80 up are accepted so that names in multi-byte UTF-8 stay whole; the cast is needed
// where char is signed.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which readReference has checked.
// U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void appendUtf8(std::string &out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

std::optional<QVariant> integerValue(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no plus, and because it may stand
    // before a hex prefix: "-0x1F" becomes 0x1F with negative set, then -31.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // A bare "0x" is too short for this branch, stays decimal and fails below, where parsing stops
    // at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    quint64 magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // Refuses numbers beyond 64 bits and trailing characters, such as "12a", where end stops
    // before the a.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // Non-negative numbers are returned unsigned, so values up to 18446744073709551615 survive;
    // callers see qulonglong here and qint64 for negative ones. "-0" becomes unsigned zero.
    if (!negative || magnitude == 0)
        return QVariant(qulonglong(magnitude));
    // The magnitude of the lowest qint64, 9223372036854775808, is one more than the highest
    // qint64. It has its own case below because negating it as a qint64 would overflow.
    constexpr quint64 smallest = quint64(std::numeric_limits<qint64>::max()) + 1;
    if (magnitude > smallest)
        return std::nullopt;
    return QVariant(magnitude == smallest ? std::numeric_limits<qint64>::min() : -qint64(magnitude));
}

std::optional<QVariant> realValue(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes a minus of its own for doubles, so without this test "--5" would parse as
    // -5 and be negated to 5.
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return QVariant(negative ? -value : value);
}

// Turns the collected text of one element into a value, or nothing when the text does not suit the
// kind, which fails the whole list. Strings keep their surrounding space; numbers and dates are
// trimmed.
std::optional<QVariant> scalarValue(Kind kind, const std::string &text) {
    switch (kind) {
    case Kind::string:
        return QVariant(QString::fromUtf8(text.data(), qsizetype(text.size())));
    case Kind::integer:
        return integerValue(text);
    case Kind::real:
        return realValue(text);
    case Kind::yes:
    case Kind::no:
        // The element name carries the value, so anything but white space inside is refused.
        if (!trimmed(text).empty())
            return std::nullopt;
        return QVariant(kind == Kind::yes);
    case Kind::date: {
        const std::string_view value = trimmed(text);
        QDateTime date = QDateTime::fromString(QString::fromLatin1(value.data(), qsizetype(value.size())), Qt::ISODate);
        if (!date.isValid())
            return std::nullopt;
        // Converted so that dates written with different offsets come out in the same time zone.
        return QVariant(date.toUTC());
    }
    case Kind::data:
        // By default fromBase64 skips characters outside its alphabet, so line breaks and
        // indentation in the element need no stripping.
        return QVariant(QByteArray::fromBase64(QByteArray(text.data(), qsizetype(text.size()))));
    default:
        return std::nullopt;
    }
}

// Pulls tokens from the text with next() and assembles them in value(). Token names are views into
// text_, so the bytes must outlive the reader. Position, buffer and node count are not reset, so
// one reader serves one read() call.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : text_(text) {}

    std::optional<QVariant> read() {
        if (!skipProlog())
            return std::nullopt;
        Token token = next();
        if (token.type != Token::start)
            return std::nullopt;
        // The plist wrapper is optional: a document that starts with a value element is read
        // directly.
        if (token.name == "plist") {
            if (token.selfClosing)
                return std::nullopt;
            // The root value; whatever follows it is not read.
            token = nextSkippingSpace();
            if (token.type != Token::start)
                return std::nullopt;
        }
        return value(token);
    }

private:
    struct Token {
        // The default type is error, so a plain "return {}" in the token functions reports
        // malformed input.
        enum Type { end, start, close, text, error } type = error;
        std::string_view name;
        bool selfClosing = false;
    };

    // A list or dictionary still being filled. An array uses list; a dictionary uses map, with key
    // and hasKey holding a key that waits for its value.
    struct Container {
        Kind kind;
        QVariantList list;
        QVariantMap map;
        QString key;
        bool hasKey = false;
    };

    bool atEnd() const { return pos_ >= text_.size(); }
    // Near the end substr yields a shorter piece, which compares unequal, so no length test is
    // needed. pos_ must not exceed the size, or substr throws.
    bool startsWith(std::string_view prefix) const { return text_.substr(pos_, prefix.size()) == prefix; }

    void skipSpace() {
        while (!atEnd() && isSpace(text_[pos_]))
            ++pos_;
    }

    // Moves past `terminator`; false when it never comes.
    bool skipPast(std::string_view terminator) {
        const size_t found = text_.find(terminator, pos_);
        if (found == std::string_view::npos)
            return false;
        pos_ = found + terminator.size();
        return true;
    }

    // The XML declaration, comments, processing instructions and one DOCTYPE.
    bool skipProlog() {
        // The UTF-8 byte-order mark is accepted at the very start alone, before any space is
        // skipped.
        if (startsWith("\xEF\xBB\xBF"))
            pos_ += 3;
        bool doctype = false;
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                if (!skipPast("?>"))
                    return false;
            } else if (startsWith("<!--")) {
                // Steps over the opening first, so that its own dashes cannot serve as the start
                // of "-->", as they would in "<!-->".
                pos_ += 4;
                if (!skipPast("-->"))
                    return false;
            } else if (startsWith("<!DOCTYPE")) {
                if (doctype || !skipDoctype())
                    return false;
                doctype = true;
            } else {
                return true;
            }
        }
    }

    // An internal subset could declare entities; property lists never have one.
    bool skipDoctype() {
        // Nine is the length of "<!DOCTYPE", which the caller has matched.
        pos_ += 9;
        while (!atEnd()) {
            const char c = text_[pos_++];
            if (c == '>')
                return true;
            if (c == '[')
                return false;
            // A quoted identifier is jumped over whole, so a '>' or '[' inside it neither ends the
            // DOCTYPE nor looks like an internal subset.
            if (c == '"' || c == '\'') {
                const size_t close = text_.find(c, pos_);
                if (close == std::string_view::npos)
                    return false;
                pos_ = close + 1;
            }
        }
        return false;
    }

    // Returns an empty view, without moving, when no name character comes next; callers treat that
    // as malformed.
    std::string_view name() {
        const size_t begin = pos_;
        while (!atEnd() && isNameChar(text_[pos_]))
            ++pos_;
        return text_.substr(begin, pos_ - begin);
    }

    // The next tag or run of text; comments and processing instructions are
    // skipped, CDATA is text. Text is decoded into `text_buffer_`.
    Token next() {
        for (;;) {
            if (atEnd())
                return {Token::end, {}};
            if (text_[pos_] != '<')
                return readText();
            // The special openings are tried before the general start tag. Any other "<!" falls
            // through to it and fails, since '!' cannot begin a name.
            if (startsWith("<!--")) {
                pos_ += 4;
                if (!skipPast("-->"))
                    return {};
                continue;
            }
            if (startsWith("<?")) {
                if (!skipPast("?>"))
                    return {};
                continue;
            }
            if (startsWith("<![CDATA[")) {
                pos_ += 9;
                const size_t close = text_.find("]]>", pos_);
                if (close == std::string_view::npos)
                    return {};
                // Copied raw, so "&lt;" inside CDATA stays four characters. Text beside it arrives
                // as a separate token, and content() joins the pieces.
                buffer_.assign(text_.substr(pos_, close - pos_));
                pos_ = close + 3;
                return {Token::text, {}};
            }
            if (startsWith("</")) {
                pos_ += 2;
                // The name is read before the space, so "</key >" is accepted and "</ key>" is
                // not.
                Token token{Token::close, name()};
                skipSpace();
                if (token.name.empty() || atEnd() || text_[pos_] != '>')
                    return {};
                ++pos_;
                return token;
            }
            ++pos_;
            Token token{Token::start, name()};
            // skipAttributes also consumes the closing '>', leaving the position on the element's
            // content.
            if (token.name.empty() || !skipAttributes(token.selfClosing))
                return {};
            return token;
        }
    }

    // For places between elements, where indentation is fine but other text is an error. The blank
    // run is dropped.
    Token nextSkippingSpace() {
        for (;;) {
            Token token = next();
            if (token.type != Token::text)
                return token;
            if (!trimmed(buffer_).empty())
                return {};
        }
    }

    // Attributes carry nothing a property list needs; they are only stepped over.
    bool skipAttributes(bool &selfClosing) {
        for (;;) {
            skipSpace();
            if (atEnd())
                return false;
            if (text_[pos_] == '>') {
                ++pos_;
                return true;
            }
            if (startsWith("/>")) {
                pos_ += 2;
                selfClosing = true;
                return true;
            }
            if (name().empty())
                return false;
            skipSpace();
            if (atEnd() || text_[pos_] != '=')
                return false;
            ++pos_;
            skipSpace();
            if (atEnd() || (text_[pos_] != '"' && text_[pos_] != '\''))
                return false;
            // Goes straight to the matching quote, so a '>' or "/>" in an attribute value does not
            // end the tag, and each byte is passed once.
            const size_t close = text_.find(text_[pos_], pos_ + 1);
            if (close == std::string_view::npos)
                return false;
            pos_ = close + 1;
        }
    }

    Token readText() {
        buffer_.clear();
        // The run ends at the next tag; found once, so references cost no rescans.
        size_t end = text_.find('<', pos_);
        if (end == std::string_view::npos)
            end = text_.size();
        // Cut at the end of the run but not at its start, so positions found in it are also
        // positions in text_, and the search for '&' stops at the next tag. For "a&lt;b" the
        // buffer grows as "a", "a<", "a<b".
        const std::string_view run = text_.substr(0, end);
        while (pos_ < end) {
            const size_t amp = run.find('&', pos_);
            if (amp == std::string_view::npos) {
                buffer_.append(text_.substr(pos_, end - pos_));
                pos_ = end;
                break;
            }
            buffer_.append(text_.substr(pos_, amp - pos_));
            pos_ = amp;
            if (!readReference(end))
                return {};
        }
        return {Token::text, {}};
    }

    // `&name;` or `&#N;` / `&#xN;` at the position, ending before `end`.
    bool readReference(size_t end) {
        // The semicolon must come within 12 characters of the '&', so the body has at most 11. The
        // longest plain forms, such as "&#x10FFFF;", fit easily.
        const size_t semicolon = text_.substr(0, std::min(end, pos_ + 13)).find(';', pos_);
        if (semicolon == std::string_view::npos)
            return false;
        const std::string_view body = text_.substr(pos_ + 1, semicolon - pos_ - 1);
        pos_ = semicolon + 1;
        static constexpr std::pair<std::string_view, char> named[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto &[entity, c] : named) {
            if (body == entity) {
                buffer_ += c;
                return true;
            }
        }
        if (body.size() < 2 || body[0] != '#')
            return false;
        // "&#x41;" and "&#65;" both give A. A capital X is not taken as hex and fails as a decimal
        // digit.
        const bool hex = body[1] == 'x';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty() || digits.front() == '-' || digits.front() == '+')
            return false;
        quint32 code = 0;
        const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        // Zero, surrogates and values past the Unicode range are refused here, as appendUtf8 would
        // encode them without complaint.
        if (error != std::errc() || last != digits.data() + digits.size() || code == 0 || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        appendUtf8(buffer_, char32_t(code));
        return true;
    }

    // The text of a scalar element whose start tag was just read.
    std::optional<std::string> content(const Token &tag) {
        std::string text;
        // A self-closing element has no end tag to wait for; its content is empty, so <string/> is
        // an empty string.
        if (tag.selfClosing)
            return text;
        for (;;) {
            // Text may come in several tokens, since a comment or CDATA splits it: "ab<!--x-->cd"
            // yields "abcd". A child element, a different end tag or the end of input fails.
            const Token token = next();
            if (token.type == Token::text) {
                text += buffer_;
            } else if (token.type == Token::close && token.name == tag.name) {
                return text;
            } else {
                return std::nullopt;
            }
        }
    }

    // The value whose start tag is `tag`, with everything it contains. An
    // explicit stack stands in for recursion.
    std::optional<QVariant> value(Token tag) {
        std::vector<Container> stack;
        for (;;) {
            const auto kind = kindOf(tag.name);
            // Each value is counted before it is built, so the limit stops the work early. Keys
            // are counted further down: a dictionary with two scalar entries costs 1 + 2 + 2 = 5
            // nodes. A key element is refused here because the inner loop handles keys in their
            // proper place.
            if (!kind || *kind == Kind::plist || *kind == Kind::key || !countNode())
                return std::nullopt;
            std::optional<QVariant> done;
            if (*kind == Kind::dict || *kind == Kind::array) {
                // An empty container is finished at once and never goes on the stack, so it does
                // not count towards the depth.
                if (tag.selfClosing)
                    done = *kind == Kind::dict ? QVariant(QVariantMap()) : QVariant(QVariantList());
                else if (stack.size() >= size_t(kPropertyListMaxDepth))
                    return std::nullopt;
                else
                    stack.push_back(Container{*kind, {}, {}, {}});
            } else {
                const auto text = content(tag);
                if (!text)
                    return std::nullopt;
                done = scalarValue(*kind, *text);
                if (!done)
                    return std::nullopt;
            }
            // Hand finished values to their container until a new value starts.
            for (;;) {
                if (done) {
                    // With no container open, the finished value is the root.
                    if (stack.empty())
                        return done;
                    Container &top = stack.back();
                    if (top.kind == Kind::array) {
                        top.list.append(std::move(*done));
                    } else {
                        // insert replaces an earlier entry, so the last of duplicate keys wins.
                        top.map.insert(top.key, std::move(*done));
                        top.hasKey = false;
                    }
                    // The moved-from optional still counts as set; without the reset the next pass
                    // would store it again.
                    done.reset();
                }
                const Token token = nextSkippingSpace();
                // The stack cannot be empty here: a finished root has returned above, and
                // otherwise a container is open. The reference is fetched anew because the block
                // above may not have run.
                Container &top = stack.back();
                if (token.type == Token::close) {
                    // The end tag must match the innermost container, and a dictionary cannot
                    // close on a key without a value.
                    if (token.name != (top.kind == Kind::dict ? "dict" : "array") || top.hasKey)
                        return std::nullopt;
                    // The contents are moved out before pop_back destroys them. The next pass
                    // hands the result to the enclosing container or returns it.
                    done = top.kind == Kind::dict ? QVariant(std::move(top.map)) : QVariant(std::move(top.list));
                    stack.pop_back();
                    continue;
                }
                if (token.type != Token::start)
                    return std::nullopt;
                // Keys and values alternate in a dictionary: without a pending key the next
                // element has to be a key. With one pending, or in an array, the start tag goes to
                // the outer loop as a new value.
                if (top.kind == Kind::dict && !top.hasKey) {
                    if (token.name != "key" || !countNode())
                        return std::nullopt;
                    const auto key = content(token);
                    if (!key)
                        return std::nullopt;
                    top.key = QString::fromUtf8(key->data(), qsizetype(key->size()));
                    top.hasKey = true;
                    continue;
                }
                tag = token;
                break;
            }
        }
    }

    // The count includes the node being added, so exactly kPropertyListMaxNodes nodes pass and the
    // next one fails.
    bool countNode() { return ++nodes_ <= kPropertyListMaxNodes; }

    std::string_view text_;
    size_t pos_ = 0;
    // Holds the latest text token and is overwritten by the next, so callers must use or copy it
    // before calling next() again.
    std::string buffer_;
    qint64 nodes_ = 0;
};

} // namespace

std::optional<QVariant> readXmlPropertyList(QByteArrayView bytes) {
    // A 16-bit byte-order mark selects the decoder. Other input is read as UTF-8, whatever its XML
    // declaration says, because the prolog is skipped unread.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto decode = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                                     QStringDecoder::Flag::Stateless);
        // The mark is cut off first. Decoding takes place on conversion to QString, so hasError()
        // has to be asked afterwards.
        const QString text = decode(bytes.sliced(2));
        if (decode.hasError())
            return std::nullopt;
        // Kept in a local because the reader holds just a view of it; the values it returns own
        // their data and outlive this buffer.
        const QByteArray utf8 = text.toUtf8();
        return XmlReader(std::string_view(utf8.constData(), size_t(utf8.size()))).read();
    }
    return XmlReader(std::string_view(bytes.data(), size_t(bytes.size()))).read();
}

} // namespace platform
