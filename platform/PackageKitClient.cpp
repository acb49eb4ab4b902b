// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PackageKitClient.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QVariantMap>

#include <algorithm>
#include <atomic>

// Each status change is a debug line, shown with QT_LOGGING_RULES="brushwick.packagekit.debug=true".
Q_LOGGING_CATEGORY(lcPackageKit, "brushwick.packagekit", QtInfoMsg)

namespace platform {

namespace {
const QString kService = QStringLiteral("org.freedesktop.PackageKit");
const QString kTransaction = QStringLiteral("org.freedesktop.PackageKit.Transaction");

// Values of PackageKit's enums (pk-enum.h), as bit numbers where a bitfield is asked.
constexpr quint64 kFilterInstalled = quint64(1) << 2;
constexpr quint64 kFlagSimulate = quint64(1) << 2;
constexpr uint kInfoInstalled = 1;
constexpr uint kExitSuccess = 1;
constexpr uint kExitCancelled = 3;
constexpr uint kErrorPackageNotInstalled = 7;
constexpr uint kErrorPackageNotFound = 8;
constexpr uint kErrorTransactionCancelled = 17;
constexpr uint kErrorCannotGetLock = 26;
constexpr uint kErrorNotAuthorized = 48;
// PackageKit's figure for "no idea".
constexpr uint kPercentUnknown = 101;
// Error details are the daemon's words for a person: a screenful at most.
constexpr qsizetype kMaxDetail = 4000;

// PackageKit's transaction status (PkStatusEnum) as the stage a user is told.
std::optional<RemovalStage> stageOf(uint status) {
    switch (status) {
    case 1: // wait
        return RemovalStage::queued;
    case 2:  // setup
    case 3:  // running
    case 4:  // query
    case 5:  // info
    case 13: // dep-resolve
    case 15: // test-commit
    case 17: // request
    case 27: // loading-cache
    case 28: // scan-applications
    case 29: // generate-package-list
    case 32: // scan-process-list
    case 33: // check-executable-files
    case 34: // check-libraries
        return RemovalStage::resolving;
    case 6:  // remove
    case 16: // commit
    case 37: // purge
        return RemovalStage::removing;
    case 11: // cleanup
    case 18: // finished
    case 26: // repackaging
    case 35: // copy-files
    case 36: // run-hook
        return RemovalStage::finishing;
    case 30: // waiting-for-lock
        return RemovalStage::waitingForLock;
    case 31: // waiting-for-auth
        return RemovalStage::waitingForAuthorisation;
    default: // unknown, downloads, refreshes: nothing a removal does
        return std::nullopt;
    }
}

// While it waits, PackageKit's figure is stale: none is shown.
bool hasFigure(RemovalStage stage) {
    return stage == RemovalStage::resolving || stage == RemovalStage::removing || stage == RemovalStage::finishing;
}

// One transaction: its signals are gathered until Finished, or the deadline.
class Transaction : public QObject {
    Q_OBJECT
public:
    Transaction(QDBusConnection bus, QString path, RemovalBackend::Progress progress)
        : bus_(std::move(bus)), path_(std::move(path)), progress_(std::move(progress)) {
        const auto hook = [&](const QString &interface, const QString &name, const char *slot) {
            bus_.connect(kService, path_, interface, name, this, slot);
        };
        hook(kTransaction, QStringLiteral("Package"), SLOT(onPackage(QDBusMessage)));
        hook(kTransaction, QStringLiteral("Packages"), SLOT(onPackages(QDBusMessage)));
        hook(kTransaction, QStringLiteral("ErrorCode"), SLOT(onErrorCode(QDBusMessage)));
        hook(kTransaction, QStringLiteral("ItemProgress"), SLOT(onItemProgress(QDBusMessage)));
        hook(kTransaction, QStringLiteral("Finished"), SLOT(onFinished(QDBusMessage)));
        hook(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
             SLOT(onProperties(QDBusMessage)));
    }

    // Sends `method` and waits for the end; answers false on the deadline.
    bool run(const QString &method, const QList<QVariant> &arguments, std::chrono::milliseconds deadline,
             QString *callError) {
        // Lets the desktop's polkit agent ask; the caller's own terminal is never used.
        auto hints = QDBusMessage::createMethodCall(kService, path_, kTransaction, QStringLiteral("SetHints"));
        hints << QStringList{QStringLiteral("interactive=true"), QStringLiteral("locale=C.UTF-8")};
        bus_.call(hints);
        auto call = QDBusMessage::createMethodCall(kService, path_, kTransaction, method);
        call.setArguments(arguments);
        call.setInteractiveAuthorizationAllowed(true);
        const QDBusMessage reply = bus_.call(call, QDBus::Block, int(deadline.count()));
        if (reply.type() == QDBusMessage::ErrorMessage) {
            *callError = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
            return true;
        }
        if (finished_)
            return true;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop_, &QEventLoop::quit);
        timer.start(deadline);
        loop_.exec();
        return finished_;
    }

