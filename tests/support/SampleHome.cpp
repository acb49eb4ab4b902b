// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SampleHome.h"

#include "engine/Locations.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TreeWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace fixtures {

namespace fs = std::filesystem;

namespace {

// One row of the table below. The row's position matters as well: it decides sizes, the version
// and which optional entries the application gets.
struct SampleApp {
    const char *bundle;     // relative to the home
    const char *identifier; // nullptr: the bundle has none
    const char *name;
    bool binaryPlist;
    bool withIcon;
    bool sandboxed; // has a container and a group container
};

// The installed applications; the first one is kSampleAppBundle.
constexpr std::array<SampleApp, kSampleBundleCount> kApps = {{
    {"Applications/Acme Editor.app", "com.acme.editor", "Acme Editor", false, true, true},
    {"Applications/PixelPaint.app", "com.pixelstudio.pixelpaint", "PixelPaint", true, true, true},
    {"Applications/Notely.app", "com.notely.mac", "Notely", false, true, false},
    {"Applications/Utilities/Disk Peek.app", "com.peekware.diskpeek", "Disk Peek", true, false, false},
    {"Applications/Untitled Tool.app", nullptr, "Untitled Tool", false, false, false},
    {"Applications/Streamline.app", "com.streamline.player", "Streamline", true, true, true},
    {"Applications/Codebox.app", "io.codebox.ide", "Codebox", false, true, false},
    {"Applications/Mailbird.app", "com.birdsoft.mailbird", "Mailbird", true, false, true},
    {"Applications/Terminally.app", "net.terminally.app", "Terminally", false, false, false},
    {"Applications/Photon Viewer.app", "com.photon.viewer", "Photon Viewer", true, true, true},
    {"Applications/SyncDrive.app", "com.syncdrive.client", "SyncDrive", false, false, false},
    {"Applications/Weatherly.app", "com.weatherly.mac", "Weatherly", true, true, true},
}};

// The library entries an installed application leaves behind.
void addAppLibrary(HomeBuilder &b, const SampleApp &app, int index) {
    // Needs an identifier: a std::string cannot be built from nullptr, so the caller skips the row
    // that has none.
    const std::string id = app.identifier;
    const std::string name = app.name;
    b.file("Library/Preferences/" + id + ".plist", 2048 + index * 97);
    // Adding 10 keeps the suffix at two digits for each row, from 10 to 21, so the last group of
    // the UUID always has its twelve characters.
    b.file("Library/Preferences/ByHost/" + id + ".0A1B2C3D-4E5F-6789-ABCD-EF01234567" + std::to_string(10 + index) +
               ".plist",
           512);
    b.file("Library/Application Support/" + name + "/settings.json", 900);
    b.file("Library/Application Support/" + name + "/Data/store.sqlite", 150000 + index * 1000);
    b.file("Library/Application Support/" + name + "/Data/store.sqlite-wal", 32000);
    b.file("Library/Caches/" + id + "/Cache.db", 80000);
    // Makes 7300A1F0, 7313A1F0, 7326A1F0 and 7339A1F0, from 3000 to 4500 bytes.
    for (int i = 0; i < 4; ++i)
        b.file("Library/Caches/" + id + "/fsCachedData/" + std::to_string(7300 + i * 13) + "A1F0", 3000 + i * 500);
    b.file("Library/Saved Application State/" + id + ".savedState/windows.plist", 1200);
    b.file("Library/Saved Application State/" + id + ".savedState/data.data", 4096);
    b.file("Library/Logs/" + name + "/" + name + ".log", 20000);
    b.file("Library/HTTPStorages/" + id + "/httpstorages.sqlite", 12288);
    b.file("Library/HTTPStorages/" + id + ".binarycookies", 300);
    b.file("Library/WebKit/WebsiteData/" + id + "/LocalStorage/file__0.localstorage", 8192);
    // The group containers come in two spellings, one with "group." and one with a ten-character
    // prefix, so matching by identifier has to cope with both.
    if (app.sandboxed) {
        b.file("Library/Containers/" + id + "/Data/Library/Preferences/" + id + ".plist", 1500);
        b.file("Library/Containers/" + id + "/Data/Library/Caches/cache.bin", 40000);
        b.file("Library/Containers/" + id + "/.com.apple.containermanagerd.metadata.plist", 700);
        b.file("Library/Group Containers/group." + id + "/Library/Preferences/group." + id + ".plist", 400);
        b.file("Library/Group Containers/ABCDE12345." + id + "/shared.db", 16384);
    }
    // True for rows 0, 3, 6 and 9, so some applications have a launch agent and receipts and
    // others do not.
    if (index % 3 == 0) {
        b.file("Library/LaunchAgents/" + id + ".helper.plist", 600);
        b.file("Library/Receipts/" + id + ".bom", 5000);
        b.file("Library/Receipts/" + id + ".plist", 400);
    }
}

} // namespace

