// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One package's header as the rpm database stores it (the blob of its
// Packages table): a count of index entries and of data bytes, the entries
// (tag, type, offset, count; big-endian), then the data. Only the tags
// Brushwick asks for are read; every offset, count and string is checked
// against the blob, so any bytes give a header or nothing. Views into the
// blob: it must outlive the header.
class RpmHeader {
public:
    // rpm refuses headers past these itself; a blob beyond them is not read.
    static constexpr std::size_t maxBlobBytes = 64 * 1024 * 1024;
    static constexpr std::uint32_t maxEntries = 0xffff;
    // Paths are put together only up to this many bytes per header.
    static constexpr std::size_t maxFileListBytes = 64 * 1024 * 1024;

    // Nothing when the blob is malformed or names no package.
    static std::optional<RpmHeader> parse(std::string_view blob);

    std::string_view name;
    std::string_view version;
    std::string_view release;
    std::optional<std::uint32_t> epoch;
    std::optional<std::uint32_t> installTime; // seconds since the epoch
    std::string_view arch;

    // "1.2-3": what rpm -q shows after the name (the epoch left out, as
    // users know the version).
    std::string versionRelease() const;
    // How many files the header lists (0 when its file tags disagree).
    std::size_t fileCount() const { return dirIndexes_.size() + oldNames_.size(); }
    // Calls visit(path) for every listed file whose path starts with
    // `prefix`; stops early when visit returns false or the paths pass
    // maxFileListBytes.
    template <class Visit> void forEachFile(std::string_view prefix, Visit visit) const {
        std::string path;
        std::size_t made = 0;
        for (const std::string_view old : oldNames_) {
            if (old.starts_with(prefix) && ((made += old.size()) > maxFileListBytes || !visit(std::string(old))))
                return;
        }
        for (std::size_t i = 0; i < dirIndexes_.size(); ++i) {
            const std::string_view dir = dirNames_[dirIndexes_[i]];
            const std::string_view base = baseNames_[i];
            // The directory decides most cases without building the path.
            if (dir.size() >= prefix.size() ? !dir.starts_with(prefix)
                                            : !prefix.starts_with(dir) || !base.starts_with(prefix.substr(dir.size())))
                continue;
            path.assign(dir).append(base);
            if ((made += path.size()) > maxFileListBytes || !visit(path))
                return;
        }
    }

private:
    std::vector<std::string_view> baseNames_;
    std::vector<std::string_view> dirNames_;
    std::vector<std::uint32_t> dirIndexes_;
    std::vector<std::string_view> oldNames_; // headers from before rpm 4.1 name their files whole
};

} // namespace platform
