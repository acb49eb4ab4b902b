// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AdminMove.h"

#include "platform/FileSystem.h"

#include "platform/FreedesktopTrash.h"
#include "platform/Process.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
bool standsAt(const std::filesystem::path &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

std::vector<std::string> adminMoveArguments(const std::filesystem::path &src, const std::filesystem::path &dest,
                                            const std::filesystem::path &program) {
    // -T: DEST is the new name itself, never a folder to move into;
    // -n: never replace an occupant that appears after our check.
    return {program.native(), "--disable-internal-agent", "/usr/bin/mv", "-T", "-n", "--", src.native(), dest.native()};
}

AdminMoveOutcome moveWithAdminPrivileges(const std::filesystem::path &src, const std::filesystem::path &dest,
                                         const std::filesystem::path &program) {
    AdminMoveOutcome outcome;
    if (!isAbsolutePath(src) || !isAbsolutePath(dest) || !standsAt(src) || standsAt(dest))
        return outcome;
    if (!isAbsolutePath(program) || ::access(program.c_str(), X_OK) != 0)
        return outcome;

    // Written as ourselves before the move, so the trashed item is never
    // without its record; the name is free, or we refuse.
    const auto trashRoot = trashRootOfFilesEntry(dest);
    if (trashRoot && writeTrashInfo(*trashRoot, dest.filename().native(), src) != 0)
        return outcome;

    outcome.exitStatus = runSilently(adminMoveArguments(src, dest, program));
    // mv -n answers 0 even when it skipped: only the disk tells.
    outcome.moved = !standsAt(src) && standsAt(dest);
    // A move that copied and then failed leaves a copy: it keeps its record,
    // so it can still be seen and restored.
    if (trashRoot && !outcome.moved && !standsAt(dest))
        ::unlink(trashInfoPath(*trashRoot, dest.filename().native()).c_str());
    return outcome;
}

} // namespace platform
