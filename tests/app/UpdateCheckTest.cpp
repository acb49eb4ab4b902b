// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdateCheck.h"
#include "app/UpdateChecker.h"
#include "tests/support/ManifestServer.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <cctype>

#include <QSignalSpy>

#include <limits>

using app::OwnVersion;
using app::UpdateCheckResult;
using app::UpdateManifest;

namespace {
// Checks the update check from its pure parts up to real HTTP requests. Version text and build
// numbers are parsed, a manifest is decoded and compared with the program's own version, and
// fetchUpdateResult turns a fetch outcome into up to date, available or failed. The last group
// runs UpdateChecker against a local server, where every check() builds a new checker and signal
// spy while the server stays the same for the whole test. A response has to be set on the server
// before the check that is to receive it.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// The link is a fixed valid one, as the comparison cases vary only the version and the build.
UpdateManifest manifest(const QString &version, std::optional<qint64> build = std::nullopt) {
    return {version, build, QUrl(QStringLiteral("https://example.org/get")), std::nullopt, std::nullopt};
}

// A result that is no failure gives a marker text instead of a null dereference, so a wrong result
// shows up as a readable mismatch.
QString failure(const UpdateCheckResult &result) {
    const auto *failed = result.as<UpdateCheckResult::Failed>();
    return failed ? failed->message : QStringLiteral("<not a failure>");
}
} // namespace

struct ComparisonCase {
    const char *own;
    qint64 ownBuild;
    const char *theirs;
    // Empty stands for a manifest without a build, which differs from build 0 in the data but not
    // in the comparison.
    std::optional<qint64> theirBuild;
    bool available;
};

class VersionComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(VersionComparisonTest, NewerOnlyWhenTheManifestIsAhead) {
    const auto &c = GetParam();
    // The program's own build is held as text, so the number is converted here and parsed again by
    // the comparison.
    const OwnVersion own{QString::fromUtf8(c.own), QString::number(c.ownBuild)};
    const auto result = app::compareWithOwnVersion(manifest(QString::fromUtf8(c.theirs), c.theirBuild), own);
    // Both kinds are checked, so a Failed result cannot pass as merely "not available".
    EXPECT_EQ(result.is<UpdateCheckResult::Available>(), c.available);
    EXPECT_EQ(result.is<UpdateCheckResult::UpToDate>(), !c.available);
}

