// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RpmHeader.h"

#include <cstring>

namespace platform {

namespace {

enum Tag : std::uint32_t {
    nameTag = 1000,
    versionTag = 1001,
    releaseTag = 1002,
    epochTag = 1003,
    installTimeTag = 1008,
    archTag = 1022,
    oldFileNamesTag = 1027,
    dirIndexesTag = 1116,
    baseNamesTag = 1117,
    dirNamesTag = 1118,
};

enum Type : std::uint32_t { int32Type = 4, stringType = 6, stringArrayType = 8, i18nStringType = 9 };

// More files than any package ships: a list beyond it is not read.
constexpr std::uint32_t kMaxItems = 1u << 20;

std::uint32_t bigEndian32(const char *bytes) {
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | std::uint32_t(b[3]);
}

struct Entry {
    std::uint32_t type = 0;
    std::uint32_t offset = 0;
    std::uint32_t count = 0;
};

// `count` strings, each ended by a NUL, from `offset` of the data.
bool readStrings(std::string_view data, const Entry &entry, std::vector<std::string_view> &out) {
    if (entry.type != stringType && entry.type != i18nStringType && entry.type != stringArrayType)
        return false;
    // Each string takes at least its NUL: a count beyond the data is a lie.
    if (entry.offset >= data.size() || entry.count > data.size() - entry.offset || entry.count > kMaxItems)
        return false;
    out.clear();
    std::size_t at = entry.offset;
    for (std::uint32_t i = 0; i < entry.count; ++i) {
        const void *end = std::memchr(data.data() + at, '\0', data.size() - at);
        if (!end)
            return false;
        const std::size_t length = std::size_t(static_cast<const char *>(end) - (data.data() + at));
        out.push_back(data.substr(at, length));
        at += length + 1;
    }
    return true;
}

std::optional<std::string_view> readString(std::string_view data, const Entry &entry) {
    if ((entry.type != stringType && entry.type != i18nStringType && entry.type != stringArrayType) || entry.count < 1)
        return std::nullopt;
    std::vector<std::string_view> one;
    if (!readStrings(data, Entry{entry.type, entry.offset, 1}, one))
        return std::nullopt;
    return one.front();
}

bool readInt32s(std::string_view data, const Entry &entry, std::vector<std::uint32_t> &out) {
    if (entry.type != int32Type || entry.offset > data.size() || entry.count > (data.size() - entry.offset) / 4 ||
        entry.count > kMaxItems)
        return false;
    out.resize(entry.count);
    for (std::uint32_t i = 0; i < entry.count; ++i)
        out[i] = bigEndian32(data.data() + entry.offset + 4 * std::size_t(i));
    return true;
}

std::optional<std::uint32_t> readInt32(std::string_view data, const Entry &entry) {
    std::vector<std::uint32_t> values;
    if (entry.count < 1 || !readInt32s(data, Entry{entry.type, entry.offset, 1}, values))
        return std::nullopt;
    return values.front();
}

} // namespace

std::string RpmHeader::versionRelease() const {
    std::string text(version);
    if (!release.empty())
        text.append("-").append(release);
    return text;
}

std::optional<RpmHeader> RpmHeader::parse(std::string_view blob) {
    if (blob.size() < 8 || blob.size() > maxBlobBytes)
        return std::nullopt;
    const std::uint32_t entries = bigEndian32(blob.data());
    const std::uint32_t dataBytes = bigEndian32(blob.data() + 4);
    if (entries < 1 || entries > maxEntries || dataBytes > maxBlobBytes ||
        8 + 16 * std::size_t(entries) + dataBytes > blob.size())
        return std::nullopt;
    const std::string_view data = blob.substr(8 + 16 * std::size_t(entries), dataBytes);

    // The first entry of each wanted tag counts, as rpm's lookup finds one.
    Entry name, version, release, epoch, installTime, arch, oldNames, dirIndexes, baseNames, dirNames;
    bool seen[10] = {};
    for (std::uint32_t i = 0; i < entries; ++i) {
        const char *at = blob.data() + 8 + 16 * std::size_t(i);
        const Entry entry{bigEndian32(at + 4), bigEndian32(at + 8), bigEndian32(at + 12)};
        const std::uint32_t tag = bigEndian32(at);
        auto keep = [&](int slot, Entry &into) {
            if (!seen[slot]) {
                seen[slot] = true;
                into = entry;
            }
        };
        switch (tag) {
        case nameTag:
            keep(0, name);
            break;
        case versionTag:
            keep(1, version);
            break;
        case releaseTag:
            keep(2, release);
            break;
        case epochTag:
            keep(3, epoch);
            break;
        case installTimeTag:
            keep(4, installTime);
            break;
        case archTag:
            keep(5, arch);
            break;
        case oldFileNamesTag:
            keep(6, oldNames);
            break;
        case dirIndexesTag:
            keep(7, dirIndexes);
            break;
        case baseNamesTag:
            keep(8, baseNames);
            break;
        case dirNamesTag:
            keep(9, dirNames);
            break;
        default:
            break;
        }
    }
    if (!seen[0])
        return std::nullopt;
    RpmHeader header;
    const auto nameText = readString(data, name);
    if (!nameText || nameText->empty())
        return std::nullopt;
    header.name = *nameText;
    if (seen[1])
        header.version = readString(data, version).value_or(std::string_view());
    if (seen[2])
        header.release = readString(data, release).value_or(std::string_view());
    if (seen[3])
        header.epoch = readInt32(data, epoch);
    if (seen[4])
        header.installTime = readInt32(data, installTime);
    if (seen[5])
        header.arch = readString(data, arch).value_or(std::string_view());

    // A file list whose parts disagree is no list: the package owns nothing we can name.
    if (seen[7] && seen[8] && seen[9]) {
        const bool read = readInt32s(data, dirIndexes, header.dirIndexes_) &&
                          readStrings(data, baseNames, header.baseNames_) &&
                          readStrings(data, dirNames, header.dirNames_);
        bool consistent = read && header.dirIndexes_.size() == header.baseNames_.size();
        for (std::size_t i = 0; consistent && i < header.dirIndexes_.size(); ++i)
            consistent = header.dirIndexes_[i] < header.dirNames_.size();
        if (!consistent) {
            header.dirIndexes_.clear();
            header.baseNames_.clear();
            header.dirNames_.clear();
        }
    } else if (seen[6] && !readStrings(data, oldNames, header.oldNames_)) {
        header.oldNames_.clear();
    }
    return header;
}

} // namespace platform
