// SPDX-License-Identifier: GPL-3.0-or-later
// What the app tells the user goes through the translators: under a
// translator that marks every text it is asked for, the uninstaller's, the
// view model's, the trash's, the update check's and the removal watcher's
// words come out marked, so no English text slipped past tr(); the cases the
// window tells apart travel as kinds, never as texts.
#include "app/MainViewModel.h"
#include "app/RemovalWatcher.h"
#include "app/TrashController.h"
#include "app/UninstallWords.h"
#include "app/Uninstaller.h"
#include "app/UpdateCheck.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

using namespace app;
using engine::AppOrigin;
using platform::RemovalFailure;
using platform::RemovalStage;
namespace fs = std::filesystem;

namespace {

// Ends in a space and resembles no real wording, so a text that starts with it must have passed
// through the translator below.
const QString kMark = QStringLiteral("[xx] ");

// Answers every text with the mark before it, whatever the context.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded reports itself empty. This one answers from code, so it
    // has to say that it has content.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and count are ignored. Placeholders stay in the returned text and
    // are filled in afterwards: a source "Remove %1" becomes "[xx] Remove %1", and then "[xx]
    // Remove demo" once the name is put in.
    QString translate(const char *, const char *source, const char *, int) const override {
        return kMark + QString::fromUtf8(source);
    }
};

// Installs the marking translator around each test that uses this fixture and takes it out again,
// so tests outside the fixture see the plain English. The application keeps only a pointer, which
// is why the translator is a member that lives as long as the fixture.
class TranslatedTexts : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&translator_); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

private:
    MarkingTranslator translator_;
};

// Only the start counts. A translated piece inside an untranslated sentence puts the mark further
// in, and that does not pass.
bool marked(const QString &text) {
    return text.startsWith(kMark);
}

// The wording differs by kind of package, so the uninstall test repeats its checks for each of
// these.
const AppOrigin kOrigins[] = {AppOrigin::package, AppOrigin::snap, AppOrigin::flatpak};

} // namespace

