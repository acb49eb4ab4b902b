// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreedesktopTrash.h"
#include "platform/AdminMove.h"
#include "tests/support/FileChecks.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using fixtures::readText;
using fixtures::standsAt;
using fixtures::writeText;

// Gives back the whole line, prefix included, or an empty string when there is none. Callers that
// want the path cut the five characters of "Path=". A raw line break in a recorded path would end
// the line early, so "line\nbreak" also shows that it gets encoded.
std::string pathLine(const fs::path &infoFile) {
    std::istringstream in(readText(infoFile));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Path=", 0) == 0)
            return line;
    }
    return {};
}

// Names a user may well have; each must survive byte for byte.
const std::vector<std::string> &hostileNames() {
    // Each name breaks a different shortcut: a literal percent sign that must not be taken for an
    // escape, a line break inside a line-based record, a dash that reads as an option, quotes that
    // a shell would eat, and bytes that are not valid UTF-8.
    static const std::vector<std::string> names = {
        "with space.txt",     "100% done",     "line\nbreak",
        "quote'single",       "quote\"double", "back\\slash",
        "-leading-dash",      "Café ü.plist",  std::string("bad\xff\xfe utf8"),
        "a!$&()*+,;=:@~_-.b", "#hash?q",
    };
    return names;
}

void makeExecutable(const fs::path &path, const std::string &script) {
    writeText(path, script);
    // These bits add up to 0755 and replace the mode the file had, so a script rewritten at the
    // same path stays executable.
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

} // namespace

TEST(FreedesktopTrash, TrashesUnderTheExactNameWithRecordAndRestores) {
    fixtures::TempDir tmp;
    const fs::path trashRoot = tmp.path() / "data/Trash";
    platform::FreedesktopTrash trash(trashRoot);
    for (const auto &name : hostileNames()) {
        SCOPED_TRACE(name);
        const fs::path item = tmp.path() / "items" / name;
        writeText(item, "content of " + name);

        const auto outcome = trash.trash(item);
        ASSERT_TRUE(outcome.ok()) << outcome.error;
        EXPECT_EQ(outcome.trashedPath, trashRoot / "files" / name);
        EXPECT_FALSE(standsAt(item));
        EXPECT_EQ(readText(outcome.trashedPath), "content of " + name);
        const std::string info = readText(trashRoot / "info" / (name + ".trashinfo"));
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. It also pins the path as absolute, with its slash left unencoded.
        EXPECT_EQ(info.rfind("[Trash Info]\nPath=/", 0), 0u) << info;
        EXPECT_NE(info.find("\nDeletionDate="), std::string::npos);
        EXPECT_EQ(platform::percentDecode(pathLine(trashRoot / "info" / (name + ".trashinfo")).substr(5)),
                  item.native());

        // restore() reports 0 for success and an errno value otherwise, as the EEXIST and ENOENT
        // checks further down show.
        ASSERT_EQ(trash.restore(outcome.trashedPath, item), 0);
        EXPECT_EQ(readText(item), "content of " + name);
        EXPECT_FALSE(standsAt(trashRoot / "info" / (name + ".trashinfo")));
    }
    // Each round put its item back, so neither an entry nor a record may remain.
    EXPECT_TRUE(fs::is_empty(trashRoot / "files"));
    EXPECT_TRUE(fs::is_empty(trashRoot / "info"));
}

TEST(FreedesktopTrash, ClashPicksAFreeNameAndNeverReplaces) {
    fixtures::TempDir tmp;
    const fs::path trashRoot = tmp.path() / "Trash";
    platform::FreedesktopTrash trash(trashRoot);
    // An entry in files/ without a record must not be replaced either.
    writeText(trashRoot / "files/x.2.tar.gz", "stray");
    fs::create_directories(trashRoot / "info");

    std::vector<fs::path> trashed;
    // The first copy gets x.tar.gz. The second finds that taken, and x.2.tar.gz held by the stray,
    // so it gets x.3.tar.gz. The third moves on to x.4.tar.gz.
    for (int i = 0; i < 3; ++i) {
        writeText(tmp.path() / "a/x.tar.gz", "copy " + std::to_string(i));
        const auto outcome = trash.trash(tmp.path() / "a/x.tar.gz");
        ASSERT_TRUE(outcome.ok()) << outcome.error;
        trashed.push_back(outcome.trashedPath);
    }
    EXPECT_EQ(trashed, (std::vector<fs::path>{trashRoot / "files/x.tar.gz", trashRoot / "files/x.3.tar.gz",
                                              trashRoot / "files/x.4.tar.gz"}));
    EXPECT_EQ(readText(trashRoot / "files/x.2.tar.gz"), "stray");
    // Passing over the stray's name must not leave a record behind, or the stray would appear to
    // have come from a/x.tar.gz.
    EXPECT_FALSE(standsAt(trashRoot / "info/x.2.tar.gz.trashinfo"));
    EXPECT_EQ(readText(trashed[2]), "copy 2");
    // The number goes in before the first dot, or at the end when there is none. In ".hidden" the
    // first dot is the first character, so the result starts with ".3".
    EXPECT_EQ(platform::uniqueTrashName("noext", 2), "noext.2");
    EXPECT_EQ(platform::uniqueTrashName(".hidden", 3), ".3.hidden");
}