// Builds a fixed home with nothing random in it, then measures what is on disk. Adding or resizing
// an entry therefore changes the returned counts for every test that uses them.
SampleStats makeSampleHome(const fs::path &home) {
    HomeBuilder b(home);
    b.withLibraryFolders();

    for (size_t i = 0; i < kApps.size(); ++i) {
        const SampleApp &app = kApps[i];
        BundleSpec recipe;
        if (app.identifier)
            recipe.identifier = QString::fromUtf8(app.identifier);
        // Even rows carry their name as the display name and odd rows as the bundle name, so a
        // reader has to handle bundles with just one of the two.
        if (i % 2 == 0)
            recipe.displayName = QString::fromUtf8(app.name);
        else
            recipe.bundleName = QString::fromUtf8(app.name);
        // Row 5 becomes version 2.5 and row 11 becomes 4.11, so neighbouring rows differ.
        recipe.version = QStringLiteral("%1.%2").arg(1 + i % 4).arg(i);
        recipe.binaryPlist = app.binaryPlist;
        recipe.withIcon = app.withIcon;
        recipe.payloadBytes = 40000 + std::int64_t(i) * 5000;
        // Compared as string_view to match the text; comparing two C strings would compare their
        // addresses.
        if (std::string_view(app.bundle) == kSampleLocalizedBundle)
            recipe.localizedName = QString::fromUtf8(kSampleLocalizedName);
        b.bundle(app.bundle, recipe);
        // The row without an identifier gets its bundle but leaves no library entries.
        if (app.identifier)
            addAppLibrary(b, app, int(i));
    }

    // Entries of the system and of other software: never the apps' own.
    for (const char *name :
         {"com.apple.finder.plist", "com.apple.dock.plist", "loginwindow.plist", "com.apple.Safari.plist", "pbs.plist"})
        b.file(std::string("Library/Preferences/") + name, 3000);
    b.file("Library/Preferences/.GlobalPreferences.plist", 9000);
    b.file("Library/Application Support/AddressBook/Metadata/record.abcdp", 2000);
    b.file("Library/Application Support/CrashReporter/Intervals.plist", 800);
    // Carries the identifier of an installed application in its file name, yet belongs to the
    // entries that must not be taken for the application's own.
    b.file("Library/Application Support/.acme-editor-lock/com.acme.editor.tmp", 10);
    b.file("Library/Caches/com.apple.Safari/Cache.db", 60000);
    b.file("Library/Caches/CloudKit/CloudKitMetadata", 1000);
    b.file("Library/Caches/.DS_Store", 6148);
    b.file("Library/Containers/com.apple.mail/Data/Library/Mail Downloads/invoice.pdf", 70000);
    b.file("Library/Group Containers/group.com.apple.notes/NoteStore.sqlite", 90000);
    // Begins with an application's name but lies in the folder of reports shared by the whole
    // system.
    b.file("Library/Logs/DiagnosticReports/Acme Editor_2024-03-02-101501_Mac.crash", 14000);
    b.file("Library/LaunchAgents/com.google.keystone.agent.plist", 700);
    b.file("Library/Spelling/LocalDictionary", 120);
    b.file("Library/Services/Convert to PDF.workflow/Contents/document.wflow", 3000);
    b.file("Library/QuickLook/Acme.qlgenerator/Contents/Info.plist", 800);
    b.file("Library/Internet Plug-Ins/Flash Player.plugin/Contents/Info.plist", 900);
    b.file("Library/Input Methods/.localized", 0);
    b.file("Library/.localized", 0);

    // Nested folders of one application, with a package inside.
    b.file("Library/Application Support/Acme Editor/Projects/2024/drafts/chapter-1.acme", 25000);
    b.file("Library/Application Support/Acme Editor/Projects/2024/drafts/old/chapter-0.acme", 18000);
    b.file("Library/Application Support/Acme Editor/Plugins/Markdown.bundle/Contents/Info.plist", 700);
    b.file("Library/Application Support/Acme Editor/Plugins/Markdown.bundle/Contents/MacOS/Markdown", 60000);

    // A link to a large folder: measured as the link, never followed.
    // Sparse: the sizes count without writing megabytes to disk.
    for (int i = 0; i < 4; ++i)
        fs::resize_file(b.file("Movies/Renders/render-" + std::to_string(i) + ".mov"), 2 * 1000 * 1000);
    // The four files behind the link count 8,000,000 bytes, so a measurement that followed it
    // would be visibly too large.
    b.symlink(kSampleLargeLink, b.at("Movies/Renders"));

    // Leftovers of applications that are no longer installed.
    b.file("Library/Preferences/com.oldvendor.gone.plist", 2500);
    // The suffix ends in 99, outside the 10 to 21 that addAppLibrary() gives to installed
    // applications.
    b.file("Library/Preferences/ByHost/com.oldvendor.gone.0A1B2C3D-4E5F-6789-ABCD-EF0123456799.plist", 300);
    b.file("Library/Application Support/com.oldvendor.gone/state.db", 45000);
    b.file("Library/Application Support/com.oldvendor.gone/Backups/2023-11-04/state.db", 44000);
    b.file("Library/Caches/com.oldvendor.gone/Cache.db", 30000);
    b.file("Library/Saved Application State/com.oldvendor.gone.savedState/windows.plist", 900);
    b.file("Library/LaunchAgents/com.oldvendor.gone.updater.plist", 650);
    b.file("Library/Containers/com.removed.sandboxed.notes/Data/Library/Preferences/com.removed.sandboxed.notes.plist",
           800);
    b.file("Library/Containers/com.removed.sandboxed.notes/Data/Documents/notes.txt", 4000);
    // The removed application also has both spellings of a group container, so leftovers are
    // looked for under either prefix.
    b.file("Library/Group Containers/group.com.removed.sandboxed.notes/shared.sqlite", 20000);
    b.file("Library/Group Containers/QWERT67890.com.removed.sandboxed.notes/Library/cache.db", 8000);

    // Documents, one named after an application's identifier.
    b.file("Documents/com.acme.editor-export.json", 5000);
    b.file("Documents/Acme Editor Projects/novel.acme", 33000);
    b.file("Documents/Notes/todo.txt", 400);

    // The Trash holds something of a removed application.
    b.file(".local/share/Trash/files/com.oldvendor.gone.helper.plist", 500);
    {
        // Written directly because the content matters here, not just the size. The record pairs
        // with the trashed file through its name plus ".trashinfo", and Path holds the place the
        // file came from.
        std::ofstream(b.at(".local/share/Trash/info/com.oldvendor.gone.helper.plist.trashinfo"))
            << "[Trash Info]\nPath=" << b.at("Library/Preferences/com.oldvendor.gone.helper.plist").native()
            << "\nDeletionDate=2024-05-01T10:00:00\n";
    }

    // Only readable with full disk access on a Mac.
    b.file("Library/Messages/chat.db", 50000);

    // Counts by walking the finished tree, so entries that HomeBuilder makes inside bundles and
    // parent folders are included. The home folder itself is not counted.
    SampleStats stats;
    for (auto it = fs::recursive_directory_iterator(home); it != fs::recursive_directory_iterator(); ++it) {
        // symlink_status() looks at the link, not its target, so the link to a folder is counted
        // as a link. The iterator does not descend through it either, and links add no bytes.
        const auto status = it->symlink_status();
        if (fs::is_symlink(status))
            ++stats.links;
        else if (fs::is_directory(status))
            ++stats.folders;
        else {
            ++stats.files;
            stats.bytes += std::int64_t(it->file_size());
        }
    }
    return stats;
}

