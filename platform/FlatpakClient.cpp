// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FlatpakClient.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <unistd.h>

// GLib's headers name struct members `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <flatpak.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

Q_LOGGING_CATEGORY(lcFlatpak, "brushwick.flatpak")

namespace platform {

namespace {
namespace fs = std::filesystem;

QString text(const char *utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// One call into libflatpak: a main context of its own made the thread's
// default, so nothing it attaches lands on another loop, and a cancellable
// that a watchdog cancels when the deadline passes.
class Call {
public:
    explicit Call(std::chrono::milliseconds deadline)
        : context_(g_main_context_new()), cancellable_(g_cancellable_new()) {
        g_main_context_push_thread_default(context_);
        // A deadline already passed stops the call before it starts.
        if (deadline.count() <= 0) {
            expired_ = true;
            g_cancellable_cancel(cancellable_);
        }
        watchdog_ = std::thread([this, deadline] {
            std::unique_lock lock(mutex_);
            if (!wake_.wait_for(lock, deadline, [this] { return done_; })) {
                expired_ = true;
                g_cancellable_cancel(cancellable_);
            }
        });
    }
    ~Call() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        watchdog_.join();
        // Whatever libflatpak left queued runs here, then goes with the context.
        for (int i = 0; i < 64 && g_main_context_iteration(context_, FALSE); ++i) {
        }
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
        g_object_unref(cancellable_);
    }
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

    GCancellable *cancellable() const { return cancellable_; }

    // What a libflatpak error means for the removal, by its domain and code.
    RemovalOutcome outcomeOf(const GError *error) const {
        using F = RemovalFailure;
        if (!error)
            return {F::failed, {}};
        g_autoptr(GError) plain = g_error_copy(error);
        g_dbus_error_strip_remote_error(plain);
        const QString detail = text(plain->message).trimmed();
        const RemovalFailure failure = kindOf(error);
        qCInfo(lcFlatpak).noquote() << "request failed:" << failureName(failure) << g_quark_to_string(error->domain)
                                    << error->code << detail;
        // The system helper's refusal says no more than its kind does.
        const bool helperRefused = failure == F::notAuthorized && error->domain != FLATPAK_ERROR;
        if (failure == F::cancelled || failure == F::timedOut || helperRefused)
            return {failure, {}};
        return {failure, detail};
    }

private:
    RemovalFailure kindOf(const GError *error) const {
        using F = RemovalFailure;
        // Once cancelled, libflatpak may report what it could not read (an app
        // "not installed"): the deadline is the cause.
        if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) || g_cancellable_is_cancelled(cancellable_))
            return expired_ ? F::timedOut : F::cancelled;
        if (error->domain == FLATPAK_ERROR) {
            switch (error->code) {
            case FLATPAK_ERROR_NOT_INSTALLED:
                return F::notInstalled;
            case FLATPAK_ERROR_PERMISSION_DENIED:
            case FLATPAK_ERROR_NOT_AUTHORIZED:
                return F::notAuthorized;
            default:
                return F::failed;
            }
        }
        // polkit's own errors, where they travel over the bus by name.
        if (g_dbus_error_is_remote_error(error)) {
            g_autofree char *name = g_dbus_error_get_remote_error(error);
            const QString remote = text(name);
            if (remote == QLatin1String("org.freedesktop.PolicyKit1.Error.NotAuthorized"))
                return F::notAuthorized;
            if (remote == QLatin1String("org.freedesktop.PolicyKit1.Error.Cancelled"))
                return F::notAuthorized;
        }
        if (error->domain == G_DBUS_ERROR) {
            switch (error->code) {
            case G_DBUS_ERROR_ACCESS_DENIED:
            case G_DBUS_ERROR_AUTH_FAILED:
                return F::notAuthorized;
            case G_DBUS_ERROR_SERVICE_UNKNOWN:
            case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
            case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
            case G_DBUS_ERROR_SPAWN_FAILED:
            case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
            case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
                return F::noService;
            case G_DBUS_ERROR_NO_SERVER:
            case G_DBUS_ERROR_DISCONNECTED:
                return F::noSystemBus;
            case G_DBUS_ERROR_NO_REPLY:
            case G_DBUS_ERROR_TIMEOUT:
            case G_DBUS_ERROR_TIMED_OUT:
                return F::timedOut;
            default:
                return F::failed;
            }
        }
        return F::failed;
    }

