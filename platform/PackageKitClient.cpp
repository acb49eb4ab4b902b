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
    Transaction(QDBusConnection bus, QString path, PackageKitClient::Progress progress)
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
    PackageKitClient::Progress progress_;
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

PackageKitOutcome failure(PackageKitFailure why, QString message) {
    qCInfo(lcPackageKit) << message;
    return {why, std::move(message), {}};
}

// Runs one transaction of `method` and turns its end into an outcome.
PackageKitOutcome transact(const QString &busAddress, const QString &method, const QList<QVariant> &arguments,
                           std::chrono::milliseconds deadline, const PackageKitClient::Progress &progress,
                           std::vector<std::pair<uint, QString>> *packages) {
    BusConnection connection(busAddress);
    auto &bus = connection.bus();
    if (!bus.isConnected())
        return failure(
            PackageKitFailure::noSystemBus,
            QStringLiteral("The system message bus is not running, so the package manager cannot be reached."));
    // PackageKit is started by the bus on first use: activatable counts as present.
    const auto activatable = bus.interface()->activatableServiceNames();
    const auto registered = bus.interface()->isServiceRegistered(kService);
    if (!(registered.isValid() && registered.value()) &&
        !(activatable.isValid() && activatable.value().contains(kService)))
        return failure(
            PackageKitFailure::noPackageKit,
            QStringLiteral("PackageKit is not installed on this system, so Brushwick cannot remove packages."));
    const auto create = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/PackageKit"),
                                                       kService, QStringLiteral("CreateTransaction"));
    const QDBusReply<QDBusObjectPath> created =
        bus.call(create, QDBus::Block, int(std::min<qint64>(deadline.count(), 60000)));
    if (!created.isValid())
        return failure(PackageKitFailure::noPackageKit,
                       QStringLiteral("PackageKit did not answer: %1").arg(created.error().message()));
    Transaction transaction(bus, created.value().path(), progress);
    QString callError;
    if (!transaction.run(method, arguments, deadline, &callError))
        return failure(PackageKitFailure::timedOut, QStringLiteral("The package manager did not finish in time."));
    if (!callError.isEmpty()) {
        const bool refused = callError.contains(QStringLiteral("Refused"), Qt::CaseInsensitive) ||
                             callError.contains(QStringLiteral("NotAuthorized"), Qt::CaseInsensitive);
        return failure(refused ? PackageKitFailure::notAuthorized : PackageKitFailure::failed,
                       refused ? QStringLiteral("Authorisation was refused.") : callError);
    }
    if (transaction.error) {
        const auto &[code, details] = *transaction.error;
        switch (code) {
        case kErrorNotAuthorized:
            return failure(PackageKitFailure::notAuthorized, QStringLiteral("Authorisation was refused."));
        case kErrorTransactionCancelled:
            return failure(PackageKitFailure::cancelled, QStringLiteral("The removal was cancelled."));
        case kErrorPackageNotInstalled:
        case kErrorPackageNotFound:
            return failure(PackageKitFailure::notInstalled, details.trimmed());
        default:
            return failure(PackageKitFailure::failed, details.trimmed());
        }
    }
    if (transaction.exit == kExitCancelled)
        return failure(PackageKitFailure::cancelled, QStringLiteral("The removal was cancelled."));
    if (transaction.exit != kExitSuccess)
        return failure(PackageKitFailure::failed, QStringLiteral("The package manager reported a failure."));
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

PackageKitOutcome PackageKitClient::resolveInstalled(const QString &name) const {
    std::vector<std::pair<uint, QString>> found;
    auto outcome = transact(busAddress_, QStringLiteral("Resolve"),
                            {QVariant::fromValue(kFilterInstalled), QStringList{name}}, deadline_, {}, &found);
    if (!outcome.ok())
        return outcome;
    for (const auto &[info, id] : found) {
        if (info == kInfoInstalled && packageNameOfId(id) == name)
            return {PackageKitFailure::none, {}, {id}};
    }
    return failure(PackageKitFailure::notInstalled, QStringLiteral("The package %1 is not installed.").arg(name));
}

PackageKitOutcome PackageKitClient::simulateRemoval(const QString &packageId) const {
    std::vector<std::pair<uint, QString>> taken;
    auto outcome =
        transact(busAddress_, QStringLiteral("RemovePackages"),
                 {QVariant::fromValue(kFlagSimulate), QStringList{packageId}, true, false}, deadline_, {}, &taken);
    if (!outcome.ok())
        return outcome;
    // Every package the simulation names goes: the one asked for and its dependants.
    for (const auto &[info, id] : taken) {
        if (std::find(outcome.packageIds.begin(), outcome.packageIds.end(), id) == outcome.packageIds.end())
            outcome.packageIds.push_back(id);
    }
    return outcome;
}

PackageKitOutcome PackageKitClient::remove(const QString &packageId, const Progress &progress) const {
    return transact(busAddress_, QStringLiteral("RemovePackages"),
                    {QVariant::fromValue(quint64(0)), QStringList{packageId}, false, false}, deadline_, progress,
                    nullptr);
}

} // namespace platform

#include "PackageKitClient.moc"