namespace {

// The two ways an owner can appear in a folder name; ownerName() chooses between them by the kind
// of folder.
struct Identity {
    std::string id;
    std::string name;
};

// The owners of top-level library entries: the system, the installed
// applications (not the chosen one) and applications that are gone.
struct IdentityPool {
    std::vector<Identity> system, installed, gone;

    IdentityPool() {
        for (const char *word : {"Safari",
                                 "Music",
                                 "Photos",
                                 "bird",
                                 "cloudd",
                                 "akd",
                                 "nsurlsessiond",
                                 "WebKit.Networking",
                                 "iCal",
                                 "AddressBook",
                                 "Notes",
                                 "Maps",
                                 "helpd",
                                 "parsecd",
                                 "Spotlight",
                                 "finder",
                                 "dock",
                                 "screencapture",
                                 "TextEdit",
                                 "Preview",
                                 "QuickTimePlayerX",
                                 "appstore",
                                 "commerce",
                                 "iTunes",
                                 "FaceTime",
                                 "Siri",
                                 "AMPDevicesAgent",
                                 "proactive.eventtracker",
                                 "geod",
                                 "routined",
                                 "tipsd",
                                 "suggestd",
                                 "remindd",
                                 "homed",
                                 "passd",
                                 "sharingd",
                                 "mediaanalysisd",
                                 "photoanalysisd",
                                 "Xcode",
                                 "news"})
            system.push_back({std::string("com.apple.") + word, word});
        // Starts at 1 because row 0 is the chosen application, which topFolder() gives a folder of
        // its own with a set share. The row without an identifier is passed over too.
        for (size_t i = 1; i < kApps.size(); ++i) {
            if (kApps[i].identifier)
                installed.push_back({kApps[i].identifier, kApps[i].name});
        }
        const char *vendors[] = {"adobe",     "jetbrains",   "spotify",   "tinyspeck",    "zoom",
                                 "mozilla",   "dropbox",     "figma",     "notion",       "valvesoftware",
                                 "docker",    "postmanlabs", "agilebits", "culturedcode", "panic",
                                 "omnigroup", "rogueamoeba", "obdev",     "readdle",      "raycast"};
        const char *products[] = {"sync", "helper", "player", "studio", "desktop", "client", "updater", "viewer"};
        // Pairs the vendors with the products in turn: vendor 9 wraps round to product 1,
        // "helper". Every fifth vendor, beginning with the first, gets the "io." prefix instead of
        // "com.".
        for (size_t v = 0; v < std::size(vendors); ++v) {
            const char *product = products[v % std::size(products)];
            gone.push_back({std::string(v % 5 == 0 ? "io." : "com.") + vendors[v] + "." + product,
                            std::string(vendors[v]) + " " + product});
        }
    }

