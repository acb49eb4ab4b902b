// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrashService.h"

#include "app/RecoveredBytes.h"
#include "app/TrashJournal.h"
#include "platform/FileSystem.h"
#include "platform/FreedMemory.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Logging.h"
#include "platform/RunningPrograms.h"
#include "platform/TrashPairCheck.h"

#include <QDebug>
#include <QFile>
#include <QMetaObject>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

namespace app {

namespace {

// How often a running batch tells the main thread which item it is at.
constexpr std::chrono::milliseconds kProgressInterval{50};

QString noFullDiskAccessMessage() {
    return TrashService::tr("Full Disk Access is required to delete files. Open System Settings > Privacy & "
                            "Security > Full Disk Access and add Brushwick.");
}

QString fileNotFoundMessage() {
    return TrashService::tr("File not found");
}

QString runningMessage(const QString &name) {
    //: %1 is the name of the file or folder that holds the running program
    return TrashService::tr("“%1” is running. Quit it and try again.").arg(name);
}

QString adminMoveFailedMessage(const QString &name) {
    //: %1 is the file's or folder's name
    return TrashService::tr("Could not move \"%1\" to Trash. Administrator privileges may be required.").arg(name);
}

QString otherTrashErrorMessage(const QString &name, int error) {
    //: %1 is the file's or folder's name, %2 the system's words for the error
    return TrashService::tr("Could not move \"%1\" to Trash: %2").arg(name, qt_error_string(error));
}

std::string cleanPath(const std::filesystem::path &path) {
    return platform::withoutTrailingSlashes(path.native());
}

// Where `path` now lies when an earlier item of the batch (equal to it, or a
// folder holding it) has already been trashed. `moved` maps each trashed
// original (without trailing slashes) to its pair in `pairs`; the nearest one
// holding `path` decides. A lookup per ancestor keeps a large batch linear.
std::optional<std::string> carriedLocation(const std::string &path,
                                           const std::unordered_map<std::string_view, std::size_t> &moved,
                                           const std::vector<TrashedPair> &pairs) {
    if (moved.empty())
        return std::nullopt;
    if (const auto it = moved.find(path); it != moved.end())
        return pairs[it->second].trashed;
    for (auto slash = path.rfind('/'); slash != std::string::npos; slash = path.rfind('/', slash - 1)) {
        const std::string_view folder = slash == 0 ? std::string_view("/") : std::string_view(path).substr(0, slash);
        if (const auto it = moved.find(folder); it != moved.end())
            return pairs[it->second].trashed + "/" + path.substr(slash + 1);
        if (slash == 0)
            break;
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

TrashService::~TrashService() {
    executor_.waitForIdle();
}

QFuture<TrashResult> TrashService::trashItems(std::vector<engine::FileItem> items, TrashProgressHandler progress,
                                              BatchControl control) {
    if (items.empty())
        return QtFuture::makeReadyFuture(TrashResult{});
    return executor_.run(
        [this, items = std::move(items), progress = std::move(progress), control = std::move(control)] {
            auto result = runTrash(items, progress, control);
            for (const auto &pair : result.trashed)
                movedThisRun_.insert(cleanPath(pair.trashed));
            return result;
        });
}

QFuture<std::vector<std::string>> TrashService::restoreItems(std::vector<TrashedPair> batch) {
    return executor_.run([this, batch = std::move(batch)] { return runRestore(batch).restored; });
}

QFuture<RestoreResult> TrashService::restoreBatch(std::vector<TrashedPair> batch, std::stop_token stop) {
    return executor_.run([this, batch = std::move(batch), stop = std::move(stop)] {
        auto result = runRestore(batch, stop);
        result.restoredBytes = restoredBytes(result.restored);
        return result;
    });
}

QFuture<RestoreResult> TrashService::restoreBatch(std::shared_ptr<const std::vector<TrashedPair>> batch,
                                                  std::stop_token stop) {
    return executor_.run([this, batch = std::move(batch), stop = std::move(stop)] {
        auto result = runRestore(*batch, stop);
        result.restoredBytes = restoredBytes(result.restored);
        return result;
    });
}

QFuture<std::size_t> TrashService::rollBackInterruptedBatches(std::filesystem::path stateFolder) {
    return executor_.run([this, stateFolder = std::move(stateFolder)] {
        std::size_t putBack = 0;
        const TrashJournal journal(stateFolder);
        for (auto &batch : InterruptedBatch::claim(stateFolder)) {
            // Finished and journaled, but killed before its record went: nothing to undo here.
            if (!batch.id().isEmpty() && journal.contains(batch.id())) {
                batch.discard();
                continue;
            }
            putBack += runRestore(batch.pairs()).restored.size();
            // A pair noted but never moved left its reserved record without an item;
            // only a record of ours that names the same original is touched.
            const platform::TrashPairCheck check(locations_.trashFolder);
            for (const auto &pair : batch.pairs()) {
                if (check.verdict(pair.trashed, pair.original) == platform::TrashPairCheck::Verdict::ok)
                    platform::removeTrashInfo(pair.trashed);
            }
            batch.discard();
        }
        return putBack;
    });
}

QFuture<bool> TrashService::writeJournal(std::function<bool()> write) {
    return executor_.run([write = std::move(write)] { return write(); });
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

QFuture<bool> TrashService::releaseFreedMemory() {
    return executor_.run([] {
        platform::releaseFreedMemory();
        return true;
    });
}

void TrashService::waitForIdle() {
    executor_.waitForIdle();
}

TrashResult TrashService::runTrash(const std::vector<engine::FileItem> &items, const TrashProgressHandler &progress,
                                   const BatchControl &control) {
    TrashResult result;
    result.trashed.reserve(items.size());
    const bool needsProbe =
        std::any_of(items.begin(), items.end(), [](const auto &item) { return !hasProtectedPrefix(item.path); });
    if (needsProbe && !hasFullDiskAccess()) {
        for (const auto &item : items)
            result.failed.push_back({item.path, noFullDiskAccessMessage(), TrashFailureReason::noFullDiskAccess});
        return result;
    }

    const platform::FreedesktopTrash trash(locations_.trashFolder);
    const std::string trashFiles = cleanPath(locations_.trashFolder / "files");
    // Progress in bounded steps: a report per item would wake the main
    // thread a hundred thousand times and queue as many events.
    std::optional<std::chrono::steady_clock::time_point> lastReport;
    const auto reportDue = [&lastReport] {
        const auto now = std::chrono::steady_clock::now();
        if (lastReport && now - *lastReport < kProgressInterval)
            return false;
        lastReport = now;
        return true;
    };
    // Each moved original (without trailing slashes) to its pair. The keys
    // are views into the pairs, reserved above so they never move; a cleaned
    // path that differs from the item's own is kept aside.
    std::unordered_map<std::string_view, std::size_t> movedPlaces;
    std::deque<std::string> cleanedKeys;
    const auto rememberMove = [&](const std::string &path) {
        std::string_view key = result.trashed.back().original;
        if (key != path)
            key = cleanedKeys.emplace_back(path);
        movedPlaces.emplace(key, result.trashed.size() - 1);
    };
    // Read once per batch, when the first item is about to move.
    std::optional<std::vector<std::string>> running;
    std::unordered_map<std::string, std::string> realParents;
    const auto note = [&control](const std::string &original) {
        return [&control, &original](const std::filesystem::path &destination) {
            if (control.record)
                control.record->note({original, destination});
        };
    };
    for (const auto &item : items) {
        if (control.stop.stop_requested()) {
            result.interrupted = true;
            break;
        }
        if (progress && reportDue()) {
            // Queued, not awaited: a main thread blocked on this batch must not stall it.
            QMetaObject::invokeMethod(
                this, [progress, name = item.name()] { progress(name); }, Qt::QueuedConnection);
        }
        const std::string path = cleanPath(item.path);
        if (platform::isPathInside(path, trashFiles)) {
            // Already in the Trash (the deep scan walks it): moving it again would
            // only orphan its record. It counts as moved, where it stands, if it
            // is still there.
            if (platform::entryExists(path))
                result.trashed.push_back({item.path, item.path});
            else
                result.failed.push_back({item.path, fileNotFoundMessage(), TrashFailureReason::notFound});
            continue;
        }
        if (const auto carried = carriedLocation(path, movedPlaces, result.trashed);
            carried && platform::entryExists(*carried)) {
            result.trashed.push_back({item.path, *carried});
            rememberMove(path);
            continue;
        }
        if (!platform::entryExists(path)) {
            result.failed.push_back({item.path, fileNotFoundMessage(), TrashFailureReason::notFound});
            continue;
        }
        // Moving a running program's files pulls the floor from under it.
        if (!running)
            running = platform::runningExecutables(locations_.processFolder);
        if (platform::executableInside(path, *running, &realParents)) {
            result.failed.push_back({item.path, runningMessage(item.visibleName()), TrashFailureReason::running});
            continue;
        }
        const auto outcome = trash.trash(path, note(item.path));
        if (outcome.ok()) {
            result.trashed.push_back({item.path, outcome.trashedPath});
            rememberMove(path);
            continue;
        }
        if (permissionErrorCode(outcome.error, FileAccess::write) == noWritePermissionCode) {
            // The fallback lands in the home trash's files/, with its own record.
            trash.ensureHomeTrash();
            const auto destination = fallbackTrashDestination(locations_.trashFolder / "files",
                                                              std::string(platform::lastPathComponent(path)));
            note(item.path)(destination);
            if (platform::moveWithAdminPrivileges(path, destination, elevationProgram_).moved) {
                result.trashed.push_back({item.path, destination});
                rememberMove(path);
            } else {
                result.failed.push_back(
                    {item.path, adminMoveFailedMessage(item.visibleName()), TrashFailureReason::needsAdministrator});
            }
            continue;
        }
        result.failed.push_back(
            {item.path, otherTrashErrorMessage(item.visibleName(), outcome.error), TrashFailureReason::other});
    }
    // Measuring moved folders walks them: here, off the main thread, with
    // the batch's lookups given back first.
    movedPlaces = {};
    cleanedKeys = {};
    realParents = {};
    const bool anyFolder = std::any_of(items.begin(), items.end(), [](const auto &item) { return item.isFolder; });
    result.recoveredBytes = recoveredBytes(result.trashed, anyFolder);
    return result;
}

RestoreResult TrashService::runRestore(const std::vector<TrashedPair> &batch, const std::stop_token &stop) {
    const platform::FreedesktopTrash trash(locations_.trashFolder);
    std::vector<bool> restored(batch.size(), false);
    std::vector<std::size_t> parentMissing;
    RestoreResult result;
    // Pairs may come from a file anyone could have written: each is checked
    // before anything moves, and one that fails is left where it is.
    const platform::TrashPairCheck check(locations_.trashFolder);
    std::vector<bool> refused(batch.size(), false);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (batch[i].trashed == batch[i].original)
            continue;
        const auto verdict = check.verdict(batch[i].trashed, batch[i].original);
        refused[i] = verdict != platform::TrashPairCheck::Verdict::ok;
        // A reused name is ordinary; a pair pointing elsewhere is worth a line.
        if (refused[i] && verdict != platform::TrashPairCheck::Verdict::otherRecord)
            qCWarning(logging::lcTrash).noquote()
                << QStringLiteral("Skipped putting back %1 from %2: %3")
                       .arg(QFile::decodeName(QByteArray::fromStdString(batch[i].original)),
                            QFile::decodeName(QByteArray::fromStdString(batch[i].trashed)),
                            QString::fromStdString(platform::TrashPairCheck::describe(verdict)));
    }

    auto putBack = [&](std::size_t i) -> int {
        const auto &pair = batch[i];
        if (pair.trashed == pair.original)
            return EALREADY; // it never left the Trash
        if (!platform::entryExists(pair.trashed))
            return ENOENT;
        // The name may have been reused since: move only what is still ours.
        if (refused[i])
            return ESTALE;
        if (platform::entryExists(pair.original))
            trash.trash(pair.original); // outcome ignored: the move below never replaces
        // Without elevation (the command line) the plain move is the only way
        // back; it fails by itself where rights are missing.
        if (hasProtectedPrefix(pair.original) && !elevationProgram_.empty() &&
            movedThisRun_.contains(cleanPath(pair.trashed))) {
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

    for (std::size_t i = 0; i < batch.size() && !result.interrupted; ++i) {
        result.interrupted = stop.stop_requested();
        // A child trashed before its folder finds the folder back only later in the batch.
        if (!result.interrupted && putBack(i) == ENOENT && platform::entryExists(batch[i].trashed))
            parentMissing.push_back(i);
    }
    for (const std::size_t i : parentMissing) {
        if (!result.interrupted)
            putBack(i);
    }

    // A pair inside a folder that came back came back with it.
    std::set<std::string> restoredPlaces;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (restored[i])
            restoredPlaces.insert(cleanPath(batch[i].trashed));
    }
    const auto cameBackWithFolder = [&](std::size_t i) {
        std::string path = cleanPath(batch[i].trashed);
        for (auto slash = path.rfind('/'); slash != std::string::npos && slash > 0; slash = path.rfind('/')) {
            path.resize(slash);
            if (restoredPlaces.contains(path))
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const auto &pair = batch[i];
        if (restored[i])
            result.restored.push_back(pair.original);
        else if (pair.trashed == pair.original)
            continue;
        else if (!refused[i] && platform::entryExists(pair.trashed) &&
                 platform::recordsOriginal(pair.trashed, pair.original))
            result.remaining.push_back(pair);
        else if (refused[i] || !cameBackWithFolder(i))
            result.gone.push_back(pair);
    }
    return result;
}

} // namespace app