TEST(FreedesktopTrash, RefusesRelativePlacesAndReportsTheRealError) {
    fixtures::TempDir tmp;
    writeText(tmp.path() / "f", "x");
    EXPECT_EQ(platform::FreedesktopTrash("relative/Trash").trash(tmp.path() / "f").error, EINVAL);
    EXPECT_EQ(platform::FreedesktopTrash("").trash(tmp.path() / "f").error, EINVAL);
    platform::FreedesktopTrash trash(tmp.path() / "Trash");
    // The trash is absolute here and the item is relative, so this is the other half of the rule.
    EXPECT_EQ(trash.trash("f").error, EINVAL);
    EXPECT_EQ(trash.trash(tmp.path() / "missing").error, ENOENT);
    EXPECT_TRUE(standsAt(tmp.path() / "f"));
    EXPECT_FALSE(standsAt(tmp.path() / "files"));
}

TEST(FreedesktopTrash, HomeTrashFollowsAnAbsoluteDataHomeOnly) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QByteArray home = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(platform::FreedesktopTrash::homeTrashFromEnvironment(), fs::path("/x/data/Trash"));
    // A relative value is ignored rather than resolved against the working directory, so the
    // default below HOME applies. HOME itself is only read here, to build the expected path.
    qputenv("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(platform::FreedesktopTrash::homeTrashFromEnvironment(),
              fs::path(home.toStdString()) / ".local/share/Trash");
    qputenv("XDG_DATA_HOME", saved);
}

TEST(FreedesktopTrash, RestoreNeverReplacesAndNeedsTheParent) {
    fixtures::TempDir tmp;
    platform::FreedesktopTrash trash(tmp.path() / "Trash");
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "folder" : "file");
        const fs::path item = tmp.path() / (folder ? "dir/item" : "dir/file");
        if (folder)
            writeText(item / "inside", "old");
        else
            writeText(item, "old");
        const auto outcome = trash.trash(item);
        ASSERT_TRUE(outcome.ok());

        // The occupant is a plain file in both rounds. A plain rename would silently replace it in
        // the file round and fail with ENOTDIR in the folder round; both must report EEXIST
        // instead.
        writeText(item, "occupant");
        EXPECT_EQ(trash.restore(outcome.trashedPath, item), EEXIST);
        EXPECT_EQ(readText(item), "occupant");
        EXPECT_TRUE(standsAt(outcome.trashedPath));
        // The no-replace move itself, in both of its forms of occupant.
        EXPECT_EQ(platform::moveNoReplace(outcome.trashedPath, item), EEXIST);

        // This removes the occupant together with the parent, so the next restore has no folder to
        // put the item in. It must say ENOENT rather than create one.
        fs::remove_all(tmp.path() / "dir");
        EXPECT_EQ(trash.restore(outcome.trashedPath, item), ENOENT);
        EXPECT_TRUE(standsAt(outcome.trashedPath));
        // A failed restore has to keep the record too, since it holds the place the item came
        // from.
        EXPECT_TRUE(standsAt(tmp.path() / "Trash/info" / (outcome.trashedPath.filename().native() + ".trashinfo")));
    }
}