    // Rolls 0 to 54 pick a system owner, 55 to 84 an installed one and 85 to 99 one that is gone.
    // Each call draws twice from the generator, so changing that shifts everything made after it
    // for the same seed.
    const Identity &pick(SeededRandom &rng) const {
        const double roll = double(rng.below(100));
        const auto &list = roll < 55 ? system : roll < 85 ? installed : gone;
        return list[rng.below(list.size())];
    }
};

// Selects how ownerName() spells an owner and how the entries are laid out. container changes the
// inside of each folder, and preferences makes flat files first; identifier needs no special case.
enum class TopKind { identifier, name, container, groupContainer, savedState, preferences, generic };

// Fills folders from a budget of entries, passing part of it down at each level. One generator
// serves all calls, so the result depends on the seed and also on the order and arguments of the
// topFolder() calls.
class LargeTreeMaker {
public:
    LargeTreeMaker(std::uint64_t seed) : rng_{seed} {}

    const SampleStats &stats() const { return writer_.stats; }

    // Makes `budget` entries in the folder `path` (created when missing):
    // the chosen application's folder, then other owners' folders.
    void topFolder(const fs::path &path, size_t budget, TopKind kind, double appShare) {
        // This folder is made outside writer_, so it is neither taken from the budget nor counted
        // in the statistics.
        fs::create_directories(path);
        // Everything below is created relative to an open folder, one level at a time, so no long
        // paths have to be built or looked up again.
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error("cannot open " + path.string());
        // Remembers the names given out in this folder, so that an owner picked twice does not run
        // into its earlier entry.
        std::unordered_set<std::string> used;
        size_t remaining = budget;
        // Rounded down: a budget of 1000 with a share of 0.10 gives 100 entries. A result of 0 or
        // 1 makes no folder for the application, as it would leave nothing to put inside.
        const size_t appBudget = size_t(double(budget) * appShare);
        if (appBudget > 1) {
            // For the name kind the application's name is fixed here, since ownerName() would pick
            // at random between name and identifier.
            const std::string name = kind == TopKind::name ? std::string("Acme Editor")
                                                           : ownerName(kind, {kSampleAppIdentifier, "Acme Editor"});
            used.insert(name);
            remaining -= product(fd, name, appBudget, kind);
        }
        if (kind == TopKind::preferences) {
            // Mostly a flat folder of property lists.
            for (size_t i = 0; remaining > 0 && i < budget; ++i) {
                std::string name = pool_.pick(rng_).id;
                // A repeated owner gets the loop index: if com.apple.dock comes up again at i =
                // 57, the file is com.apple.dock.57.plist.
                if (!used.insert(name + ".plist").second)
                    name += "." + std::to_string(i);
                used.insert(name + ".plist");
                remaining -= file(fd, name + ".plist", 200 + rng_.below(20000));
            }
        }
        while (remaining > 0) {
            // Draws between about a fourteenth and a quarter of what is left, so 1000 remaining
            // gives a range from 72 to 251. The + 1 keeps a share from being zero, and the last 40
            // or fewer go to one owner, so the loop ends.
            const size_t share =
                std::min(remaining, remaining <= 40 ? remaining : rng_.between(remaining / 14 + 1, remaining / 4 + 1));
            std::string name = ownerName(kind, pool_.pick(rng_));
            if (!used.insert(name).second) {
                // The set grows with every name added, so each later suffix is a larger number
                // than the one before.
                name += "." + std::to_string(used.size());
                used.insert(name);
            }
            remaining -= share;
            product(fd, name, share, kind);
        }
        ::close(fd);
    }

private:
    SeededRandom rng_;
    TreeWriter writer_;
    IdentityPool pool_;
    std::string name_;