    GMainContext *context_;
    GCancellable *cancellable_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> expired_ = false; // set before the cancellable is cancelled
    std::thread watchdog_;
};

bool samePlace(const fs::path &a, const fs::path &b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// The installation our catalogue named, or why it cannot be opened.
::FlatpakInstallation *openInstallation(const FlatpakInstallation &where, const Call &call, RemovalOutcome *outcome) {
    // A folder that is gone, or has no repository, holds no app; opening it
    // would make a new, empty installation. One we may not look into is
    // libflatpak's to report.
    std::error_code ec;
    const auto repo = fs::status(where.path / "repo", ec);
    const bool missing =
        ec ? ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory : !fs::is_directory(repo);
    if (where.path.empty() || missing) {
        *outcome = {RemovalFailure::notInstalled, QString::fromStdString(where.path.native())};
        return nullptr;
    }
    // libflatpak makes the system installation's repository where it is
    // missing: a path that is not its own is refused before it is opened.
    if (!where.user) {
        const char *own = g_getenv("FLATPAK_SYSTEM_DIR");
        const fs::path system = own && *own ? fs::path(own) : fs::path("/var/lib/flatpak");
        //: Why flatpak cannot remove the app: %1 is the installation Brushwick found it in, %2 the one
        //: flatpak's system helper acts on (both folders)
        if (!samePlace(system, where.path)) {
            *outcome = {RemovalFailure::failed,
                        QCoreApplication::translate("platform::FlatpakClient",
                                                    "%1 is not the system installation flatpak uses (%2)")
                            .arg(QString::fromStdString(where.path.native()), QString::fromStdString(system.native()))};
            return nullptr;
        }
    }
    g_autoptr(GError) error = nullptr;
    ::FlatpakInstallation *installation = nullptr;
    if (where.user) {
        g_autoptr(GFile) folder = g_file_new_for_path(where.path.c_str());
        installation = flatpak_installation_new_for_path(folder, TRUE, call.cancellable(), &error);
    } else {
        installation = flatpak_installation_new_system(call.cancellable(), &error);
        if (installation) {
            g_autoptr(GFile) folder = flatpak_installation_get_path(installation);
            g_autofree char *own = g_file_get_path(folder);
            // The system helper only ever acts on flatpak's own system installation.
            if (!own || !samePlace(own, where.path)) {
                *outcome = {RemovalFailure::failed,
                            QCoreApplication::translate("platform::FlatpakClient",
                                                        "%1 is not the system installation flatpak uses (%2)")
                                .arg(QString::fromStdString(where.path.native()), text(own))};
                g_object_unref(installation);
                return nullptr;
            }
        }
    }
    if (!installation)
        *outcome = call.outcomeOf(error);
    return installation;
}

// What one transaction saw: the first operation's error, and the progress sink.
struct Watch {
    GError *error = nullptr;
    const RemovalBackend::Progress *progress = nullptr;
    ~Watch() { g_clear_error(&error); }
};

gboolean onReady(FlatpakTransaction *, gpointer) {
    return TRUE;
}

gboolean onOperationError(FlatpakTransaction *, FlatpakTransactionOperation *, GError *error,
                          FlatpakTransactionErrorDetails, gpointer data) {
    auto *watch = static_cast<Watch *>(data);
    if (!watch->error && error)
        watch->error = g_error_copy(error);
    return FALSE; // stop: one ref is asked for, and it failed
}

void onProgressChanged(FlatpakTransactionProgress *progress, gpointer data) {
    const auto *watch = static_cast<const Watch *>(data);
    if (*watch->progress)
        (*watch->progress)(flatpak_transaction_progress_get_progress(progress));
}

void onNewOperation(FlatpakTransaction *, FlatpakTransactionOperation *, FlatpakTransactionProgress *progress,
                    gpointer data) {
    const auto *watch = static_cast<const Watch *>(data);
    if (*watch->progress)
        g_signal_connect(progress, "changed", G_CALLBACK(onProgressChanged), data);
}
} // namespace