TEST_F(TranslatedTexts, EveryUninstallSentenceIsTranslatedWholeForEachKind) {
    const QString name = QStringLiteral("demo");
    for (const AppOrigin origin : kOrigins) {
        SCOPED_TRACE(int(origin));
        for (const auto failure : {RemovalFailure::noSystemBus, RemovalFailure::noService, RemovalFailure::notInstalled,
                                   RemovalFailure::notAuthorized, RemovalFailure::cancelled, RemovalFailure::timedOut,
                                   RemovalFailure::locked, RemovalFailure::unreadable, RemovalFailure::failed}) {
            SCOPED_TRACE(platform::failureName(failure));
            // Each failure is tried without and with words from the system. With nine failures and
            // three origins that makes 54 combinations.
            for (const QString &detail : {QString(), QStringLiteral("E: the system's own words")}) {
                const auto why = removalFailureWords(origin, name, {failure, detail});
                // snapd's own words on a failed removal are the sentence, as it gave them.
                if (origin == AppOrigin::snap && failure == RemovalFailure::failed && !detail.isEmpty())
                    EXPECT_EQ(why.sentence, detail);
                else
                    EXPECT_TRUE(marked(why.sentence)) << why.sentence.toStdString();
                // The reason is set into a larger sentence that must be marked in its own right.
                // This matters most for a failed snap removal with detail: the reason is then
                // snapd's unmarked text, yet the whole must still begin with the mark.
                const QString sentence = notRemovedSentence(origin, name, why.sentence);
                EXPECT_TRUE(marked(sentence)) << sentence.toStdString();
                EXPECT_TRUE(sentence.contains(name));
            }
        }
        // Zero covers a removal that moved no files to the Trash, three one that did.
        for (const int moved : {0, 3}) {
            const QString removed = removedSentence(origin, name, moved);
            EXPECT_TRUE(marked(removed)) << removed.toStdString();
            EXPECT_TRUE(removed.contains(name));
            // The name demo has no digit, so a 3 in the sentence can only be the count. It must
            // appear for three moved items and be absent for none.
            EXPECT_EQ(removed.contains(QStringLiteral("3")), moved == 3) << removed.toStdString();
        }
        for (const auto stage :
             {RemovalStage::starting, RemovalStage::queued, RemovalStage::waitingForAuthorisation,
              RemovalStage::waitingForLock, RemovalStage::resolving, RemovalStage::removing, RemovalStage::finishing}) {
            const UninstallProgress progress = removalProgress(origin, name, {stage, 40});
            EXPECT_TRUE(marked(progress.status)) << progress.status.toStdString();
            // A stage may have no note, but a note that is there must be translated.
            EXPECT_TRUE(progress.note.isEmpty() || marked(progress.note)) << progress.note.toStdString();
            EXPECT_TRUE(marked(progress.line())) << progress.line().toStdString();
        }
        // Only the origin and the name are filled in; the removal text has to come out translated
        // from these two.
        UninstallPlan plan;
        plan.origin = origin;
        plan.packageName = name;
        EXPECT_TRUE(marked(plan.removalText())) << plan.removalText().toStdString();
    }
    // The refusal takes no origin, so it is checked once, outside the loop.
    const QString refusal = dependantsRefusal(name, {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_TRUE(marked(refusal)) << refusal.toStdString();
}

TEST_F(TranslatedTexts, AnAppNoPackageOwnsIsRefusedInTheUsersLanguage) {
    fixtures::TempDir dir;
    TrashController trash(engine::Locations::forHome(dir.path(), dir.path() / "Applications"));
    Uninstaller uninstaller(trash);
    engine::AppInfo app;
    // The app gets a name and nothing else, so there is no path or package by which an owner could
    // be found.
    app.name = QStringLiteral("Loose");
    bool planned = false;
    // Connected before plan() is called, so the signal is caught even if it comes before that call
    // returns.
    QObject::connect(&uninstaller, &Uninstaller::planned, [&] { planned = true; });
    uninstaller.plan(app);
    ASSERT_TRUE(fixtures::waitUntil([&] { return planned; }));
    // The error is optional, so its presence is asserted before the lines below dereference it.
    ASSERT_TRUE(uninstaller.lastPlan()->error);
    EXPECT_TRUE(marked(*uninstaller.lastPlan()->error)) << uninstaller.lastPlan()->error->toStdString();
    EXPECT_TRUE(uninstaller.lastPlan()->error->contains(app.name));
}

TEST_F(TranslatedTexts, TheViewModelsNotesAndErrorsAreTranslatedAndCarryTheirKind) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    // The entry and the package make the app known, but no file in the home carries its name. The
    // scan therefore ends in the error for no related files.
    sys.systemEntry("lonely.desktop", "Type=Application\nName=Lonely\nExec=lonely\n");
    sys.dpkgPackage("lonely", "1.0", {"/usr/share/applications/lonely.desktop"});
    MainViewModel vm(sys.locations());
    vm.refreshInstalledApps();
    ASSERT_EQ(vm.installedApps().size(), 1u);

    // Nothing of its own in the home: the panel knows the case by its kind
    // and the name by itself, not by reading the message.
    vm.pickApp(vm.installedApps()[0]);
    // Read straight after pickApp, before waiting for the scan to end. A missing detail becomes an
    // empty string, which fails the check instead of dereferencing an empty optional.
    EXPECT_TRUE(marked(vm.currentOperationDetail().value_or(QString())));
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.isScanning(); }));
    ASSERT_TRUE(vm.state().is<State::Error>());
    const auto *none = vm.state().as<State::Error>();
    EXPECT_TRUE(marked(none->message)) << none->message.toStdString();
    EXPECT_EQ(none->kind, State::Error::Kind::noRelatedFiles);
    // The name is data, not wording, so it must arrive without the mark.
    EXPECT_EQ(none->appName, QStringLiteral("Lonely"));

    // An empty batch is refused before the call returns, so there is no wait. The state was
    // already an error from the scan; the kind changing from noRelatedFiles to other shows that
    // this is a new one.
    vm.trashFiles({});
    ASSERT_TRUE(vm.state().is<State::Error>());
    EXPECT_TRUE(marked(vm.state().as<State::Error>()->message));
    EXPECT_EQ(vm.state().as<State::Error>()->kind, State::Error::Kind::other);

    // The file does not exist, and the error is expected as soon as the call returns.
    vm.openAppBundle(tmp.path() / "missing.desktop");
    ASSERT_TRUE(vm.state().is<State::Error>());
    EXPECT_TRUE(marked(vm.state().as<State::Error>()->message));

    // A batch that fails: the controller's sentence, and each item's.
    vm.trashFiles(
        {{engine::FileCategory::other,
          {engine::FileItem::make(sys.home() / "gone.txt", QStringLiteral("gone.txt"), engine::FileCategory::other)}}});
    // The state is still an error from the call before, so the first half of this condition may
    // hold at once. The wait for the batch rests on the trash no longer being busy.
    ASSERT_TRUE(fixtures::waitUntil([&] { return vm.state().is<State::Error>() && !vm.trash().isBusy(); }));
    EXPECT_TRUE(marked(vm.state().as<State::Error>()->message)) << vm.state().as<State::Error>()->message.toStdString();
    // One missing file was handed over, so one failure is expected. The size is asserted before
    // the first element is read.
    ASSERT_EQ(vm.trash().lastTrashReport().failures.size(), 1u);
    EXPECT_TRUE(marked(vm.trash().lastTrashReport().failures[0].message));
}