    std::vector<std::pair<uint, QString>> packages;
    std::optional<std::pair<uint, QString>> error;
    uint exit = 0;

private slots:
    void onPackage(const QDBusMessage &message) {
        const auto args = message.arguments();
        if (args.size() >= 2)
            packages.emplace_back(args[0].toUInt(), args[1].toString());
    }
    void onPackages(const QDBusMessage &message) {
        if (message.arguments().isEmpty())
            return;
        const auto array = message.arguments().first().value<QDBusArgument>();
        array.beginArray();
        while (!array.atEnd()) {
            uint info = 0;
            QString id, summary;
            array.beginStructure();
            array >> info >> id >> summary;
            array.endStructure();
            packages.emplace_back(info, id);
        }
        array.endArray();
    }
    void onErrorCode(const QDBusMessage &message) {
        const auto args = message.arguments();
        if (args.size() >= 2 && !error)
            error = std::pair{args[0].toUInt(), args[1].toString().left(kMaxDetail)};
    }
    // One package's own status and figure: used where the transaction gives none.
    void onItemProgress(const QDBusMessage &message) {
        const auto args = message.arguments();
        if (args.size() < 3)
            return;
        itemStage_ = stageOf(args[1].toUInt());
        const uint percent = args[2].toUInt();
        itemPercent_ = percent < kPercentUnknown ? int(percent) : -1;
        report();
    }
    void onFinished(const QDBusMessage &message) {
        const auto args = message.arguments();
        exit = args.isEmpty() ? 0 : args[0].toUInt();
        finished_ = true;
        loop_.quit();
    }
    void onProperties(const QDBusMessage &message) {
        const auto args = message.arguments();
        if (args.size() < 2 || args[0].toString() != kTransaction)
            return;
        const auto changed = qdbus_cast<QVariantMap>(args[1]);
        qCDebug(lcPackageKit) << "transaction" << path_ << "status" << changed.value(QStringLiteral("Status"))
                              << "percentage" << changed.value(QStringLiteral("Percentage"));
        if (const auto it = changed.find(QStringLiteral("Status")); it != changed.end()) {
            if (auto stage = stageOf(it->toUInt())) {
                // Between its tries for the lock apt's backend loads its cache
                // again: that is still the wait, not a new step.
                if (stage_ == RemovalStage::waitingForLock && *stage == RemovalStage::resolving)
                    stage = RemovalStage::waitingForLock;
                // A figure belongs to the step it was given for: the next starts without one.
                if (*stage != stage_)
                    percent_ = -1;
                stage_ = *stage;
            }
        }
        if (const auto it = changed.find(QStringLiteral("Percentage")); it != changed.end()) {
            const uint percent = it->toUInt();
            percent_ = percent < kPercentUnknown ? int(percent) : -1;
        }
        report();
    }

private:
    // Tells the caller where the transaction stands, once per change.
    void report() {
        if (!progress_)
            return;
        const RemovalStage stage = stage_ == RemovalStage::starting && itemStage_ ? *itemStage_ : stage_;
        int percent = percent_ >= 0 ? percent_ : itemStage_ == stage ? itemPercent_ : -1;
        if (!hasFigure(stage))
            percent = -1;
        const RemovalProgress now(stage, percent);
        if (reported_ && *reported_ == now)
            return;
        reported_ = now;
        progress_(now);
    }

