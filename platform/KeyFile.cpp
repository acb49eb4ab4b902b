// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyFile.h"

#include "platform/FileSystem.h"

#include "platform/TextCase.h"

namespace platform {

namespace {

bool isKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// A key with an optional [locale]; the locale may hold letters, digits, "_",
// "@", "." and "-".
bool isValidKey(std::string_view key) {
    // When there is no "[", find answers npos and substr(0, npos) takes the whole key, so plain
    // and localized keys share the same name check.
    const size_t open = key.find('[');
    const std::string_view name = key.substr(0, open);
    if (name.empty())
        return false;
    for (char c : name) {
        if (!isKeyCharacter(c))
            return false;
    }
    if (open == std::string_view::npos)
        return true;
    // At least one character must stand between the brackets: in "Name[]" the bracket is at 4 and
    // the size is 6, below 7, so it is refused, while "Name[d]" passes.
    if (key.back() != ']' || key.size() < open + 3)
        return false;
    for (char c : key.substr(open + 1, key.size() - open - 2)) {
        if (!isKeyCharacter(c) && c != '_' && c != '@' && c != '.')
            return false;
    }
    return true;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    // A carriage return is cut only at the end, which lets files with CRLF line ends parse like
    // those with LF.
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Checks before converting because QString::fromUtf8 would put replacement characters in place of
// bad bytes instead of reporting them.
std::optional<QString> decodeUtf8(std::string_view bytes) {
    if (!isValidUtf8(bytes))
        return std::nullopt;
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Unescapes one value; with `listSeparator` "\;" stays as a marker the list
// split understands (kept as "\;").
std::optional<std::string> unescape(std::string_view raw, bool keepEscapedSemicolon) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // A backslash as the last character has nothing to escape, so the whole value is refused.
        if (++i == raw.size())
            return std::nullopt;
        switch (raw[i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += keepEscapedSemicolon ? "\\\\" : "\\";
            break;
        case ';':
            if (!keepEscapedSemicolon)
                return std::nullopt;
            out += "\\;";
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

// Checks the structure of lines, groups and keys, but stores values still escaped and with their
// encoding unchecked. The getters do that work on each call, so a bad value spoils only its own
// key and not the file.
std::optional<KeyFile> KeyFile::parse(const QByteArray &bytes) {
    KeyFile file;
    // Points into file.groups_, whose map nodes stay in place as further groups are added. It is
    // null until the first header, which is how a key before any group is noticed.
    std::map<std::string, std::string> *current = nullptr;
    const std::string_view text(bytes.constData(), size_t(bytes.size()));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        // For a last line without a newline this goes one past the size, which ends the loop.
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3)
                return std::nullopt;
            const std::string name(line.substr(1, line.size() - 2));
            // The unsigned type matters: with a signed char, UTF-8 bytes from 0x80 up would be
            // negative and fail the control character test.
            for (unsigned char c : name) {
                if (c < 0x20 || c == 0x7f || c == '[' || c == ']')
                    return std::nullopt;
            }
            if (file.groups_.contains(name))
                return std::nullopt;
            // Must run before the insertion below. The map sorts its groups by name, so the file's
            // first group could not be found from it later.
            if (file.groups_.empty())
                file.firstGroup_ = name;
            current = &file.groups_[name];
            continue;
        }
        // Only the first "=" separates; "Exec=env A=b" gives the key Exec and the value "env A=b".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || !current)
            return std::nullopt;
        const std::string_view key = trimmed(line.substr(0, equals));
        if (!isValidKey(key))
            return std::nullopt;
        // Leading blanks of the value go; trailing ones were cut with the line.
        (*current)[std::string(key)] = std::string(trimmed(line.substr(equals + 1)));
    }
    return file;
}

std::optional<KeyFile> KeyFile::read(const std::filesystem::path &path) {
    const auto bytes = readFileBytes(path, 1024 * 1024);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

// The names come in the map's sorted order, not in file order.
std::vector<std::string> KeyFile::groups() const {
    std::vector<std::string> names;
    for (const auto &[name, keys] : groups_)
        names.push_back(name);
    return names;
}

// The pointer leads into groups_, so it must not outlive this object. Null means absent; a key
// with nothing after "=" gives a pointer to an empty string.
const std::string *KeyFile::raw(const std::string &group, const std::string &key) const {
    const auto found = groups_.find(group);
    if (found == groups_.end())
        return nullptr;
    const auto value = found->second.find(key);
    return value == found->second.end() ? nullptr : &value->second;
}

bool KeyFile::hasKey(const std::string &group, const std::string &key) const {
    return raw(group, key) != nullptr;
}

std::optional<QString> KeyFile::string(const std::string &group, const std::string &key) const {
    const std::string *value = raw(group, key);
    if (!value)
        return std::nullopt;
    const auto unescaped = unescape(*value, false);
    if (!unescaped)
        return std::nullopt;
    return decodeUtf8(*unescaped);
}

std::optional<QString> KeyFile::localeString(const std::string &group, const std::string &key,
                                             const std::string &locale) const {
    // lang_COUNTRY.ENCODING@MODIFIER: the encoding plays no part.
    std::string name = locale;
    std::string modifier;
    // The modifier has to be cut off before the encoding, since it comes last: "de_DE.UTF-8@euro"
    // first yields "euro", then "de_DE". Cutting at the dot first would drop the modifier too.
    if (const size_t at = name.find('@'); at != std::string::npos) {
        modifier = name.substr(at + 1);
        name.resize(at);
    }
    if (const size_t dot = name.find('.'); dot != std::string::npos)
        name.resize(dot);
    std::string lang = name, country;
    if (const size_t underscore = name.find('_'); underscore != std::string::npos) {
        lang = name.substr(0, underscore);
        country = name.substr(underscore + 1);
    }
    std::vector<std::string> candidates;
    // Tested after the encoding is gone, so "C.UTF-8" also counts as "C" and goes straight to the
    // plain key.
    if (!lang.empty() && lang != "C" && lang != "POSIX") {
        if (!country.empty() && !modifier.empty())
            candidates.push_back(lang + "_" + country + "@" + modifier);
        if (!country.empty())
            candidates.push_back(lang + "_" + country);
        if (!modifier.empty())
            candidates.push_back(lang + "@" + modifier);
        candidates.push_back(lang);
    }
    for (const auto &candidate : candidates) {
        // A translation that is present but cannot be decoded counts as absent, and the next
        // candidate is tried.
        if (auto value = string(group, key + "[" + candidate + "]"))
            return value;
    }
    return string(group, key);
}

// Compares the stored text exactly, without unescaping, so "True" gives nothing.
std::optional<bool> KeyFile::boolean(const std::string &group, const std::string &key) const {
    const std::string *value = raw(group, key);
    if (!value)
        return std::nullopt;
    if (*value == "true" || *value == "1")
        return true;
    if (*value == "false" || *value == "0")
        return false;
    return std::nullopt;
}

QStringList KeyFile::stringList(const std::string &group, const std::string &key) const {
    const std::string *value = raw(group, key);
    if (!value)
        return {};
    const auto unescaped = unescape(*value, true);
    if (!unescaped)
        return {};
    QStringList parts;
    std::string part;
    // Ends the current part. An empty one is dropped and still counts as success; false means
    // invalid UTF-8, on which the callers give up the whole list.
    auto flush = [&]() -> bool {
        if (!part.empty()) {
            const auto text = decodeUtf8(part);
            if (!text)
                return false;
            parts.append(*text);
        }
        part.clear();
        return true;
    };
    const std::string &s = *unescaped;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            part += s[++i]; // "\;" and "\\" kept from unescape
            continue;
        }
        // Splitting bytes before decoding is sound because ";" is ASCII and cannot occur inside a
        // multibyte UTF-8 character.
        if (s[i] == ';') {
            if (!flush())
                return {};
            continue;
        }
        part += s[i];
    }
    // Takes the part after the last separator; for "a;b;" it is empty and adds nothing.
    if (!flush())
        return {};
    return parts;
}

} // namespace platform
