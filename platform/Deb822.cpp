// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Deb822.h"

#include "platform/FileSystem.h"

#include <algorithm>

namespace platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<std::string_view> Deb822Stanza::value(std::string_view name) const {
    for (const auto &field : fields_) {
        if (sameName(field.name, name))
            return field.value;
    }
    return std::nullopt;
}

std::optional<QByteArray> Deb822Reader::readFile(const std::filesystem::path &path) {
    return readFileBytes(path, maxFileBytes);
}

bool Deb822Reader::next(Deb822Stanza &stanza) {
    auto &fields = stanza.fields_;
    fields.clear();
    // Whether the line before was a field kept in `fields`, which a
    // continuation line then extends.
    bool continuing = false;
    while (at_ < text_.size()) {
        const size_t end = std::min(text_.find('\n', at_), text_.size());
        std::string_view line = text_.substr(at_, end - at_);
        at_ = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (trimmed(line).empty()) {
            if (!fields.empty())
                return true;
            continuing = false;
            continue;
        }
        if (line.front() == ' ' || line.front() == '\t') {
            if (continuing) {
                auto &value = fields.back().value;
                // From the value's start (or the colon's end) to this line's end.
                value = trimmed(std::string_view(value.data(), size_t(line.data() + line.size() - value.data())));
            }
            continue;
        }
        continuing = false;
        const size_t colon = line.find(':');
        if (line.front() == '#' || colon == std::string_view::npos || colon == 0)
            continue;
        const std::string_view name = line.substr(0, colon);
        if (std::any_of(name.begin(), name.end(), isBlank) || fields.size() >= maxFields)
            continue;
        // An empty value still points just past the colon, so that its
        // continuation lines extend it from there.
        std::string_view value = line.substr(colon + 1);
        const std::string_view inner = trimmed(value);
        fields.push_back({name, inner.empty() ? value.substr(value.size()) : inner});
        continuing = true;
    }
    return !fields.empty();
}

} // namespace platform
