// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The text of pacman's local database files (desc, files): sections headed
// by a line "%NAME%", each value on a line of its own, a blank line ending
// the section. Lines before the first heading, and a heading's line that
// is not one, are skipped; a trailing CR is dropped. Views into the text.
struct PacmanSection {
    std::string_view name; // "NAME", without the percent signs
    std::vector<std::string_view> values;
};

class PacmanSections {
public:
    // A desc is a few kilobytes, a files list rarely a megabyte.
    static constexpr std::int64_t maxFileBytes = 32 * 1024 * 1024;
    // Values past this many in one section are dropped.
    static constexpr std::size_t maxValues = 1u << 20;

    // `text` must outlive the reader and every section it fills.
    explicit PacmanSections(std::string_view text) : text_(text) {}
    // Fills `section` with the next section; false at the end.
    bool next(PacmanSection &section);

    // The first value of section `name` in `text`; empty when it has none.
    static std::string_view first(std::string_view text, std::string_view name);

private:
    bool nextLine(std::string_view &line);
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace platform
