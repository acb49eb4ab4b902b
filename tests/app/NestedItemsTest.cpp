// SPDX-License-Identifier: GPL-3.0-or-later
// What a listed folder holds goes to the Trash with it: a deep scan does not
// offer it again, and the count of a batch is what the Trash receives.
#include "app/MainViewModel.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;
using app::State;

namespace {

// Scans and trash batches run apart from each other, so a wait needs both to be idle before the
// state is read. The predicate can be true before any work has begun, so call it only after the
// step that starts the work.
bool settled(const app::MainViewModel &vm) {
    return !vm.isScanning() && !vm.trash().isBusy();
}

// Flattens the categories into one set, so the expected paths need neither category nor order.
// lexically_relative works on the text alone, so a listed link keeps its own path instead of its
// target's. A path listed twice would merge here.
std::set<std::string> listed(const engine::GroupedResults &results, const fs::path &home) {
    std::set<std::string> paths;
    for (const auto &[category, items] : results) {
        for (const auto &item : items)
            paths.insert(fs::path(item.path).lexically_relative(home).native());
    }
    return paths;
}

// Counts the direct children of the files folder, so a trashed folder is one entry however much it
// holds.
std::size_t trashEntries(const fs::path &trash) {
    std::size_t count = 0;
    // directory_iterator throws on a missing folder, so a Trash without a files folder counts as
    // zero.
    if (fs::exists(trash / "files"))
        count = std::size_t(std::distance(fs::directory_iterator(trash / "files"), fs::directory_iterator()));
    return count;
}

// One layout of the home with what the deep scan and the Trash must make of it. The test builds a
// new home for each row, so rows do not affect each other.
struct Row {
    const char *name;
    // Files and links below the home, besides the app's entry.
    std::function<void(fixtures::LinuxSystem &)> make;
    // What the results list after the deep scan, below the home.
    std::set<std::string> expected;
    // What must stay where it is when the listed items go (a link's target).
    std::vector<std::string> untouched;
};

} // namespace

TEST(NestedItems, ADeepScanOffersWhatAListedFolderHoldsOnceAndTheTrashCountsWhatItReceives) {
    const std::vector<Row> rows = {
        {"the folder met first",
         [](fixtures::LinuxSystem &sys) {
             sys.file(sys.config() / "geany/geany.conf");
             sys.file(sys.config() / "geany/geany.png");
         },
         {".config/geany"},
         {}},
        {"a file named before its folder",
         [](fixtures::LinuxSystem &sys) { sys.file(sys.config() / "geany/a-geany-note.txt"); },
         {".config/geany"},
         {}},
        {"nested two deep",
         [](fixtures::LinuxSystem &sys) {
             // The name matches at three levels here: geany, geany-tools and geany.conf. Only the
             // outermost folder may be listed.
             sys.file(sys.config() / "geany/plugins/geany-tools/geany.conf");
             // The stuff folder does not carry the app's name, so the listed folder is the geany
             // below it, not the direct child of the data folder.
             sys.file(sys.data() / "stuff/geany/x/geany.db");
         },
         {".config/geany", ".local/share/stuff/geany"},
         {}},
        {"a link inside the folder, and a listed link to a folder",
         [](fixtures::LinuxSystem &sys) {
             sys.file(sys.config() / "geany/geany.conf");
             sys.file(sys.home() / "Documents/notes.txt");
             // The target comes first, then the link. The link's own name matches too, but it lies
             // in a listed folder, so it goes along unlisted while Documents stays.
             fs::create_directory_symlink(sys.home() / "Documents", sys.config() / "geany/geany-notes");
             sys.file(sys.home() / "elsewhere/cache/geany.log");
             // Creating a symlink does not create its parent folder, so the cache folder has to be
             // there first.
             sys.folder(sys.cache());
             // Here the listed item is itself a link. The results must name .cache/geany, and
             // trashing it must leave elsewhere/cache with its file.
             fs::create_directory_symlink(sys.home() / "elsewhere/cache", sys.cache() / "geany");
         },
         {".config/geany", ".cache/geany"},
         {"Documents/notes.txt", "elsewhere/cache/geany.log"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fixtures::TempDir tmp;
        fixtures::LinuxSystem sys(tmp.path());
        sys.systemEntry("geany.desktop", "Type=Application\nName=Geany\nExec=geany %F\n");
        sys.dpkgPackage("geany", "1.38-1", {"/usr/share/applications/geany.desktop"});
        row.make(sys);
        app::MainViewModel vm(sys.locations());
        vm.refreshInstalledApps();
        // front() on an empty list is undefined, so the test stops here if the app was not found.
        // A failed ASSERT leaves the whole test, and later rows do not run.
        ASSERT_EQ(vm.installedApps().size(), 1u);
        vm.pickApp(vm.installedApps().front());
        ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
        ASSERT_TRUE(vm.state().is<State::Scanned>());
        // The deep scan starts only once the ordinary scan begun by pickApp has settled in
        // Scanned.
        vm.startDeepScan();
        ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
        const auto *scanned = vm.state().as<State::Scanned>();
        ASSERT_TRUE(scanned);
        EXPECT_EQ(listed(*scanned->files, sys.home()), row.expected);
        // The set above hides duplicates, so the model's total is compared as well.
        EXPECT_EQ(vm.resultsModel().totalCount(), int(row.expected.size()));

        // The test ticks nothing itself, so the counts below hold only if the listed items start
        // out ticked.
        vm.trashTicked();
        ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
        const auto *trashed = vm.state().as<State::Trashed>();
        ASSERT_TRUE(trashed);
        // The reported count is checked against the disk, then against the row. The last two rows
        // each trash two items named geany, so the Trash must keep both under different names to
        // reach 2.
        EXPECT_EQ(std::size_t(trashed->count), trashEntries(vm.locations().trashFolder));
        EXPECT_EQ(std::size_t(trashed->count), row.expected.size());
        for (const auto &path : row.untouched)
            EXPECT_TRUE(fs::exists(sys.home() / path)) << path;

        vm.undoLastTrash();
        // The empty history tells that the undo went through; being idle alone would not.
        ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm) && vm.trash().history().empty(); }));
        // symlink_status looks at the path itself, so a restored link counts even apart from its
        // target.
        for (const auto &path : row.expected)
            EXPECT_TRUE(fs::exists(fs::symlink_status(sys.home() / path))) << path;
        EXPECT_EQ(trashEntries(vm.locations().trashFolder), 0u);
    }
}

