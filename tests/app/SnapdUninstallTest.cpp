// SPDX-License-Identifier: GPL-3.0-or-later
// Removing a snap through snapd's REST API, against a local server on a Unix
// socket that answers as snapd does: the request, a change id, its status.
#include "app/MainViewModel.h"
#include "app/Uninstaller.h"
#include "engine/linux/LinuxAppFacts.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>

#include <vector>

namespace fs = std::filesystem;

namespace {

struct Request {
    QByteArray method, path, body;
};

// Answers each request with `answer(request)` (status, JSON), then closes.
class FakeSnapd {
public:
    using Answer = std::function<std::pair<int, QJsonObject>(const Request &)>;

    FakeSnapd(const fs::path &socket, Answer answer) : answer_(std::move(answer)) {
        server_.listen(QString::fromStdString(socket.native()));
        QObject::connect(&server_, &QLocalServer::newConnection, [this] {
            while (QLocalSocket *client = server_.nextPendingConnection()) {
                QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] { serve(client); });
                QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            }
        });
    }
    bool listening() const { return server_.isListening(); }
    std::vector<Request> requests;

private:
    void serve(QLocalSocket *client) {
        QByteArray &buffer = buffers_[client];
        buffer += client->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        qsizetype length = 0;
        for (const QByteArray &line : buffer.left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (buffer.size() < end + 4 + length)
            return;
        const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
        Request request{first.value(0), first.value(1), buffer.mid(end + 4, length)};
        buffers_.remove(client);
        requests.push_back(request);
        const auto [status, json] = answer_(request);
        const QByteArray body = QJsonDocument(json).toJson(QJsonDocument::Compact);
        client->write("HTTP/1.1 " + QByteArray::number(status) +
                      " X\r\nContent-Type: application/json\r\n"
                      "Content-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        client->flush();
        client->disconnectFromServer();
    }

    QLocalServer server_;
    Answer answer_;
    QHash<QLocalSocket *, QByteArray> buffers_;
};

const QString kSnap = QStringLiteral("brushwick-fixture-snap");

QJsonObject error(const char *kind, const char *message) {
    return {{"type", "error"}, {"result", QJsonObject{{"kind", kind}, {"message", message}}}};
}

// snapd as it answers a removal that goes through, or one it refuses with `refusal`.
FakeSnapd::Answer snapd(std::optional<std::pair<int, QJsonObject>> refusal = std::nullopt) {
    auto polls = std::make_shared<int>(0);
    return [=](const Request &r) -> std::pair<int, QJsonObject> {
        if (r.method == "GET" && r.path == "/v2/snaps/" + kSnap.toUtf8())
            return {200, {{"type", "sync"}, {"result", QJsonObject{{"name", kSnap}}}}};
        if (r.method == "POST" && r.path == "/v2/snaps/" + kSnap.toUtf8())
            return refusal ? *refusal : std::pair{202, QJsonObject{{"type", "async"}, {"change", "7"}}};
        if (r.method == "GET" && r.path == "/v2/changes/7") {
            const bool ready = ++*polls >= 2; // Doing once, then Done
            return {200,
                    {{"type", "sync"},
                     {"result", QJsonObject{{"id", "7"},
                                            {"ready", ready},
                                            {"status", ready ? "Done" : "Doing"},
                                            {"summary", "Remove \"" + kSnap + "\" snap"}}}}};
        }
        return {404, error("not-found", "not found")};
    };
}

struct SnapHome {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
    fs::path data = sys.file(sys.home() / "snap" / kSnap.toStdString() / "common/state.json");
    app::MainViewModel vm{sys.locations()};
    app::Uninstaller uninstaller{vm.trash()};

    SnapHome() { vm.follow(uninstaller); }

    engine::AppInfo app() const {
        engine::AppInfo info;
        info.name = QStringLiteral("Fixture Snap");
        info.appId = kSnap;
        info.origin = engine::AppOrigin::snap;
        engine::setLinuxFacts(info, engine::LinuxAppFacts{.snapName = kSnap.toStdString()});
        return info;
    }
    engine::GroupedResults files() const {
        engine::GroupedResults files;
        files[engine::FileCategory::containers].push_back(
            engine::FileItem::make(sys.home() / "snap" / kSnap.toStdString(), kSnap, engine::FileCategory::containers));
        return files;
    }
    // Plans and runs the uninstall; answers its report.
    std::optional<app::UninstallReport> uninstall() {
        uninstaller.plan(app());
        if (!fixtures::waitUntil([&] { return !uninstaller.isBusy() && uninstaller.lastPlan(); }))
            return std::nullopt;
        const auto plan = *uninstaller.lastPlan();
        EXPECT_TRUE(plan.canProceed()) << plan.error.value_or(QString()).toStdString();
        bool done = false;
        const auto connection = QObject::connect(&uninstaller, &app::Uninstaller::finished, [&] { done = true; });
        uninstaller.uninstall(plan, files());
        const bool finished = fixtures::waitUntil([&] { return done; });
        QObject::disconnect(connection);
        return finished ? uninstaller.lastReport() : std::nullopt;
    }
};

} // namespace