TEST(FreedesktopTrash, OtherVolumeUsesItsOwnTopDirectoryTrash) {
    struct stat shm {
    }, tmpInfo{};
    fixtures::TempDir tmp;
    if (::stat("/dev/shm", &shm) != 0 || ::stat(tmp.path().c_str(), &tmpInfo) != 0 || shm.st_dev == tmpInfo.st_dev ||
        ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "needs /dev/shm as a writable second volume";
    char pattern[] = "/dev/shm/brushwick-trash-XXXXXX";
    // mkdtemp writes the chosen name over the X's, which is why the pattern is a modifiable array.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const fs::path topTrash = "/dev/shm/.Trash-" + std::to_string(::getuid());
    // Remembered before anything is trashed, so the cleanup removes this folder only if the test
    // brought it into being.
    const bool topTrashExisted = standsAt(topTrash);
    struct stat sharedTrash {};
    const bool usesSharedTrash = ::lstat("/dev/shm/.Trash", &sharedTrash) == 0;
    if (usesSharedTrash)
        GTEST_SKIP() << "/dev/shm/.Trash exists; not touching it";

    writeText(folder / "a b%", "data");
    platform::FreedesktopTrash trash(tmp.path() / "Trash");
    const auto outcome = trash.trash(folder / "a b%");
    EXPECT_TRUE(outcome.ok()) << outcome.error;
    EXPECT_EQ(outcome.trashedPath, topTrash / "files/a b%");
    const fs::path info = topTrash / "info/a b%.trashinfo";
    // On another volume the path is recorded relative to the top directory, here /dev/shm, so it
    // has no leading slash. The space becomes %20 and the percent sign %25.
    EXPECT_EQ(pathLine(info), "Path=" + folder.filename().native() + "/a%20b%25");
    struct stat topInfo {};
    ASSERT_EQ(::lstat(topTrash.c_str(), &topInfo), 0);
    EXPECT_EQ(topInfo.st_mode & 0777, 0700u);
    // The home trash must not even be created when the item goes to its own volume's trash.
    EXPECT_FALSE(standsAt(tmp.path() / "Trash"));

    EXPECT_EQ(trash.restore(outcome.trashedPath, folder / "a b%"), 0);
    EXPECT_FALSE(standsAt(info));
    fs::remove_all(folder);
    // rmdir refuses a folder that is not empty, so anything else trashed there meanwhile survives.
    // The inner folders go first for the same reason.
    if (!topTrashExisted) {
        ::rmdir((topTrash / "files").c_str());
        ::rmdir((topTrash / "info").c_str());
        ::rmdir(topTrash.c_str());
    }
}

// Our Path= lines must be the ones GLib writes for the same names.
TEST(FreedesktopTrash, PathLinesEqualGioTrash) {
    if (::access("/usr/bin/gio", X_OK) != 0)
        GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    fixtures::TempDir tmp;
    const fs::path items = tmp.path() / "items";
    platform::FreedesktopTrash ours(tmp.path() / "ours/Trash");
    for (const auto &name : hostileNames()) {
        writeText(items / name, "x");
        ASSERT_TRUE(ours.trash(items / name).ok()) << name;
        // Our trash has just moved the first file away. It is written again at the same path
        // because gio must record the very same location.
        writeText(items / name, "x");
    }
    QProcess gio;
    auto env = QProcessEnvironment::systemEnvironment();
    // Both variables point below the temporary folder, which keeps gio away from the real home
    // trash and puts its records where the loop below reads them.
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((tmp.path() / "gio").native()));
    env.insert(QStringLiteral("HOME"), QString::fromStdString((tmp.path() / "gio").native()));
    fs::create_directories(tmp.path() / "gio");
    gio.setProcessEnvironment(env);
    // The glob hands gio every name's exact bytes.
    gio.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                          QStringLiteral("for f in \"$0\"/*; do /usr/bin/gio "
                                                         "trash -- \"$f\" || exit 1; done"),
                                          QString::fromStdString(items.native())});
    ASSERT_TRUE(gio.waitForFinished(60000));
    ASSERT_EQ(gio.exitCode(), 0) << gio.readAllStandardError().toStdString();
    for (const auto &name : hostileNames()) {
        SCOPED_TRACE(name);
        const std::string theirs = pathLine(tmp.path() / "gio/Trash/info" / (name + ".trashinfo"));
        // Without this check, two missing lines would both be empty and count as equal.
        ASSERT_FALSE(theirs.empty());
        EXPECT_EQ(pathLine(tmp.path() / "ours/Trash/info" / (name + ".trashinfo")), theirs);
    }
}

