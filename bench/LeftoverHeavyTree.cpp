// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/LeftoverHeavyTree.h"

#include "tests/support/TreeWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

namespace bench {

namespace fs = std::filesystem;

namespace {

// Fills library folders with trees of a given number of entries. All names, sizes and shapes are
// drawn from one seeded generator, so adding, dropping or reordering a single draw changes
// everything made after it. The writer's statistics add up over all calls to libraryFolder.
class HeavyMaker {
public:
    explicit HeavyMaker(std::uint64_t seed) : rng_{seed} {}

    const fixtures::SampleStats &stats() const { return writer_.stats; }

    // `budget` entries below the library folder `path`: owners' folders
    // named like identifiers, each holding a nested tree.
    void libraryFolder(const fs::path &path, size_t budget, bool flat) {
        fs::create_directories(path);
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error("cannot open " + path.string());
        size_t remaining = budget;
        // A new owner is drawn for each top-level entry. The index ends the name, so an owner
        // drawn twice still gives two names, such as com.nimbus7.sync.0 and com.nimbus7.sync.5.
        for (size_t i = 0; remaining > 0; ++i) {
            pickOwner();
            if (flat) {
                // Preferences: property lists by identifier, one level.
                remaining -= file(fd, identifierName(i) + ".plist");
                continue;
            }
            // A share counts the folder itself: 120 means one folder and 119 entries below it. The
            // cap at `remaining` keeps the unsigned subtraction from wrapping.
            const size_t share = std::min(remaining, rng_.between(20, 400));
            remaining -= share;
            // The share is already deducted here, so a folder that can't be made is skipped and
            // the loop still ends.
            const int child = folder(fd, identifierName(i));
            if (child < 0)
                continue;
            fill(child, share - 1, 1);
            ::close(child);
        }
        ::close(fd);
    }

private:
    fixtures::SeededRandom rng_;
    fixtures::TreeWriter writer_;
    std::string owner_; // the identifier every name in the current folder tree builds on
    // Buffer behind the references that identifierName and subfolderName return; the next call of
    // either overwrites it, so use the name at once.
    std::string name_;

    void pickOwner() {
        static constexpr std::array<const char *, 16> vendors = {
            "vendor",  "lumasoft", "brightcode", "nimbus",    "quietware", "orbital", "tidepool",   "hexagon",
            "bluefin", "kestrel",  "papercut",   "driftwood", "ironbark",  "wavelet", "glasshouse", "sparrow"};
        static constexpr std::array<const char *, 12> words = {"word",   "sheets", "sync",   "player",
                                                               "studio", "notes",  "mail",   "capture",
                                                               "reader", "vault",  "sketch", "tasks"};
        if (rng_.chance(0.25)) {
            owner_ = fixtures::kSampleAppIdentifier; // the deep scan's application
            return;
        }
        // Gives names such as com.nimbus7.sync; 16 vendors, 40 numbers and 12 words allow 7,680
        // owners.
        owner_ = std::string("com.") + rng_.pick(vendors) + std::to_string(rng_.below(40)) + "." + rng_.pick(words);
    }

    // com.vendor7.word.3: a base name of three components.
    const std::string &identifierName(size_t i) {
        name_ = owner_ + "." + std::to_string(i);
        return name_;
    }

    // Makes exactly `budget` entries below the open folder `fd`.
    void fill(int fd, size_t budget, int depth) {
        if (budget == 0)
            return;
        // From depth 6 on, or with 8 entries or fewer, the whole budget becomes files, which ends
        // the recursion. Otherwise a few files come first and the rest goes to subfolders.
        const size_t files = depth >= 6 || budget <= 8 ? budget : std::min(budget, rng_.between(3, 30));
        for (size_t i = 0; i < files; ++i)
            entry(fd, i);
        size_t remaining = budget - files;
        for (size_t i = 0; remaining > 0; ++i) {
            // Each subfolder takes roughly a fifth to a half of what is left: with 80 remaining,
            // the draw is between 17 and 41. The last 10 or fewer go into one folder. A share is
            // at least 1, so `share - 1` below can't wrap.
            const size_t share =
                std::min(remaining, remaining <= 10 ? remaining : rng_.between(remaining / 5 + 1, remaining / 2 + 1));
            remaining -= share;
            const int child = folder(fd, subfolderName(i));
            if (child < 0)
                continue;
            fill(child, share - 1, depth + 1);
            ::close(child);
        }
    }

