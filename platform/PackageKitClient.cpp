// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PackageKitClient.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>
#include <QUuid>
#include <QVariantMap>

#include <atomic>

Q_LOGGING_CATEGORY(lcPackageKit, "brushwick.packagekit")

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
constexpr uint kErrorNotAuthorized = 48;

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
            error = std::pair{args[0].toUInt(), args[1].toString()};
    }
    void onFinished(const QDBusMessage &message) {
        const auto args = message.arguments();
        exit = args.isEmpty() ? 0 : args[0].toUInt();
        finished_ = true;
        loop_.quit();
    }
    void onProperties(const QDBusMessage &message) {
        const auto args = message.arguments();
        if (!progress_ || args.size() < 2)
            return;
        const auto changed = qdbus_cast<QVariantMap>(args[1]);
        if (const auto it = changed.find(QStringLiteral("Percentage")); it != changed.end()) {
            // 101 means "unknown" to PackageKit.
            const uint percent = it->toUInt();
            if (percent <= 100)
                progress_(int(percent));
        }
    }

private:
    QDBusConnection bus_;
    QString path_;
    RemovalBackend::Progress progress_;
    QEventLoop loop_;
    bool finished_ = false;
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

PackageKitClient::PackageKitClient(std::chrono::milliseconds deadline, QString busAddress)
    : deadline_(deadline), busAddress_(std::move(busAddress)) {}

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
    return transact(busAddress_, QStringLiteral("RemovePackages"),
                    {QVariant::fromValue(quint64(0)), QStringList{check.handle}, false, false}, deadline_, progress,
                    nullptr);
}

} // namespace platform

#include "PackageKitClient.moc"
