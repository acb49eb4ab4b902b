#include "platform/AdminMove.h"

#include "platform/FreedesktopTrash.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char **environ;

namespace platform {

namespace {
bool standsAt(const std::filesystem::path &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool isAbsolute(const std::filesystem::path &path) {
    return !path.native().empty() && path.native().front() == '/';
}

// Runs `args` (argv[0] is the program's absolute path) without a shell and
// waits for it. posix_spawn rather than QProcess: QProcess takes QString
// arguments, which cannot carry a file name that is not valid UTF-8.
int runAndWait(const std::vector<std::string> &args) {
    std::vector<char *> argv;
    argv.reserve(args.size() + 1);
    for (const auto &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

std::vector<std::string> adminMoveArguments(const std::filesystem::path &src, const std::filesystem::path &dest,
                                            const std::filesystem::path &program) {
    // -T: DEST is the new name itself, never a folder to move into;
    // -n: never replace an occupant that appears after our check.
    return {program.native(), "--disable-internal-agent", "/usr/bin/mv", "-T", "-n", "--", src.native(),
            dest.native()};
}

AdminMoveOutcome moveWithAdminPrivileges(const std::filesystem::path &src, const std::filesystem::path &dest,
                                         const std::filesystem::path &program) {
    AdminMoveOutcome outcome;
    if (!isAbsolute(src) || !isAbsolute(dest) || !standsAt(src) || standsAt(dest))
        return outcome;
    if (!isAbsolute(program) || ::access(program.c_str(), X_OK) != 0)
        return outcome;

    // Written as ourselves before the move, so the trashed item is never
    // without its record; the name is free, or we refuse.
    const auto trashRoot = trashRootOfFilesEntry(dest);
    if (trashRoot && writeTrashInfo(*trashRoot, dest.filename().native(), src) != 0)
        return outcome;

    outcome.exitStatus = runAndWait(adminMoveArguments(src, dest, program));
    // mv -n answers 0 even when it skipped: only the disk tells.
    outcome.moved = !standsAt(src) && standsAt(dest);
    // A move that copied and then failed leaves a copy: it keeps its record,
    // so it can still be seen and restored.
    if (trashRoot && !outcome.moved && !standsAt(dest))
        ::unlink((trashRoot->native() + "/info/" + dest.filename().native() + ".trashinfo").c_str());
    return outcome;
}

} // namespace platform
