#include "app/TrashService.h"

#include "platform/FileSystem.h"
#include "platform/FreedesktopTrash.h"

#include <QMetaObject>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace app {

namespace {

QString noFullDiskAccessMessage() {
    return QStringLiteral("Full Disk Access is required to delete files. Open System Settings > Privacy & Security > "
                          "Full Disk Access and add Brushwick.");
}

QString fileNotFoundMessage() { return QStringLiteral("File not found"); }

QString adminMoveFailedMessage(const QString &name) {
    return QStringLiteral("Could not move \"%1\" to Trash. Administrator privileges may be required.").arg(name);
}

QString otherTrashErrorMessage(const QString &name, int error) {
    return QStringLiteral("Could not move \"%1\" to Trash: %2").arg(name, qt_error_string(error));
}

std::string cleanPath(const std::filesystem::path &path) { return platform::withoutTrailingSlashes(path.native()); }

// Where `path` now lies when an earlier item of the batch (equal to it, or a
// folder holding it) has already been trashed.
std::optional<std::filesystem::path> carriedLocation(const std::string &path, const std::vector<TrashedPair> &done) {
    for (const auto &pair : done) {
        const std::string moved = cleanPath(pair.original);
        if (path == moved)
            return pair.trashed;
        if (platform::isPathInside(path, moved))
            return std::filesystem::path(pair.trashed.native() + "/" +
                                         path.substr(moved.size() + (moved == "/" ? 0 : 1)));
    }
    return std::nullopt;
}

} // namespace

int permissionErrorCode(int errnoValue, FileAccess access) {
    switch (errnoValue) {
    case EACCES:
    case EPERM:
        return access == FileAccess::read ? noReadPermissionCode : noWritePermissionCode;
    case EROFS:
        return access == FileAccess::write ? noWritePermissionCode : 0;
    default:
        return 0;
    }
}

bool hasProtectedPrefix(const std::filesystem::path &path) {
    const std::string &text = path.native();
    return text.rfind("/Applications/", 0) == 0 || text.rfind("/System/", 0) == 0;
}

std::filesystem::path fallbackTrashDestination(const std::filesystem::path &filesFolder, const std::string &name) {
    const std::string folder = cleanPath(filesFolder);
    const std::filesystem::path trashRoot = folder.substr(0, folder.rfind('/'));
    auto isFree = [&](const std::string &candidate) {
        return !platform::entryExists(folder + "/" + candidate) &&
               !platform::entryExists(platform::trashInfoPath(trashRoot, candidate));
    };
    if (isFree(name))
        return folder + "/" + name;
    const std::string base(platform::deletingPathExtension(name));
    const std::string extension(platform::pathExtension(name));
    for (long n = 1;; ++n) {
        std::string candidate = base + " (" + std::to_string(n) + ")";
        if (!extension.empty())
            candidate += "." + extension;
        if (isFree(candidate))
            return folder + "/" + candidate;
    }
}

TrashService::TrashService(engine::Locations locations, std::filesystem::path elevationProgram, QObject *parent)
    : QObject(parent), locations_(std::move(locations)), elevationProgram_(std::move(elevationProgram)) {}

TrashService::~TrashService() { executor_.waitForIdle(); }

QFuture<TrashResult> TrashService::trashItems(std::vector<engine::FileItem> items, TrashProgressHandler progress) {
    if (items.empty())
        return QtFuture::makeReadyFuture(TrashResult{});
    return executor_.run([this, items = std::move(items), progress = std::move(progress)] {
        return runTrash(items, progress);
    });
}

QFuture<std::vector<std::filesystem::path>> TrashService::restoreItems(std::vector<TrashedPair> batch) {
    return executor_.run([this, batch = std::move(batch)] { return runRestore(batch); });
}

QFuture<bool> TrashService::moveViaAdminPrivileges(std::filesystem::path src, std::filesystem::path dest) {
    return executor_.run([this, src = std::move(src), dest = std::move(dest)] {
        return platform::moveWithAdminPrivileges(src, dest, elevationProgram_).moved;
    });
}

bool TrashService::hasFullDiskAccess() const {
    int error = 0;
    if (platform::listDirectory(locations_.accessProbeFolder, &error))
        return true;
    return permissionErrorCode(error, FileAccess::read) != noReadPermissionCode;
}

void TrashService::waitForIdle() { executor_.waitForIdle(); }