    // Some kinds draw from the generator and others do not, so the kind also affects what later
    // calls produce.
    std::string ownerName(TopKind kind, const Identity &owner) {
        switch (kind) {
        case TopKind::name:
            return rng_.chance(0.5) ? owner.name : owner.id;
        case TopKind::groupContainer:
            return rng_.chance(0.7) ? "group." + owner.id : "ABCDE12345." + owner.id;
        case TopKind::savedState:
            return owner.id + ".savedState";
        // The owner was already picked by the caller, and its draws are spent, even in the seven
        // cases of ten where a plain word is used.
        case TopKind::generic: {
            static constexpr std::array<const char *, 14> words = {
                "Projects", "Invoices",    "Photos 2023", "Archive", "Work",   "Personal", "Scans",
                "Taxes",    "Screenshots", "Books",       "Recipes", "Travel", "Exports",  "Backups"};
            return rng_.chance(0.3) ? owner.name : rng_.pick(words);
        }
        default:
            return owner.id;
        }
    }

    // One owner's folder of `budget` entries in all; answers the entries made.
    size_t product(int parent, const std::string &name, size_t budget, TopKind kind) {
        // When the folder cannot be made, the whole budget is reported as used, so the caller
        // still makes progress.
        const int fd = folder(parent, name);
        if (fd < 0)
            return budget;
        // The folder itself is one of the entries. The budget must be at least 1, or this unsigned
        // subtraction would wrap round; topFolder() never passes less.
        size_t left = budget - 1;
        // With a budget of 100, the container folder, its metadata file and Data take three, and
        // 97 go inside Data. More than two must be left so that Data is not empty.
        if (kind == TopKind::container && left > 2) {
            left -= file(fd, ".com.apple.containermanagerd.metadata.plist", 700);
            const int data = folder(fd, "Data");
            --left;
            if (data >= 0) {
                fill(data, left, 2);
                ::close(data);
            }
        } else {
            fill(fd, left, 1);
        }
        ::close(fd);
        return budget;
    }

