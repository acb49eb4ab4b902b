// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PacmanSections.h"

namespace platform {

bool PacmanSections::nextLine(std::string_view &line) {
    if (at_ >= text_.size())
        return false;
    size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos)
        end = text_.size();
    line = text_.substr(at_, end - at_);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // After a last line without a newline this is one past the size, hence the >= test above.
    at_ = end + 1;
    return true;
}

bool PacmanSections::next(PacmanSection &section) {
    std::string_view line;
    while (nextLine(line)) {
        // The shortest heading is "%A%"; "%%" would give an empty name.
        if (line.size() < 3 || !line.starts_with('%') || !line.ends_with('%'))
            continue;
        section.name = line.substr(1, line.size() - 2);
        section.values.clear();
        // Only a blank line or the end of the text stops this, so a "%NAME%" line before then is a
        // value.
        while (nextLine(line) && !line.empty()) {
            // Lines past the cap are still consumed, so the next call does not start mid-section.
            if (section.values.size() < maxValues)
                section.values.push_back(line);
        }
        return true;
    }
    return false;
}

std::string_view PacmanSections::first(std::string_view text, std::string_view name) {
    PacmanSections reader(text);
    PacmanSection section;
    while (reader.next(section)) {
        if (section.name == name)
            return section.values.empty() ? std::string_view() : section.values.front();
    }
    return {};
}

} // namespace platform