TrashResult TrashService::runTrash(const std::vector<engine::FileItem> &items, const TrashProgressHandler &progress) {
    TrashResult result;
    const bool needsProbe =
        std::any_of(items.begin(), items.end(), [](const auto &item) { return !hasProtectedPrefix(item.url); });
    if (needsProbe && !hasFullDiskAccess()) {
        for (const auto &item : items)
            result.failed.push_back({item.url, noFullDiskAccessMessage(), TrashFailureReason::noFullDiskAccess});
        return result;
    }

    const platform::FreedesktopTrash trash(locations_.trashFolder);
    const std::string trashFiles = cleanPath(locations_.trashFolder / "files");
    for (const auto &item : items) {
        if (progress) {
            // Queued, not awaited: a main thread blocked on this batch must not stall it.
            QMetaObject::invokeMethod(
                this, [progress, name = item.name] { progress(name); }, Qt::QueuedConnection);
        }
        const std::string path = cleanPath(item.url);
        if (platform::isPathInside(path, trashFiles)) {
            // Already in the Trash (the deep scan walks it): moving it again would
            // only orphan its record. It counts as moved, where it stands, if it
            // is still there.
            if (platform::entryExists(path))
                result.trashed.push_back({item.url, item.url});
            else
                result.failed.push_back({item.url, fileNotFoundMessage(), TrashFailureReason::notFound});
            continue;
        }
        if (const auto carried = carriedLocation(path, result.trashed); carried && platform::entryExists(*carried)) {
            result.trashed.push_back({item.url, *carried});
            continue;
        }
        if (!platform::entryExists(path)) {
            result.failed.push_back({item.url, fileNotFoundMessage(), TrashFailureReason::notFound});
            continue;
        }
        const auto outcome = trash.trash(path);
        if (outcome.ok()) {
            result.trashed.push_back({item.url, outcome.trashedPath});
            continue;
        }
        if (permissionErrorCode(outcome.error, FileAccess::write) == noWritePermissionCode) {
            // The fallback lands in the home trash's files/, with its own record.
            trash.ensureHomeTrash();
            const auto destination = fallbackTrashDestination(locations_.trashFolder / "files",
                                                                    std::string(platform::lastPathComponent(path)));
            if (platform::moveWithAdminPrivileges(path, destination, elevationProgram_).moved)
                result.trashed.push_back({item.url, destination});
            else
                result.failed.push_back(
                    {item.url, adminMoveFailedMessage(item.name), TrashFailureReason::needsAdministrator});
            continue;
        }
        result.failed.push_back({item.url, otherTrashErrorMessage(item.name, outcome.error), TrashFailureReason::other});
    }
    return result;
}

std::vector<std::filesystem::path> TrashService::runRestore(const std::vector<TrashedPair> &batch) {
    const platform::FreedesktopTrash trash(locations_.trashFolder);
    std::vector<bool> restored(batch.size(), false);
    std::vector<std::size_t> parentMissing;

    auto putBack = [&](std::size_t i) -> int {
        const auto &pair = batch[i];
        if (pair.trashed == pair.original)
            return EALREADY; // it never left the Trash
        if (!platform::entryExists(pair.trashed))
            return ENOENT;
        // The name may have been reused since: move only what is still ours.
        if (!platform::recordsOriginal(pair.trashed, pair.original))
            return ESTALE;
        if (platform::entryExists(pair.original))
            trash.trash(pair.original); // outcome ignored: the move below never replaces
        // Without elevation (the command line) the plain move is the only way
        // back; it fails by itself where rights are missing.
        if (hasProtectedPrefix(pair.original) && !elevationProgram_.empty()) {
            const bool moved = platform::moveWithAdminPrivileges(pair.trashed, pair.original, elevationProgram_).moved;
            if (moved)
                platform::removeTrashInfo(pair.trashed);
            restored[i] = moved;
            return moved ? 0 : EPERM;
        }
        const int error = trash.restore(pair.trashed, pair.original);
        restored[i] = error == 0;
        return error;
    };

    for (std::size_t i = 0; i < batch.size(); ++i) {
        // A child trashed before its folder finds the folder back only later in the batch.
        if (putBack(i) == ENOENT && platform::entryExists(batch[i].trashed))
            parentMissing.push_back(i);
    }
    for (const std::size_t i : parentMissing)
        putBack(i);

    std::vector<std::filesystem::path> originals;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (restored[i])
            originals.push_back(batch[i].original);
    }
    return originals;
}

} // namespace app