    int folder(int parent, const std::string &name) { return writer_.folder(parent, name); }

    size_t file(int parent, const std::string &name, std::int64_t bytes) {
        return writer_.sparseFile(parent, name, bytes);
    }

    // Picks the number of bits first, from 0 to 20, then a size below that power of two. Small
    // files are thus far more common than large ones: 0 bits gives an empty file, and the largest
    // size is 1,048,575 bytes.
    std::int64_t fileSize() {
        const int bits = int(rng_.below(21));
        return std::int64_t(rng_.below(size_t(1) << bits));
    }

    // Answers a reference to name_, which the next call of this or folderName() overwrites, so use
    // it before asking for another name. Each pattern contains i, which keeps the names within one
    // folder apart.
    const std::string &fileName(size_t i) {
        static constexpr std::array<const char *, 14> patterns = {
            "%016llx%zx",    "%06zu.log",     "MANIFEST-%06zu",   "data_%zu",          "f_%06zx",
            "image-%zu.png", "thumb_%zu.jpg", "Document %zu.txt", "%zu.json",          "blob-%zu.bin",
            "Cache.db-%zu",  "index-%zu",     "%016llx%zx.0",     "settings-%zu.plist"};
        char text[96];
        // The rare kinds are tried in turn: names with the chosen application's identifier, names
        // with non-ASCII UTF-8 letters and hidden files. Each chance applies to what the earlier
        // ones left over.
        if (rng_.chance(0.004))
            std::snprintf(text, sizeof text, "%s.%zu.plist", kSampleAppIdentifier, i);
        else if (rng_.chance(0.01))
            std::snprintf(text, sizeof text,
                          rng_.chance(0.5) ? "R\xC3\xA9sum\xC3\xA9 %zu.pdf" : "\xE5\x86\x99\xE7\x9C\x9F %zu.jpg", i);
        else if (rng_.chance(0.01))
            std::snprintf(text, sizeof text, ".%zu.tmp", i);
        else {
            const char *pattern = rng_.pick(patterns);
            // Patterns that start with "%016llx" take a random 64-bit number and then i; the
            // others take i alone. The characters "01" after the percent sign tell them apart, so
            // a new pattern has to fit this test or its arguments would not match.
            if (pattern[1] == '0' && pattern[2] == '1')
                std::snprintf(text, sizeof text, pattern, (unsigned long long)rng_.next(), i);
            else
                std::snprintf(text, sizeof text, pattern, i);
        }
        name_ = text;
        return name_;
    }

    // Shares name_ with fileName(), under the same rule about its lifetime. Index 0 can give a
    // bare word such as "Caches", and index 3 then gives "Caches-3"; the two-digit form writes
    // index 10 as "0a".
    const std::string &folderName(size_t i) {
        static constexpr std::array<const char *, 24> words = {
            "Data",       "Library",     "Caches",    "Storage",         "IndexedDB",       "blob_storage",
            "Cache_Data", "Code Cache",  "GPUCache",  "fsCachedData",    "Session Storage", "Local Storage",
            "leveldb",    "Profiles",    "Default",   "Extensions",      "Backups",         "Thumbnails",
            "Projects",   "Attachments", "Downloads", "com.apple.metal", "Service Worker",  "Crashpad"};
        static constexpr std::array<const char *, 6> packages = {"bundle", "framework", "plugin",
                                                                 "app",    "appex",     "xpc"};
        static constexpr std::array<const char *, 4> hidden = {"cache", "git", "thumbnails", "tmp"};
        char text[96];
        if (rng_.chance(0.02))
            std::snprintf(text, sizeof text, ".%s-%zu", rng_.pick(hidden), i);
        else if (rng_.chance(0.02))
            std::snprintf(text, sizeof text, "Helper%zu.%s", i, rng_.pick(packages));
        else if (rng_.chance(0.2))
            std::snprintf(text, sizeof text, "%02zx", i);
        else if (i == 0)
            std::snprintf(text, sizeof text, "%s", rng_.pick(words));
        else
            std::snprintf(text, sizeof text, "%s-%zu", rng_.pick(words), i);
        name_ = text;
        return name_;
    }