    QDBusConnection bus_;
    QString path_;
    RemovalBackend::Progress progress_;
    QEventLoop loop_;
    bool finished_ = false;
    RemovalStage stage_ = RemovalStage::starting;
    int percent_ = -1;
    std::optional<RemovalStage> itemStage_;
    int itemPercent_ = -1;
    std::optional<RemovalProgress> reported_;
};

// A private connection per call: a worker thread must not share the
// process-wide one, and closing it drops every match rule we added.
class BusConnection {
public:
    explicit BusConnection(const QString &address)
        : name_(QStringLiteral("brushwick-pk-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
          bus_(address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, name_)
                                 : QDBusConnection::connectToBus(address, name_)) {}
    ~BusConnection() { QDBusConnection::disconnectFromBus(name_); }
    QDBusConnection &bus() { return bus_; }

private:
    QString name_;
    QDBusConnection bus_;
};

// What a failed request reports: the kind, and PackageKit's or the bus's own
// words where they came with it.
RemovalOutcome failure(RemovalFailure why, QString detail = {}) {
    qCInfo(lcPackageKit).noquote() << "request failed:" << failureName(why) << detail;
    return {why, std::move(detail)};
}

// Runs one transaction of `method` and turns its end into an outcome.
RemovalOutcome transact(const QString &busAddress, const QString &method, const QList<QVariant> &arguments,
                        std::chrono::milliseconds deadline, const RemovalBackend::Progress &progress,
                        std::vector<std::pair<uint, QString>> *packages) {
    BusConnection connection(busAddress);
    auto &bus = connection.bus();
    if (!bus.isConnected())
        return failure(RemovalFailure::noSystemBus);
    // PackageKit is started by the bus on first use: activatable counts as present.
    const auto activatable = bus.interface()->activatableServiceNames();
    const auto registered = bus.interface()->isServiceRegistered(kService);
    if (!(registered.isValid() && registered.value()) &&
        !(activatable.isValid() && activatable.value().contains(kService)))
        return failure(RemovalFailure::noService);
    const auto create = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/PackageKit"),
                                                       kService, QStringLiteral("CreateTransaction"));
    const QDBusReply<QDBusObjectPath> created =
        bus.call(create, QDBus::Block, int(std::min<qint64>(deadline.count(), 60000)));
    if (!created.isValid())
        return failure(RemovalFailure::noService, created.error().message());
    Transaction transaction(bus, created.value().path(), progress);
    QString callError;
    if (!transaction.run(method, arguments, deadline, &callError))
        return failure(RemovalFailure::timedOut);
    if (!callError.isEmpty()) {
        const bool refused = callError.contains(QStringLiteral("Refused"), Qt::CaseInsensitive) ||
                             callError.contains(QStringLiteral("NotAuthorized"), Qt::CaseInsensitive);
        return failure(refused ? RemovalFailure::notAuthorized : RemovalFailure::failed, callError);
    }
    if (transaction.error) {
        const auto &[code, details] = *transaction.error;
        switch (code) {
        case kErrorNotAuthorized:
            return failure(RemovalFailure::notAuthorized, details.trimmed());
        case kErrorTransactionCancelled:
            return failure(RemovalFailure::cancelled, details.trimmed());
        case kErrorCannotGetLock:
            return failure(RemovalFailure::locked, details.trimmed());
        case kErrorPackageNotInstalled:
        case kErrorPackageNotFound:
            return failure(RemovalFailure::notInstalled, details.trimmed());
        default:
            return failure(RemovalFailure::failed, details.trimmed());
        }
    }
    if (transaction.exit == kExitCancelled)
        return failure(RemovalFailure::cancelled);
    if (transaction.exit != kExitSuccess)
        return failure(RemovalFailure::failed);
    if (packages)
        *packages = std::move(transaction.packages);
    return {};
}
} // namespace

QString packageNameOfId(const QString &packageId) {
    return packageId.section(QLatin1Char(';'), 0, 0);
}

PackageKitClient::PackageKitClient(std::chrono::milliseconds deadline, QString busAddress,
                                   std::chrono::milliseconds lockPatience)
    : deadline_(deadline), busAddress_(std::move(busAddress)), lockPatience_(lockPatience) {}

RemovalCheck PackageKitClient::check(const QString &name) const {
    RemovalCheck check;
    std::vector<std::pair<uint, QString>> found;
    check.outcome = transact(busAddress_, QStringLiteral("Resolve"),
                             {QVariant::fromValue(kFilterInstalled), QStringList{name}}, deadline_, {}, &found);
    if (!check.outcome.ok())
        return check;
    for (const auto &[info, id] : found) {
        if (info == kInfoInstalled && packageNameOfId(id) == name) {
            check.handle = id;
            break;
        }
    }
    if (check.handle.isEmpty()) {
        check.outcome = failure(RemovalFailure::notInstalled);
        return check;
    }
    std::vector<std::pair<uint, QString>> taken;
    check.outcome =
        transact(busAddress_, QStringLiteral("RemovePackages"),
                 {QVariant::fromValue(kFlagSimulate), QStringList{check.handle}, true, false}, deadline_, {}, &taken);
    if (!check.outcome.ok())
        return check;
    // Every package the simulation names goes: the one asked for and its dependants.
    check.takes = {name};
    for (const auto &[info, id] : taken) {
        if (const QString taker = packageNameOfId(id); !check.takes.contains(taker))
            check.takes.push_back(taker);
    }
    return check;
}

RemovalOutcome PackageKitClient::remove(const RemovalCheck &check, const Progress &progress) const {
    // A transaction refused for the lock removed nothing: while another
    // package manager works, it is asked again, the wait told as one stage.
    QDeadlineTimer deadline(deadline_);
    QDeadlineTimer patience(std::min(lockPatience_, deadline_));
    bool waited = false;
    const Progress relay = [&](const RemovalProgress &now) {
        if (!progress)
            return;
        // Each new try starts over from "starting" and loads the cache: still the wait.
        if (waited && (now.stage == RemovalStage::starting || now.stage == RemovalStage::resolving ||
                       now.stage == RemovalStage::queued || now.stage == RemovalStage::waitingForAuthorisation))
            return progress(RemovalProgress(RemovalStage::waitingForLock, -1));
        progress(now);
    };
    for (;;) {
        const auto left = std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 1));
        RemovalOutcome outcome =
            transact(busAddress_, QStringLiteral("RemovePackages"),
                     {QVariant::fromValue(quint64(0)), QStringList{check.handle}, false, false}, left, relay, nullptr);
        if (outcome.failure != RemovalFailure::locked || patience.hasExpired() || deadline.hasExpired())
            return outcome;
        waited = true;
        if (progress)
            progress(RemovalProgress(RemovalStage::waitingForLock, -1));
        QThread::sleep(2);
    }
}

} // namespace platform

#include "PackageKitClient.moc"