TEST(SnapdUninstall, RemovesTheSnapWithOneJsonRequestAndWaitsForItsChange) {
    SnapHome home;
    FakeSnapd server(home.tmp.path() / "snapd.socket", snapd());
    ASSERT_TRUE(server.listening());
    home.uninstaller.useSnapd(QString::fromStdString((home.tmp.path() / "snapd.socket").native()));

    const auto report = home.uninstall();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->removed) << report->message.toStdString();
    EXPECT_FALSE(fs::exists(home.data));
    ASSERT_GE(server.requests.size(), 4u);
    EXPECT_EQ(server.requests[1].method, "POST");
    EXPECT_EQ(server.requests[1].path, "/v2/snaps/" + kSnap.toUtf8());
    EXPECT_EQ(QJsonDocument::fromJson(server.requests[1].body).object(), (QJsonObject{{"action", "remove"}}));
    EXPECT_EQ(server.requests.back().path, "/v2/changes/7");
}

struct RefusalCase {
    const char *name;
    int status;
    QJsonObject body;
    const char *message;
    friend void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }
};

class SnapdRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SnapdRefusal, PutsTheFilesBackAndSaysWhy) {
    SnapHome home;
    FakeSnapd server(home.tmp.path() / "snapd.socket", snapd(std::pair{GetParam().status, GetParam().body}));
    ASSERT_TRUE(server.listening());
    home.uninstaller.useSnapd(QString::fromStdString((home.tmp.path() / "snapd.socket").native()));

    const auto report = home.uninstall();
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->removed);
    EXPECT_TRUE(report->filesPutBack);
    EXPECT_TRUE(report->message.contains(QString::fromLatin1(GetParam().message))) << report->message.toStdString();
    EXPECT_TRUE(fs::exists(home.data));
    EXPECT_TRUE(home.vm.state().is<app::State::Error>());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapdRefusal,
    ::testing::Values(RefusalCase{"AuthorisationRefused", 401, error("login-required", "access denied"),
                                  "Authorisation was refused"},
                      RefusalCase{"SnapdError", 400, error("snap-change-conflict", "snap has changes in progress"),
                                  "snap has changes in progress"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SnapdUninstall, NoSnapdSaysSoAndMovesNothing) {
    SnapHome home;
    home.uninstaller.useSnapd(QString::fromStdString((home.tmp.path() / "absent.socket").native()));
    auto &uninstaller = home.uninstaller;
    uninstaller.plan(home.app());
    ASSERT_TRUE(fixtures::waitUntil([&] { return !uninstaller.isBusy() && uninstaller.lastPlan(); }));
    ASSERT_TRUE(uninstaller.lastPlan()->error);
    EXPECT_TRUE(uninstaller.lastPlan()->error->contains(QStringLiteral("snapd is not running")));
    EXPECT_TRUE(fs::exists(home.data));
}