    // Makes exactly `budget` entries below the open folder `fd`: files here,
    // the rest in subfolders of shrinking shares.
    void fill(int fd, size_t budget, int depth) {
        // Reached for a subfolder whose share was 1: the folder used it up and stays empty.
        if (budget == 0)
            return;
        // At depth 9, or with 12 entries or fewer, everything becomes files here. This is what
        // ends the recursion; otherwise the rest of the budget goes to subfolders.
        size_t files;
        if (depth >= 9 || budget <= 12)
            files = budget;
        else if (rng_.chance(0.04))
            files = std::min(budget, rng_.between(200, 1500)); // a wide cache folder
        else
            files = std::min(budget, rng_.between(2, 40));
        for (size_t i = 0; i < files; ++i) {
            // About one entry in 500 is a link that leads three levels up, so a scan that followed
            // links would climb back out and could go round in circles. A link that fails is not
            // counted but still uses its place in the budget.
            if (rng_.chance(0.002)) {
                if (::symlinkat("../../..", fd, fileName(i).c_str()) == 0)
                    ++writer_.stats.links;
                continue;
            }
            file(fd, fileName(i), fileSize());
        }
        size_t remaining = budget - files;
        for (size_t i = 0; remaining > 0; ++i) {
            // With 60 entries left the range is 11 to 31, and the last 16 or fewer go to a single
            // subfolder. A share is at least 1, which keeps share - 1 below from wrapping round.
            const size_t share =
                std::min(remaining, remaining <= 16 ? remaining : rng_.between(remaining / 6 + 1, remaining / 2 + 1));
            // Subtracted before the folder is made, so a failure skips this share and the loop
            // still ends.
            remaining -= share;
            const int child = folder(fd, folderName(i));
            if (child < 0)
                continue;
            // The subfolder itself counts as one entry, so its content gets one less.
            fill(child, share - 1, depth + 1);
            ::close(child);
        }
    }
};

} // namespace

// Spreads about `entries` entries over the folders in proportion to their weights. The same seed
// and count repeat the same sequence of draws. The statistics come from the writer as it works,
// without a walk over the finished tree.
SampleStats makeLargeTree(const fs::path &home, size_t entries, std::uint64_t seed) {
    const auto locations = engine::Locations::forHome(home);
    auto lib = [&](const char *sub) { return home / "Library" / sub; };
    struct Part {
        fs::path folder;
        double weight;
        TopKind kind;
        double appShare;
    };
    // The order of the rows is part of the result, since all of them draw from one generator.
    // Moving or inserting a row changes the names and sizes in every row after it.
    const std::vector<Part> parts = {
        {lib("Application Support"), 22, TopKind::name, 0.10},
        {lib("Caches"), 24, TopKind::identifier, 0.15},
        {lib("Containers"), 18, TopKind::container, 0.10},
        {lib("Group Containers"), 7, TopKind::groupContainer, 0.10},
        {lib("Preferences"), 2, TopKind::preferences, 0.0},
        {lib("Logs"), 4, TopKind::name, 0.10},
        {lib("Saved Application State"), 2, TopKind::savedState, 0.05},
        {lib("WebKit/WebsiteData"), 3, TopKind::identifier, 0.10},
        {lib("HTTPStorages"), 2, TopKind::identifier, 0.10},
        {lib("Mail"), 4, TopKind::generic, 0.0},
        {lib("Developer"), 4, TopKind::generic, 0.0},
        {home / "Documents", 6, TopKind::generic, 0.02},
        {locations.trashFolder / "files", 1, TopKind::generic, 0.0},
        {lib("LaunchAgents"), 0.5, TopKind::preferences, 0.0},
        {lib("Receipts"), 0.5, TopKind::preferences, 0.0},
    };
    // Dividing by the sum means the weights need not add up to 100. They do at present, so 100000
    // entries give Application Support 22000, of which 2200 go to the chosen application.
    double total = 0;
    for (const auto &part : parts)
        total += part.weight;
    LargeTreeMaker maker(seed);
    // Each share is rounded down, so the budgets together can come out slightly below `entries`.
    for (const auto &part : parts)
        maker.topFolder(part.folder, size_t(double(entries) * part.weight / total), part.kind, part.appShare);
    return maker.stats();
}

} // namespace fixtures