TEST(AdminMove, ArgumentVectorKeepsEachPathOneExactArgument) {
    for (const auto &name : hostileNames()) {
        SCOPED_TRACE(name);
        const fs::path src = "/Applications/" + name, dest = "/home/u/.local/share/Trash/files/" + name;
        // The paths are separate elements with no quoting added, since no shell parses them. "--"
        // ends the options, -T keeps mv from moving into an existing folder, and -n keeps it from
        // overwriting a file.
        EXPECT_EQ(platform::adminMoveArguments(src, dest),
                  (std::vector<std::string>{"/usr/bin/pkexec", "--disable-internal-agent", "/usr/bin/mv", "-T", "-n",
                                            "--", src.native(), dest.native()}));
    }
}

TEST(AdminMove, MovesExactBytesOnlyToAFreeDestination) {
    fixtures::TempDir tmp;
    // Stands in for pkexec: drops its own option and runs the command as is.
    const fs::path elevate = tmp.path() / "elevate";
    makeExecutable(elevate, "#!/bin/sh\nshift\nexec \"$@\"\n");
    const fs::path trashRoot = tmp.path() / "Trash";
    fs::create_directories(trashRoot / "files");
    fs::create_directories(trashRoot / "info");

    for (const auto &name : hostileNames()) {
        SCOPED_TRACE(name);
        const fs::path src = tmp.path() / "src" / name, dest = trashRoot / "files" / name;
        writeText(src, name);
        const auto outcome = platform::moveWithAdminPrivileges(src, dest, elevate);
        EXPECT_TRUE(outcome.moved);
        EXPECT_EQ(outcome.exitStatus, 0);
        EXPECT_EQ(readText(dest), name);
        // The test writes no record itself, so the move must have written one, in the info folder
        // that stands beside the destination's files folder.
        EXPECT_EQ(platform::percentDecode(pathLine(trashRoot / "info" / (name + ".trashinfo")).substr(5)),
                  src.native());
    }

    // An occupant at the destination, file or folder: refused before anything runs.
    writeText(tmp.path() / "src/one", "one");
    writeText(tmp.path() / "occupied", "occupant");
    fs::create_directories(tmp.path() / "folder");
    for (const fs::path &dest : {tmp.path() / "occupied", tmp.path() / "folder"}) {
        const auto outcome = platform::moveWithAdminPrivileges(tmp.path() / "src/one", dest, elevate);
        EXPECT_FALSE(outcome.moved);
        // The value -1 stands for no exit status at all, which sets a refusal apart from a command
        // that ran and failed.
        EXPECT_EQ(outcome.exitStatus, -1);
    }
    EXPECT_EQ(readText(tmp.path() / "occupied"), "occupant");
    EXPECT_TRUE(fs::is_empty(tmp.path() / "folder"));
    EXPECT_EQ(readText(tmp.path() / "src/one"), "one");
}

TEST(AdminMove, DismissedOrMissingAuthorisationMovesNothing) {
    fixtures::TempDir tmp;
    const fs::path trashRoot = tmp.path() / "Trash";
    fs::create_directories(trashRoot / "files");
    fs::create_directories(trashRoot / "info");
    writeText(tmp.path() / "src/item", "data");
    const fs::path dest = trashRoot / "files/item";

    struct Case {
        const char *what;
        int exitStatus;
    };
    for (const Case c : {Case{"dismissed", 126}, Case{"not authorised", 127}}) {
        SCOPED_TRACE(c.what);
        const fs::path elevate = tmp.path() / "elevate";
        makeExecutable(elevate, "#!/bin/sh\nexit " + std::to_string(c.exitStatus) + "\n");
        const auto outcome = platform::moveWithAdminPrivileges(tmp.path() / "src/item", dest, elevate);
        EXPECT_FALSE(outcome.moved);
        EXPECT_EQ(outcome.exitStatus, c.exitStatus);
        EXPECT_EQ(readText(tmp.path() / "src/item"), "data");
        // No record may be left for an item that never reached the trash.
        EXPECT_TRUE(fs::is_empty(trashRoot / "info"));
    }
    // A program that cannot be started yields no exit status, so the outcome is -1, as for an
    // occupied destination.
    const auto outcome =
        platform::moveWithAdminPrivileges(tmp.path() / "src/item", dest, tmp.path() / "no-such-program");
    EXPECT_FALSE(outcome.moved);
    EXPECT_EQ(outcome.exitStatus, -1);
    EXPECT_TRUE(fs::is_empty(trashRoot / "info"));
}