    // One file-like entry: half are named like identifiers.
    void entry(int fd, size_t i) {
        static constexpr std::array<const char *, 6> suffixes = {"cache", "plist", "db", "log", "json", "bin"};
        static constexpr std::array<const char *, 6> plain = {"data_%zu",     "%06zu.log", "Cache.db-%zu",
                                                              "blob-%zu.bin", "index-%zu", "thumb_%zu.jpg"};
        char text[160];
        // Each chance is drawn after the ones before it failed, so the rates apply to what is
        // left: half get identifier names, about 1.5% are lock files, 0.5% packages and 0.14%
        // links. The remaining 48% or so get plain names.
        if (rng_.chance(0.5)) {
            std::snprintf(text, sizeof text, "%s.%zu.%s", owner_.c_str(), i, rng_.pick(suffixes));
        } else if (rng_.chance(0.03)) {
            std::snprintf(text, sizeof text, ".lock-%zu", i);
        } else if (rng_.chance(0.01)) {
            // A package: its contents count, they are never visited.
            std::snprintf(text, sizeof text, "Helper%zu.bundle", i);
            const int package = folder(fd, text);
            if (package >= 0) {
                file(package, "Info.plist");
                ::close(package);
            }
            return;
        } else if (rng_.chance(0.003)) {
            std::snprintf(text, sizeof text, "link-%zu", i);
            // Links don't go through the writer's methods, so they are counted here, and just when
            // the link was made.
            if (::symlinkat("../..", fd, text) == 0)
                ++writer_.stats.links;
            return;
        } else {
            // The pattern is itself the format string, so each one in `plain` must have exactly
            // one %zu.
            std::snprintf(text, sizeof text, rng_.pick(plain), i);
        }
        file(fd, text);
    }

    const std::string &subfolderName(size_t i) {
        static constexpr std::array<const char *, 8> words = {"Data",      "Cache_Data", "Storage",    "Backups",
                                                              "IndexedDB", "Profiles",   "Thumbnails", "Sessions"};
        // Half the subfolders carry the owner on, as in com.nimbus7.sync.part2.41, the others are
        // like Storage-2. The index keeps siblings apart in both forms.
        if (rng_.chance(0.5))
            name_ = owner_ + ".part" + std::to_string(i) + "." + std::to_string(rng_.below(100));
        else
            name_ = std::string(rng_.pick(words)) + "-" + std::to_string(i);
        return name_;
    }

    int folder(int parent, const std::string &name) { return writer_.folder(parent, name); }

    size_t file(int parent, const std::string &name) {
        // The inner draw picks a power of two and the outer one a size below it, so small files
        // are far more common than with one even draw: an exponent of 10 keeps the size under
        // 1,024 bytes.
        return writer_.sparseFile(parent, name, std::int64_t(rng_.below(size_t(1) << rng_.below(21))));
    }
};

} // namespace

fixtures::SampleStats makeLeftoverHeavyTree(const fs::path &home, std::size_t entries) {
    fixtures::SampleStats stats = fixtures::makeSampleHome(home);
    const size_t ordinary = entries * 4 / 5;
    const auto large = fixtures::makeLargeTree(home, ordinary);
    HeavyMaker maker(20240917);
    struct Part {
        const char *folder;
        double weight;
        bool flat;
    };
    static constexpr Part parts[] = {
        {"Library/Application Support", 30, false},
        {"Library/Caches", 30, false},
        {"Library/Containers", 15, false},
        {"Library/Group Containers", 6, false},
        {"Library/Logs", 6, false},
        {"Library/HTTPStorages", 4, false},
        {"Library/WebKit/WebsiteData", 4, false},
        {"Library/Preferences", 5, true},
    };
    double total = 0;
    for (const auto &part : parts)
        total += part.weight;
    // Taken as the remainder, so rounding loses nothing: 1,003 entries split into 802 ordinary and
    // 201 heavy.
    const size_t heavy = entries - ordinary;
    // Weights are relative to their sum, so one can change without adjusting the others. The cast
    // rounds down, so a folder may get up to one entry less than its exact part: 30 of 100 from
    // 201 entries gives 60, not 60.3.
    for (const auto &part : parts)
        maker.libraryFolder(home / part.folder, size_t(double(heavy) * part.weight / total), part.flat);
    // maker.stats() refers to the live totals, so this has to come after the last libraryFolder
    // call.
    for (const fixtures::SampleStats *add : {&large, &maker.stats()}) {
        stats.files += add->files;
        stats.folders += add->folders;
        stats.links += add->links;
        stats.bytes += add->bytes;
    }
    return stats;
}

} // namespace bench
