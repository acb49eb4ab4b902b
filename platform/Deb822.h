// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// dpkg's status file and any other deb822 text: stanzas of "Name: value"
// fields separated by blank lines (a line of only blanks is one too). A
// line that starts with a space or tab continues the field above; a line
// without a colon, or one that continues nothing, is skipped. A trailing CR
// is dropped from every line, and a line starting with "#" is a comment.
// Fills views into the text: no copies.
struct Deb822Field {
    std::string_view name;
    // Blanks around it trimmed; continuation lines stay in it as written,
    // each after its line break.
    std::string_view value;
};

class Deb822Stanza {
public:
    // The first field called `name`, compared without ASCII case as deb822
    // names are; nothing when the stanza has none.
    std::optional<std::string_view> value(std::string_view name) const;
    const std::vector<Deb822Field> &fields() const { return fields_; }

private:
    friend class Deb822Reader;
    std::vector<Deb822Field> fields_;
};

class Deb822Reader {
public:
    // A desktop's status file is a few megabytes; a bigger one than this
    // is not read.
    static constexpr std::int64_t maxFileBytes = 64 * 1024 * 1024;
    // Fields past this many in one stanza are dropped.
    static constexpr std::size_t maxFields = 512;

    // The bytes of a deb822 file; nothing when unreadable, not a regular
    // file or larger than maxFileBytes.
    static std::optional<QByteArray> readFile(const std::filesystem::path &path);

    // `text` must outlive the reader and every stanza it fills.
    explicit Deb822Reader(std::string_view text) : text_(text) {}

    // Fills `stanza` with the next stanza that has a field; false at the end.
    bool next(Deb822Stanza &stanza);

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace platform