INSTANTIATE_TEST_SUITE_P(Table, VersionComparisonTest,
                         ::testing::Values(
                             // Equal components; an absent build counts as 0.
                             ComparisonCase{"1.2", 5, "1.2.0", std::nullopt, false},
                             ComparisonCase{"1.2", 5, "1.2", 6, true}, ComparisonCase{"1.2", 5, "1.2", 5, false},
                             // Numbers, not text: 10 > 9.
                             ComparisonCase{"1.9", 1, "v1.10", std::nullopt, true},
                             ComparisonCase{"10.0", 1, "2.0", 99, false}, ComparisonCase{"1.0.1", 1, "1.0", 50, false},
                             ComparisonCase{"1.2", 1, "1.2-beta3", 1, false},
                             ComparisonCase{"1.1", 1, "1.2-beta3", std::nullopt, true},
                             ComparisonCase{"v2", 0, "2.0.0.1", std::nullopt, true},
                             // A build only decides when every component is equal.
                             ComparisonCase{"2.0", 100, "2.1", 1, true}, ComparisonCase{"", 0, "0.0", 1, true}),
                         [](const ::testing::TestParamInfo<ComparisonCase> &info) {
                             // "Own1_2b5VsManifest1_2_0": the two versions, with their builds.
                             std::string name = "Own" + std::string(info.param.own) + "b" +
                                                std::to_string(info.param.ownBuild) + "VsManifest" + info.param.theirs;
                             // The build keeps names distinct: the two rows with 1.2 on both sides
                             // differ only in builds 6 and 5, and GoogleTest does not accept
                             // duplicate test names.
                             if (info.param.theirBuild)
                                 name += "b" + std::to_string(*info.param.theirBuild);
                             for (char &c : name) {
                                 // GoogleTest allows only letters, digits and underscores in these
                                 // names, so dots and hyphens are replaced. The cast matters
                                 // because isalnum is undefined for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

struct ComponentsCase {
    QString text;
    std::vector<qint64> components;
};

TEST(VersionComponentsTest, PiecesReadAsTheirLeadingNumbers) {
    // The text is trimmed, leading v or V letters are dropped, and each piece between dots gives
    // one number, so "1..2" has an empty middle piece that reads as 0. The list is never empty:
    // even no text gives one 0. A leading run that is not wholly plain digits counts as 0
    // altogether, so "1½" is 0 and not 1. A number beyond 64 bits also becomes 0, but the pieces
    // after it still count, as in {0, 1}.
    const ComponentsCase cases[] = {
        {QStringLiteral("1.2.3"), {1, 2, 3}},
        {QStringLiteral("v1.10"), {1, 10}},
        {QStringLiteral("vV2.0"), {2, 0}},
        {QStringLiteral("V3"), {3}},
        {QStringLiteral(" \t1.2\n"), {1, 2}},
        {QStringLiteral("1..2"), {1, 0, 2}},
        {QStringLiteral("1."), {1, 0}},
        {QString(), {0}},
        {QStringLiteral("v"), {0}},
        {QStringLiteral("1.2-beta3"), {1, 2}},
        {QStringLiteral("3-beta.rc1"), {3, 0}},
        // Numeric characters of other kinds end up as 0: they are no plain digits.
        {QStringLiteral("\u0663.1"), {0, 1}},     // ARABIC-INDIC DIGIT THREE
        {QStringLiteral("1\u00bd.2"), {0, 2}},    // 1½
        {QStringLiteral("\U0001D7CF.4"), {0, 4}}, // MATHEMATICAL BOLD DIGIT ONE
        {QStringLiteral("2\u0663x.5"), {0, 5}},   // a mixed run
        {QStringLiteral("9223372036854775807"), {kMax}},
        {QStringLiteral("9223372036854775808.1"), {0, 1}},
        {QStringLiteral("99999999999999999999999"), {0}},
        {QStringLiteral("-1.2"), {0, 2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::versionComponents(c.text), c.components) << c.text.toStdString();
}

TEST(BuildNumberTest, SignedPlainDecimalOrZero) {
    // Stricter than a version piece: the whole text must be a number, so "12a" gives 0 where a
    // version piece would give its leading digits, and a leading space is refused too. Values
    // outside the 64-bit range become 0 instead of being held at the limit. "007" is read as
    // decimal 7.
    const std::pair<QString, qint64> cases[] = {
        {QStringLiteral("57"), 57},
        {QStringLiteral("+7"), 7},
        {QStringLiteral("-3"), -3},
        {QStringLiteral("007"), 7},
        {QString(), 0},
        {QStringLiteral("+"), 0},
        {QStringLiteral("1.2.3"), 0},
        {QStringLiteral("12a"), 0},
        {QStringLiteral(" 12"), 0},
        {QStringLiteral("\u0663"), 0},
        {QStringLiteral("9223372036854775807"), kMax},
        {QStringLiteral("-9223372036854775808"), kMin},
        {QStringLiteral("9223372036854775808"), 0},
        {QStringLiteral("-9223372036854775809"), 0},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(app::buildNumberFromText(text), number) << text.toStdString();
}

TEST(UpdateManifestTest, DecodesTheFiveFieldsAndIgnoresOthers) {
    const auto full = app::decodeUpdateManifest(
        R"({"version":"1.4.2","build":12,"downloadURL":"https://example.org/b.tar.gz",
            "notesURL":"https://example.org/notes","minimumSystemVersion":"13.0","extra":[1,2]})");
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, (UpdateManifest{QStringLiteral("1.4.2"), 12, QUrl(QStringLiteral("https://example.org/b.tar.gz")),
                                     QUrl(QStringLiteral("https://example.org/notes")), QStringLiteral("13.0")}));
    // An explicit null build means the same as no build at all, and plain http is accepted as well
    // as https.
    const auto minimal =
        app::decodeUpdateManifest(R"({"version":"2","build":null,"downloadURL":"http://example.org/x"})");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->build, std::nullopt);
    EXPECT_EQ(minimal->notesURL, std::nullopt);
    EXPECT_EQ(minimal->minimumSystemVersion, std::nullopt);
    // JSON does not tell 12.0 from 12, so a fraction of zero still makes a whole build number. The
    // scheme is matched without regard to case.
    EXPECT_EQ(app::decodeUpdateManifest(R"({"version":"2","build":12.0,"downloadURL":"HTTPS://example.org/"})")->build,
              12);
}

TEST(UpdateManifestTest, RefusesWhatIsNotAManifest) {
    // Each entry breaks one rule: not an object, a required field absent, a wrong type, or an
    // unusable link. Optional fields are held to their types too, so a bad notesURL refuses the
    // whole manifest instead of being dropped. 1e30 is a whole number but does not fit 64 bits.
    // The entries with alert(1) use the delimiter j because their text contains a parenthesis
    // followed by a quote, which would end a plain raw string early.
    const char *refused[] = {
        "",
        "{",
        "[]",
        R"("text")",
        R"({"build":1,"downloadURL":"https://example.org/"})",
        R"({"version":2,"downloadURL":"https://example.org/"})",
        R"({"version":"2"})",
        R"({"version":"2","build":"12","downloadURL":"https://example.org/"})",
        R"({"version":"2","build":1.5,"downloadURL":"https://example.org/"})",
        R"({"version":"2","build":1e30,"downloadURL":"https://example.org/"})",
        R"({"version":"2","downloadURL":42})",
        R"({"version":"2","downloadURL":"not a url"})",
        R"({"version":"2","downloadURL":"/relative/path"})",
        R"({"version":"2","downloadURL":"https://"})",
        // Only web addresses are ever opened.
        R"({"version":"2","downloadURL":"file:///etc/passwd"})",
        R"j({"version":"2","downloadURL":"javascript:alert(1)"})j",
        R"({"version":"2","downloadURL":"brushwick-update://install"})",
        R"({"version":"2","downloadURL":"ftp://example.org/b.tar.gz"})",
        R"({"version":"2","downloadURL":"https://example.org/","notesURL":7})",
        R"({"version":"2","downloadURL":"https://example.org/","minimumSystemVersion":13})",
    };
    for (const char *json : refused)
        EXPECT_FALSE(app::decodeUpdateManifest(QByteArray(json))) << json;
}

TEST(FetchUpdateResultTest, FirstMatchingRuleGivesTheMessage) {
    const OwnVersion own{QStringLiteral("1.0"), QStringLiteral("1")};
    const QByteArray newer = R"({"version":"2.0","downloadURL":"https://example.org/"})";
    const QByteArray stringBuild = R"({"version":"2.0","build":"12","downloadURL":"https://example.org/"})";
    const QByteArray fileLink = R"({"version":"2.0","downloadURL":"file:///bin/sh"})";
    // The rows follow the order of the rules: transfer error, missing status, bad status, missing
    // body, unreadable body. The first row has status 200 and a good manifest, yet the error text
    // wins; the 500 row has no body, yet the status is what gets reported. An absent body and an
    // empty one differ: the first is "no data", the second is unreadable. The last row sets the
    // fourth field, which refuses a manifest that would otherwise be accepted.
    const struct {
        app::FetchOutcome outcome;
        QString message;
    } cases[] = {
        {{QStringLiteral("Connection refused"), 200, newer}, QStringLiteral("Connection refused")},
        {{std::nullopt, std::nullopt, newer}, QStringLiteral("The update server did not respond.")},
        {{std::nullopt, 404, newer}, QStringLiteral("The update server returned HTTP 404.")},
        {{std::nullopt, 500, std::nullopt}, QStringLiteral("The update server returned HTTP 500.")},
        {{std::nullopt, 304, newer}, QStringLiteral("The update server returned HTTP 304.")},
        {{std::nullopt, 200, std::nullopt}, QStringLiteral("The update server returned no data.")},
        {{std::nullopt, 200, QByteArray()}, QStringLiteral("The update information could not be read.")},
        {{std::nullopt, 200, stringBuild}, QStringLiteral("The update information could not be read.")},
        {{std::nullopt, 200, fileLink}, QStringLiteral("The update information could not be read.")},
        {{std::nullopt, 200, newer, true}, QStringLiteral("The update information could not be read.")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failure(app::fetchUpdateResult(c.outcome, own)), c.message) << c.message.toStdString();
    // 204 shows that the status rule lets through more than 200 alone; the body then decides as
    // usual.
    EXPECT_TRUE(app::fetchUpdateResult({std::nullopt, 204, newer}, own).is<UpdateCheckResult::Available>());
    EXPECT_TRUE(app::fetchUpdateResult({std::nullopt, 200, newer}, {QStringLiteral("2.0"), QStringLiteral("1")})
                    .is<UpdateCheckResult::UpToDate>());
}

TEST(OwnVersionTest, CompiledInFromTheProject) {
    const OwnVersion own = app::ownVersion();
    // The expected values come from the same build definitions, so a new release needs no edit
    // here.
    EXPECT_EQ(own.version, QStringLiteral(BRUSHWICK_VERSION));
    EXPECT_EQ(own.build, QStringLiteral(BRUSHWICK_BUILD));
    EXPECT_EQ(app::UpdateChecker::userAgent({QStringLiteral("2.0"), QStringLiteral("7")}),
              QStringLiteral("Brushwick/2.0 (7)"));
    // The number is the parsed build, not its text.
    EXPECT_EQ(app::UpdateChecker::userAgent({QStringLiteral("2.0"), QStringLiteral("1.2.3")}),
              QStringLiteral("Brushwick/2.0 (0)"));
}

// The checker against a server on 127.0.0.1 that the test owns.
class UpdateCheckerTest : public ::testing::Test {
protected:
    // Returns an idle checker with the spy already attached, so a test can add spies of its own
    // before it starts a check. The reference is valid until the next call, which replaces the
    // checker.
    app::UpdateChecker &checker(std::chrono::milliseconds timeout = std::chrono::milliseconds(15000)) {
        // The own version is fixed at 2.0 build 7, and the manifests in these tests are chosen
        // around it.
        checker_ = std::make_unique<app::UpdateChecker>(app::UpdateChecker::Options{
            .manifestUrl = server.url(), .timeout = timeout, .own = {QStringLiteral("2.0"), QStringLiteral("7")}});
        spy_ = std::make_unique<QSignalSpy>(checker_.get(), &app::UpdateChecker::finished);
        return *checker_;
    }
    // Runs one check and waits for its single result.
    UpdateCheckResult check(std::chrono::milliseconds timeout = std::chrono::milliseconds(15000)) {
        checker(timeout).checkForUpdates();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(fixtures::waitUntil([&] { return spy_->count() > 0; }));
        // After a timeout the spy is empty and first() would be invalid, so a default result is
        // returned and the failed expectation above tells the story.
        return spy_->isEmpty() ? UpdateCheckResult{} : spy_->first().first().value<UpdateCheckResult>();
    }

    // Declared first and so destroyed last: the server outlives the checker that may still be
    // connected to it.
    fixtures::ManifestServer server;
    std::unique_ptr<app::UpdateChecker> checker_;
    std::unique_ptr<QSignalSpy> spy_;
};

TEST_F(UpdateCheckerTest, NewerManifestIsAvailableAndTheRequestCarriesTheUserAgent) {
    // Build 3 is below the own build 7, but 2.1 is ahead of 2.0 and the build is never consulted.
    server.respond(200, R"({"version":"2.1","build":3,"downloadURL":"https://example.org/get"})");
    const auto result = check();
    ASSERT_TRUE(result.is<UpdateCheckResult::Available>());
    EXPECT_EQ(result.as<UpdateCheckResult::Available>()->manifest.version, QStringLiteral("2.1"));
    // Asserted before front() is used, and it also shows that one check sends one request.
    ASSERT_EQ(server.requests().size(), 1u);
    const QByteArray &request = server.requests().front();
    EXPECT_TRUE(request.startsWith("GET /brushwick/version.json HTTP/1.1\r\n")) << request.toStdString();
    // The line breaks on both sides pin the complete header, so extra text in the value would be
    // noticed.
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Brushwick/2.0 (7)\r\n")) << request.toStdString();
    // Nothing cached may answer instead of the server.
    EXPECT_TRUE(request.contains("Cache-Control: no-cache")) << request.toStdString();
    EXPECT_FALSE(checker_->isChecking());
}

TEST_F(UpdateCheckerTest, ServerAnswersBecomeTheirMessages) {
    const struct {
        int status;
        QByteArray body;
        QString message;
    } cases[] = {
        {404, "Not here", QStringLiteral("The update server returned HTTP 404.")},
        {503, "", QStringLiteral("The update server returned HTTP 503.")},
        {200, "", QStringLiteral("The update information could not be read.")},
        {200, R"({"version":"9","build":"12","downloadURL":"https://example.org/"})",
         QStringLiteral("The update information could not be read.")},
        {200, R"j({"version":"9","downloadURL":"javascript:alert(1)"})j",
         QStringLiteral("The update information could not be read.")},
    };
    // Every round uses a fresh checker and spy, so first() in check() cannot return the answer of
    // an earlier round.
    for (const auto &c : cases) {
        server.respond(c.status, c.body);
        EXPECT_EQ(failure(check()), c.message) << c.status << " " << c.body.toStdString();
    }
    // Version and build both equal the checker's own 2.0 build 7, the tie that counts as up to
    // date.
    server.respond(200, R"({"version":"2.0","build":7,"downloadURL":"https://example.org/"})");
    EXPECT_TRUE(check().is<UpdateCheckResult::UpToDate>());
}

TEST_F(UpdateCheckerTest, AManifestOverOneMebibyteIsNotRead) {
    // Valid JSON, padded past the limit: the size alone refuses it.
    QByteArray body = R"({"version":"9.0","downloadURL":"https://example.org/","pad":")";
    // The padding alone is as long as the limit, so the JSON around it takes the body over.
    // Version 9.0 would be reported as available if the body were read, so a failure can only come
    // from the size.
    body += QByteArray(app::kMaximumManifestBytes, 'x') + "\"}";
    server.respond(200, body);
    EXPECT_EQ(failure(check()), QStringLiteral("The update information could not be read."));
    // The transfer was stopped rather than read to its end.
    EXPECT_TRUE(fixtures::waitUntil([&] { return server.allConnectionsClosed(); }));
}

TEST_F(UpdateCheckerTest, TransferFailuresCarryTheirOwnDescription) {
    // The server gives no answer, so the short timeout of 300 ms ends the check.
    server.staySilent();
    EXPECT_EQ(failure(check(std::chrono::milliseconds(300))), QStringLiteral("The request timed out."));

    server.close();
    const QString refused = failure(check());
    // The wording of a refused connection comes from the network layer and may vary, so only its
    // nature is checked: a real failure, with text, and none of the messages about a server's
    // answer.
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_NE(refused, QStringLiteral("<not a failure>"));
    EXPECT_FALSE(refused.startsWith(QStringLiteral("The update server"))) << refused.toStdString();
}

TEST_F(UpdateCheckerTest, OneCheckAtATime) {
    server.respond(200, R"({"version":"1.0","downloadURL":"https://example.org/"})");
    auto &c = checker();
    // Attached before the first check, or the change to true would be missed.
    QSignalSpy busy(&c, &app::UpdateChecker::checkingChanged);
    c.checkForUpdates();
    // The first check is still under way because no events have been processed in between, so this
    // call must be ignored, not queued.
    c.checkForUpdates();
    EXPECT_TRUE(c.isChecking());
    ASSERT_TRUE(fixtures::waitUntil([&] { return spy_->count() > 0; }));
    // A moment more for a second request that must not come.
    QSignalSpy never(&c, &app::UpdateChecker::finished);
    EXPECT_FALSE(never.wait(200));
    EXPECT_EQ(spy_->count(), 1);
    EXPECT_EQ(server.requests().size(), 1u);
    // One change to true and one to false; the ignored call adds none. The assertion also guards
    // the two at() calls below.
    ASSERT_EQ(busy.count(), 2);
    EXPECT_TRUE(busy.at(0).first().toBool());
    EXPECT_FALSE(busy.at(1).first().toBool());
    EXPECT_FALSE(c.isChecking());
}