TEST_F(TranslatedTexts, TheUpdateChecksFailuresAndTheWatchersNoticeAreTranslated) {
    const OwnVersion own{QStringLiteral("1.0"), QStringLiteral("1")};
    // Four ways to fail: a default outcome, status 503, status 200 without a body, and status 200
    // with a lone opening brace, which is not complete JSON.
    for (const FetchOutcome &outcome : {FetchOutcome{}, FetchOutcome{std::nullopt, 503, {}, false},
                                        FetchOutcome{std::nullopt, 200, std::nullopt, false},
                                        FetchOutcome{std::nullopt, 200, QByteArray("{"), false}}) {
        const auto *failed = fetchUpdateResult(outcome, own).as<UpdateCheckResult::Failed>();
        ASSERT_TRUE(failed);
        EXPECT_TRUE(marked(failed->message)) << failed->message.toStdString();
    }

    // Even a finding with nothing filled in must give a translated body and labels.
    const auto notice = RemovalWatcher::noticeOf(engine::RemovalFinding{});
    EXPECT_TRUE(marked(notice.body)) << notice.body.toStdString();
    // Action keys, then their labels.
    ASSERT_EQ(notice.actions.size(), 6);
    // Keys and labels alternate in one flat list, so six entries are three pairs. Starting at 1 in
    // steps of two visits the labels at 1, 3 and 5 and skips the keys, which are identifiers and
    // not shown as wording.
    for (qsizetype i = 1; i < notice.actions.size(); i += 2)
        EXPECT_TRUE(marked(notice.actions[i])) << notice.actions[i].toStdString();
}

// Without a translation the English is whole and agrees with its numbers.
TEST(UninstallWords, EnglishListsAndVerbsAgreeWithTheirCount) {
    // This is a plain TEST, so the marking translator is not installed and the source texts come
    // back as written.
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");
    EXPECT_EQ(nameListText({a}), a);
    EXPECT_EQ(nameListText({a, b}), QStringLiteral("a and b"));
    EXPECT_EQ(nameListText({a, b, c}), QStringLiteral("a, b and c"));
    // The enumeration uses commas throughout, while the list above puts "and" before its last
    // name.
    EXPECT_EQ(nameEnumerationText({a, b, c}), QStringLiteral("a, b, c"));
    // Only the opening is compared, as the refusal goes on after it. One dependant needs
    // "depends"; the two in the next check need "depend".
    EXPECT_TRUE(dependantsRefusal(QStringLiteral("lib"), {a})
                    .startsWith(QStringLiteral("Removing lib would also remove a, which depends on it. ")));
    EXPECT_TRUE(dependantsRefusal(QStringLiteral("lib"), {a, b})
                    .startsWith(QStringLiteral("Removing lib would also remove a and b, which depend on it. ")));
    // Qt picks plural forms from a loaded translation. Without one, "1 item" in the singular has
    // to come from the app's own choice of text.
    EXPECT_EQ(removedSentence(AppOrigin::snap, QStringLiteral("hello"), 1),
              QStringLiteral("Removed the snap hello and moved 1 item to the Trash. Undo puts the files back; the "
                             "snap must be installed again."));
}