// A batch handed over with a folder and what it holds (the command line's
// paths, results of an older scan) moves the folder, and counts one.
TEST(NestedItems, ABatchMovesAFolderWithWhatItHoldsAndCountsTheFolder) {
    fixtures::TempDir tmp;
    fixtures::HomeBuilder home(tmp.path());
    home.withLibraryFolders();
    // The file is data/cache.db, so its parent is data, and the parent of that, top, is
    // com.gone.tool.
    const fs::path folder = home.file("Library/Application Support/com.gone.tool/data/cache.db", 3).parent_path();
    const fs::path top = folder.parent_path();
    const fs::path file = home.file("Library/Application Support/com.gone.tool/settings.json", 1);
    app::MainViewModel vm(engine::Locations::forHome(tmp.path(), tmp.path() / "SystemApplications"));
    engine::GroupedResults files;
    auto &list = files[engine::FileCategory::applicationSupport];
    // The deepest first: the order of the walk must not matter.
    for (const auto &path : {file, folder / "cache.db", folder, top})
        list.push_back(engine::FileItem::make(path, QString::fromStdString(path.filename().native()),
                                              engine::FileCategory::applicationSupport));
    // The batch goes in directly, with no scan to drop nested items first. Its four items are
    // settings.json, cache.db, data and com.gone.tool; the last holds the other three, so one
    // entry must come out.
    vm.trashFiles(files);
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    const auto *trashed = vm.state().as<State::Trashed>();
    // If the batch ended in an error instead, its message is printed with the failure.
    ASSERT_TRUE(trashed) << (vm.state().is<State::Error>() ? vm.state().as<State::Error>()->message.toStdString() : "");
    EXPECT_EQ(trashed->count, 1);
    EXPECT_EQ(trashEntries(vm.locations().trashFolder), 1u);
    EXPECT_FALSE(fs::exists(top));
    vm.undoLastTrash();
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm) && vm.trash().history().empty(); }));
    // Neither file was moved on its own, so finding both again shows that the folder came back
    // with its contents.
    EXPECT_TRUE(fs::exists(folder / "cache.db"));
    EXPECT_TRUE(fs::exists(file));
}

// The leftover scan of the macOS layout reports a folder and what it holds;
// the window offers the folder.
TEST(NestedItems, ALeftoverFolderIsOfferedWithoutWhatItHolds) {
    fixtures::TempDir tmp;
    fixtures::HomeBuilder home(tmp.path());
    home.withLibraryFolders();
    // The folder and the file in it both carry the com.gone.tool name, and the test sets up no app
    // that they belong to.
    home.file("Library/Application Support/com.gone.tool.data/com.gone.tool.db", 10);
    app::MainViewModel vm(engine::Locations::forHome(tmp.path(), tmp.path() / "SystemApplications"));
    vm.startLeftoverScan();
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    const auto *found = vm.state().as<State::LeftoverScanned>();
    ASSERT_TRUE(found);
    EXPECT_EQ(listed(*found->files, tmp.path()),
              (std::set<std::string>{"Library/Application Support/com.gone.tool.data"}));
}