FlatpakClient::FlatpakClient(FlatpakInstallation installation, std::chrono::milliseconds deadline)
    : installation_(std::move(installation)), deadline_(deadline) {}

RemovalCheck FlatpakClient::check(const QString &appId) const {
    RemovalCheck check;
    const Call call(deadline_);
    // The id alone must make a valid ref: no slashes, no path parts, flatpak's name rules.
    g_autoptr(GError) error = nullptr;
    const QByteArray probe = QStringLiteral("app/%1/x86_64/master").arg(appId).toUtf8();
    g_autoptr(FlatpakRef) parsed = flatpak_ref_parse(probe.constData(), &error);
    if (!parsed) {
        check.outcome = call.outcomeOf(error);
        return check;
    }
    g_autoptr(FlatpakInstallation) installation = openInstallation(installation_, call, &check.outcome);
    if (!installation)
        return check;
    const QByteArray id = appId.toUtf8();
    g_autoptr(FlatpakInstalledRef) ref =
        flatpak_installation_get_current_installed_app(installation, id.constData(), call.cancellable(), &error);
    if (!ref) {
        check.outcome = call.outcomeOf(error);
        return check;
    }
    g_autofree char *full = flatpak_ref_format_ref(FLATPAK_REF(ref));
    check.handle = text(full);
    check.takes = {check.handle};
    // The remote is a nicety for the reinstall command.
    check.source = text(flatpak_installed_ref_get_origin(ref));
    return check;
}

RemovalOutcome FlatpakClient::remove(const RemovalCheck &check, const Progress &progress) const {
    RemovalOutcome outcome;
    const Call call(deadline_);
    // Outlives the transaction, whose signals point at it.
    Watch watch;
    watch.progress = &progress;
    g_autoptr(FlatpakInstallation) installation = openInstallation(installation_, call, &outcome);
    if (!installation)
        return outcome;
    g_autoptr(GError) error = nullptr;
    // A normal user removes from the system installation through flatpak's
    // system helper on the system bus; libflatpak words a missing bus as a
    // plain failure, so the bus is reached first.
    if (!installation_.user && ::geteuid() != 0) {
        g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, call.cancellable(), &error);
        if (!bus) {
            const auto why = call.outcomeOf(error);
            return {why.failure == RemovalFailure::failed ? RemovalFailure::noSystemBus : why.failure, why.detail};
        }
    }
    g_autoptr(FlatpakTransaction) transaction =
        flatpak_transaction_new_for_installation(installation, call.cancellable(), &error);
    if (!transaction)
        return call.outcomeOf(error);
    // A user installation asks nobody. The system one may ask polkit, which
    // lets the desktop's agent prompt for an administrator's password.
    flatpak_transaction_set_no_interaction(transaction, installation_.user);
    const QByteArray ref = check.handle.toUtf8();
    if (!flatpak_transaction_add_uninstall(transaction, ref.constData(), &error))
        return call.outcomeOf(error);
    g_signal_connect(transaction, "ready", G_CALLBACK(onReady), &watch);
    g_signal_connect(transaction, "operation-error", G_CALLBACK(onOperationError), &watch);
    g_signal_connect(transaction, "new-operation", G_CALLBACK(onNewOperation), &watch);
    const bool ran = flatpak_transaction_run(transaction, call.cancellable(), &error);
    if (watch.error)
        return call.outcomeOf(watch.error);
    if (!ran)
        return call.outcomeOf(error);
    return {};
}

} // namespace platform
