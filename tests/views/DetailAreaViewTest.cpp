// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"

#include "tests/support/LinuxSystem.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/UrlCatcher.h"
#include "views/BundleOpenDialog.h"
#include "views/DetailAreaView.h"
#include "views/DropZoneView.h"
#include "views/ElidedLabel.h"
#include "views/ErrorPanelView.h"
#include "views/IdlePanelView.h"
#include "views/RetroButton.h"
#include "views/ScanProgressView.h"
#include "views/StatView.h"
#include "views/TrashedPanelView.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QTranslator>

using app::State;
using views::DetailAreaView;

namespace {
using fixtures::UrlCatcher;

const QUrl kAccessSettings(QStringLiteral("test-settings:privacy?access"));
} // namespace

class DetailAreaViewTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        area =
            std::make_unique<DetailAreaView>(vm, *stats, QString::fromStdString(dir.path().native()), kAccessSettings);
        area->resize(700, 560);
        area->show();
    }
    QString panel() const { return area->currentPanel()->objectName(); }
    template <class T> T *child(const char *name) const { return area->findChild<T *>(QString::fromLatin1(name)); }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    bool shown(const char *name) const {
        auto *widget = area->findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    }

    std::unique_ptr<DetailAreaView> area;
};

TEST_F(DetailAreaViewTest, EachStateHasItsPanel) {
    EXPECT_EQ(panel(), QStringLiteral("idlePanel"));

    vm.pickApp(foo());
    EXPECT_EQ(panel(), QStringLiteral("scanProgressView"));
    EXPECT_EQ(text("progressLabel"), QStringLiteral("SCANNING FOR RELATED FILES..."));
    EXPECT_EQ(child<views::ElidedLabel>("progressAppName")->text(), QStringLiteral("FOO BAR"));
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::Scanned>(); }));
    EXPECT_EQ(panel(), QStringLiteral("scanResultsView"));
    const auto files = vm.state().as<State::Scanned>()->files;

    vm.startLeftoverScan();
    EXPECT_EQ(panel(), QStringLiteral("scanProgressView"));
    EXPECT_EQ(text("progressLabel"), QStringLiteral("SCANNING FOR LEFTOVERS..."));
    EXPECT_FALSE(shown("progressAppName"));
    ASSERT_TRUE(waitForState([](const State &s) { return !s.is<State::LeftoverScanning>(); }));
    EXPECT_EQ(panel(), vm.state().is<State::LeftoverScanned>() ? QStringLiteral("leftoverScanView")
                                                               : QStringLiteral("idlePanel"));

    scanFoo();
    vm.trashTicked();
    EXPECT_EQ(panel(), QStringLiteral("trashingPanel"));
    EXPECT_EQ(text("trashingTitle"), QStringLiteral("MOVING FILES TO TRASH..."));
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::Trashed>(); }));
    EXPECT_EQ(panel(), QStringLiteral("trashedPanel"));

    vm.openAppBundle(dir.path() / "Library");
    EXPECT_EQ(panel(), QStringLiteral("errorPanel"));
    EXPECT_EQ(text("errorHeadline"), QStringLiteral("NOT AN APPLICATION BUNDLE"));

    child<views::RetroButton>("errorOk")->click();
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_EQ(panel(), QStringLiteral("idlePanel"));
}

TEST_F(DetailAreaViewTest, CancelReturnsToTheStartAndKeepsTheProgress) {
    vm.pickApp(foo());
    child<views::RetroButton>("cancelScan")->click();
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_EQ(panel(), QStringLiteral("idlePanel"));
    EXPECT_FALSE(vm.currentOperationDetail().has_value());
}

TEST_F(DetailAreaViewTest, TrashedPanelCountsFilesAndFurtherUndoableBatches) {
    const auto files = scanFoo();
    trash(files);
    ASSERT_TRUE(vm.state().is<State::Trashed>());
    const int count = vm.state().as<State::Trashed>()->count;
    EXPECT_EQ(text("trashedHeadline"), QStringLiteral("%1 FILES MOVED TO TRASH").arg(count));
    EXPECT_EQ(text("trashedHint"), QStringLiteral("UNDO OR RESTORE FROM TRASH"));
    EXPECT_FALSE(shown("moreUndoable")); // one batch: nothing more to say

    // A second batch of one file: singular headline, one more batch behind it.
    const auto lone = home.file("Library/Logs/com.foo.bar.log", 3);
    engine::GroupedResults one{
        {engine::FileCategory::logs,
         {engine::FileItem::make(lone, QStringLiteral("com.foo.bar.log"), engine::FileCategory::logs)}}};
    trash(one);
    EXPECT_EQ(text("trashedHeadline"), QStringLiteral("1 FILE MOVED TO TRASH"));
    EXPECT_TRUE(shown("moreUndoable"));
    EXPECT_EQ(text("moreUndoable"), QStringLiteral("1 MORE UNDOABLE OPERATION"));

    QSignalSpy undone(&vm, &app::MainViewModel::undoFinished);
    child<views::RetroButton>("undoButton")->click();
    ASSERT_TRUE(fixtures::waitUntil([&] { return undone.count() > 0; }));
    EXPECT_EQ(text("trashedHeadline"), QStringLiteral("%1 FILES MOVED TO TRASH").arg(count));
    EXPECT_FALSE(shown("moreUndoable"));

    child<views::RetroButton>("doneButton")->click();
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_TRUE(vm.trash().history().empty());
}

TEST(TrashedPanelTextTest, SingularOnlyForExactlyOne) {
    using views::TrashedPanelView;
    const std::vector<std::pair<int, const char *>> headlines = {
        {0, "0 FILES MOVED TO TRASH"}, {1, "1 FILE MOVED TO TRASH"}, {2, "2 FILES MOVED TO TRASH"}};
    for (const auto &[count, text] : headlines)
        EXPECT_EQ(TrashedPanelView::headline(count), QString::fromLatin1(text)) << count;
    const std::vector<std::pair<int, const char *>> more = {{0, ""},
                                                            {1, ""},
                                                            {2, "1 MORE UNDOABLE OPERATION"},
                                                            {3, "2 MORE UNDOABLE OPERATIONS"},
                                                            {10, "9 MORE UNDOABLE OPERATIONS"}};
    for (const auto &[batches, text] : more)
        EXPECT_EQ(TrashedPanelView::moreUndoableText(batches), QString::fromLatin1(text)) << batches;
}

// The no-files look comes from what the scan found, not from the message's
// words: under any translator it names the application, in capitals.
TEST(NoFilesPanelTest, AScanThatFindsNothingShowsTheNoFilesLookInAnyLanguage) {
    class Marking : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int n) const override {
            QString text = QStringLiteral("[xx] ") + QString::fromUtf8(source);
            return n >= 0 ? text.replace(QLatin1String("%n"), QString::number(n)) : text;
        }
    } marking;
    fixtures::TempDir dir;
    fixtures::LinuxSystem sys(dir.path());
    // An app of the system's with no files in the home: nothing to find.
    sys.systemEntry("strasse.desktop", "Type=Application\nName=Straße\nExec=strasse\n");
    auto stats = app::AppStats::load();
    app::MainViewModel vm(sys.locations(), app::MainViewModelOptions{.stats = stats.get()});
    vm.refreshInstalledApps();
    ASSERT_EQ(vm.installedApps().size(), 1u);
    QCoreApplication::installTranslator(&marking);
    DetailAreaView area(vm, *stats, QString(), kAccessSettings);
    area.show();
    vm.pickApp(vm.installedApps().front());
    ASSERT_TRUE(fixtures::waitForState(vm, [](const State &s) { return s.is<State::Error>(); }));
    auto *errors = area.findChild<views::ErrorPanelView *>(QStringLiteral("errorPanel"));
    EXPECT_TRUE(errors->isNoFilesVariant());
    EXPECT_EQ(area.findChild<QLabel *>(QStringLiteral("errorHeadline"))->text(), QStringLiteral("[xx] NO FILES FOUND"));
    EXPECT_EQ(errors->findChild<views::ElidedLabel *>(QStringLiteral("errorAppName"))->text(),
              QStringLiteral("STRASSE"));
    EXPECT_FALSE(area.findChild<QWidget *>(QStringLiteral("openAccessSettings"))->isVisible());
    QCoreApplication::removeTranslator(&marking);
}

TEST(ErrorPanelViewTest, NoFilesErrorShowsTheNameAndAnOkWithCtrlReturn) {
    int oks = 0;
    views::ErrorPanelView errors([&] { ++oks; }, std::nullopt);
    errors.show();
    errors.setNoFiles(QStringLiteral("Lonely"));
    const auto text = [&](const char *name) { return errors.findChild<QLabel *>(QString::fromLatin1(name))->text(); };
    EXPECT_TRUE(errors.isNoFilesVariant());
    EXPECT_EQ(text("errorHeadline"), QStringLiteral("NO FILES FOUND"));
    EXPECT_EQ(errors.findChild<views::ElidedLabel *>(QStringLiteral("errorAppName"))->text(), QStringLiteral("LONELY"));
    EXPECT_EQ(text("errorExplanation"), QStringLiteral("THIS APP LEAVES NO TRACE ON YOUR SYSTEM."));
    auto *ok = errors.findChild<views::RetroButton *>(QStringLiteral("errorOk"));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    ok->click();
    EXPECT_EQ(oks, 1);

    // The general variant drops the shortcut and the name lines.
    errors.setMessage(QStringLiteral("Could not read app bundle"));
    EXPECT_TRUE(ok->shortcut().isEmpty());
    EXPECT_FALSE(errors.findChild<QWidget *>(QStringLiteral("errorAppName"))->isVisible());
    EXPECT_EQ(text("errorHeadline"), QStringLiteral("COULD NOT READ APP BUNDLE"));
}

TEST(ErrorPanelViewTest, NoticeIsShownAsWrittenAndLeavesTheNoFilesTextIntact) {
    views::ErrorPanelView panel([] {}, kAccessSettings);
    panel.show();
    const auto label = [&](const char *name) { return panel.findChild<QLabel *>(QString::fromLatin1(name)); };
    const QString notice = QStringLiteral("Put back 2 items from a move to the Trash that was cut short.");
    panel.setNotice(notice);
    EXPECT_EQ(label("errorHeadline")->text(), QStringLiteral("MOVE TO TRASH CUT SHORT"));
    EXPECT_TRUE(label("errorExplanation")->isVisible());
    EXPECT_EQ(label("errorExplanation")->text(), notice);
    EXPECT_FALSE(panel.findChild<QWidget *>(QStringLiteral("errorAppName"))->isVisible());
    EXPECT_FALSE(panel.findChild<QWidget *>(QStringLiteral("openAccessSettings"))->isVisible());

    panel.setNoFiles(QStringLiteral("Foo"));
    EXPECT_EQ(label("errorExplanation")->text(), QStringLiteral("THIS APP LEAVES NO TRACE ON YOUR SYSTEM."));
    panel.setMessage(QStringLiteral("No files selected"));
    EXPECT_FALSE(label("errorExplanation")->isVisible());
}

TEST_F(DetailAreaViewTest, AccessSettingsButtonOnlyForErrorsAboutAccess) {
    struct Case {
        const char *message;
        bool aboutAccess;
    };
    const Case cases[] = {
        {"Delete was unsuccessful. Full Disk Access is required.", true},
        {"Delete was unsuccessful. Some files could not be moved.", false},
        {"Full Disk Access is required", false}, // the words alone decide nothing
        {"No files selected", false},
    };
    UrlCatcher catcher(QStringLiteral("test-settings"));
    vm.openAppBundle(dir.path() / "Library"); // any error state, so the panel is on show
    auto *errors = child<views::ErrorPanelView>("errorPanel");
    for (const auto &c : cases) {
        errors->setMessage(QString::fromLatin1(c.message), c.aboutAccess);
        EXPECT_FALSE(errors->isNoFilesVariant());
        EXPECT_EQ(child<QLabel>("errorHeadline")->text(), QString::fromLatin1(c.message).toUpper());
        EXPECT_EQ(shown("openAccessSettings"), c.aboutAccess) << c.message;
        EXPECT_TRUE(child<views::RetroButton>("errorOk")->shortcut().isEmpty());
    }
    errors->setMessage(QStringLiteral("Full Disk Access is required"), true);
    child<views::RetroButton>("openAccessSettings")->click();
    EXPECT_EQ(catcher.urls, QList<QUrl>{kAccessSettings});
}

// A batch refused for want of Full Disk Access offers the access settings;
// the next error, about something else, does not.
namespace {
void accessRefusalBody(const std::filesystem::path &root) {
    const auto locations = engine::Locations::forHome(root / "home", root / "no-apps");
    const auto stats = app::AppStats::load();
    app::MainViewModel vm{locations, app::MainViewModelOptions{.stats = stats.get()}};
    DetailAreaView area(vm, *stats, QString(), kAccessSettings);
    area.show();
    engine::GroupedResults files;
    const auto item = root / "home/Library/Preferences/com.x.plist";
    files[engine::FileCategory::preferences].push_back(
        engine::FileItem::make(item, QStringLiteral("com.x.plist"), engine::FileCategory::preferences));
    QSignalSpy done(&vm, &app::MainViewModel::trashFinished);
    vm.trashFiles(files);
    ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() > 0; }));
    ASSERT_TRUE(vm.state().is<State::Error>());
    auto *button = area.findChild<QWidget *>(QStringLiteral("openAccessSettings"));
    EXPECT_TRUE(button->isVisible());
    vm.trashFiles({});
    ASSERT_TRUE(vm.state().is<State::Error>());
    EXPECT_FALSE(button->isVisible());
}
} // namespace

TEST(DetailAreaViewAsUser, ABatchRefusedForWantOfAccessOffersTheAccessSettings) {
    fixtures::runAsUnprivilegedUser(
        [](const std::filesystem::path &root) {
            fixtures::HomeBuilder home(root / "home");
            home.file("Library/Preferences/com.x.plist", 3);
            std::filesystem::permissions(home.folder("Library/Messages"), std::filesystem::perms::none);
        },
        accessRefusalBody);
}

TEST_F(ViewFixture, WithoutAnAccessPageTheButtonIsNeverShown) {
    DetailAreaView area(vm, *stats, QString(), std::nullopt);
    area.show();
    auto *errors = area.findChild<views::ErrorPanelView *>(QStringLiteral("errorPanel"));
    errors->setMessage(QStringLiteral("Full Disk Access is required"), true);
    EXPECT_FALSE(area.findChild<QWidget *>(QStringLiteral("openAccessSettings"))->isVisibleTo(errors));
}

TEST_F(DetailAreaViewTest, StartPanelShowsTheTotalsAndFollowsThem) {
    auto *scans = child<views::StatView>("statScans");
    auto *trashed = child<views::StatView>("statTrashed");
    auto *recovered = child<views::StatView>("statRecovered");
    EXPECT_EQ(scans->label(), QStringLiteral("SCANS"));
    EXPECT_EQ(trashed->label(), QStringLiteral("TRASHED"));
    EXPECT_EQ(recovered->label(), QStringLiteral("RECOVERED"));
    EXPECT_EQ(scans->value(), QStringLiteral("0"));
    EXPECT_EQ(recovered->value(), QStringLiteral("0 bytes"));
    stats->setTotalScans(12);
    stats->setTotalItemsTrashed(3);
    stats->setTotalBytesRecovered(1500000);
    EXPECT_EQ(scans->value(), QStringLiteral("12"));
    EXPECT_EQ(trashed->value(), QStringLiteral("3"));
    EXPECT_EQ(recovered->value(), QStringLiteral("1.5 MB"));
    EXPECT_EQ(text("leftoverCaption"), QStringLiteral("FIND ORPHANED FILES FROM DELETED APPS"));
    auto *leftovers = child<views::RetroButton>("scanForLeftoverFiles");
    EXPECT_EQ(leftovers->text(), QStringLiteral("SCAN FOR LEFTOVER FILES"));
    leftovers->click();
    EXPECT_TRUE(vm.state().is<State::LeftoverScanning>());
}

TEST_F(DetailAreaViewTest, DropHandsTheFirstLocalFileToTheViewModel) {
    auto *zone = child<views::DropZoneView>("dropZone");
    QSignalSpy targeted(zone, &views::DropZoneView::targetedChanged);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(fooPath.native())),
                  QUrl::fromLocalFile(QStringLiteral("/elsewhere/Other.app"))});
    const QPoint middle = zone->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(zone, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(zone->isTargeted());
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(zone, &drop);
    EXPECT_FALSE(zone->isTargeted());
    EXPECT_EQ(targeted.count(), 2);
    ASSERT_TRUE(vm.state().is<State::Scanning>());
    EXPECT_EQ(vm.state().as<State::Scanning>()->app.appId, QStringLiteral("com.foo.bar"));
}

TEST_F(DetailAreaViewTest, DragsWithoutALocalFileAreRefused) {
    auto *zone = child<views::DropZoneView>("dropZone");
    QMimeData text;
    text.setText(QStringLiteral("/Applications/Foo.app"));
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/Foo.app"))});
    for (QMimeData *data : {&text, &remote}) {
        QDragEnterEvent enter(zone->rect().center(), Qt::CopyAction, data, Qt::LeftButton, {});
        enter.setAccepted(false);
        QApplication::sendEvent(zone, &enter);
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_FALSE(zone->isTargeted());
        QDropEvent drop(QPointF(zone->rect().center()), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(zone, &drop);
    }
    EXPECT_TRUE(vm.state().is<State::Idle>());
}

TEST(BundleOpenDialogTest, OnlyFoldersNamedDotAppCountAsBundles) {
    const std::vector<std::pair<const char *, bool>> cases = {{"/Applications/Foo.app", true},
                                                              {"/Applications/Foo.app/", true},
                                                              {"Foo.app", true},
                                                              {"/Applications/.app", false},
                                                              {"/Applications/Foo.APP", false},
                                                              {"/Applications/Foo", false},
                                                              {"/Applications/Foo.app.zip", false},
                                                              {"", false}};
    for (const auto &[path, bundle] : cases)
        EXPECT_EQ(views::BundleOpenDialog::isBundleFolderName(QString::fromLatin1(path)), bundle) << path;
}

TEST_F(ViewFixture, ChoosingAFolderWalksIntoItAndChoosingABundleOpensIt) {
    std::vector<std::filesystem::path> chosen;
    const QString applications = QString::fromStdString((dir.path() / "Applications").native());
    auto *dialog = new views::BundleOpenDialog(QString::fromStdString(dir.path().native()),
                                               [&](const std::filesystem::path &path) { chosen.push_back(path); });
    QPointer<views::BundleOpenDialog> alive(dialog);
    dialog->open();
    dialog->selectFile(applications);
    dialog->accept();
    EXPECT_TRUE(chosen.empty());
    ASSERT_TRUE(alive);
    EXPECT_EQ(dialog->directory().absolutePath(), applications);

    dialog->selectFile(QString::fromStdString(fooPath.native()));
    dialog->accept();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], fooPath);
    EXPECT_TRUE(fixtures::waitUntil([&] { return alive.isNull(); })); // closes and goes away
}

TEST_F(DetailAreaViewTest, TheDropZoneIsAButtonAReaderCanPress) {
    auto *zone = child<views::DropZoneView>("dropZone");
    ASSERT_TRUE(zone);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(zone);
    ASSERT_TRUE(spoken && spoken->actionInterface());
    EXPECT_EQ(spoken->role(), QAccessible::Button);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("DROP AN APP HERE"));
    EXPECT_TRUE(spoken->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto *chooser = area->window()->findChild<views::BundleOpenDialog *>();
    ASSERT_TRUE(chooser) << "pressing it opens the chooser, as a click does";
    chooser->reject();
}

TEST(ErrorPanelViewTest, ALongNameEndsInAnEllipsisAndKeepsThePanelNarrow) {
    views::ErrorPanelView errors([] {}, std::nullopt);
    const QString name = QString(QStringLiteral("Acme Editor Professional ")).repeated(8).left(200);
    errors.setNoFiles(name);
    // The detail area's narrowest: the window's 720 less the sidebar.
    EXPECT_LE(errors.minimumSizeHint().width(), 380);
    errors.resize(439, 420);
    errors.show();
    auto *line = errors.findChild<views::ElidedLabel *>(QStringLiteral("errorAppName"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), name.toUpper());
    EXPECT_TRUE(line->shownText().endsWith(QChar(0x2026)));
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->shownText()), line->width());
}

// A scan that found nothing ends visibly on the start panel, until the next action.
TEST_F(DetailAreaViewTest, ALeftoverScanThatFoundNothingSaysSoOnTheStartPanel) {
    EXPECT_FALSE(shown("startNoteBlock"));
    vm.startLeftoverScan();
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::Idle>(); }));
    EXPECT_EQ(panel(), QStringLiteral("idlePanel"));
    EXPECT_TRUE(shown("startNoteBlock"));
    EXPECT_EQ(text("startNoteHeadline"), QStringLiteral("NO LEFTOVER FILES FOUND"));
    EXPECT_FALSE(shown("startNoteText"));
    scanFoo();
    vm.reset();
    EXPECT_EQ(panel(), QStringLiteral("idlePanel"));
    EXPECT_FALSE(shown("startNoteBlock"));
}

TEST(IdlePanelTextTest, TheStartPanelSaysWhatEndedThere) {
    using app::StartNote;
    using views::IdlePanelView;
    struct Case {
        StartNote note;
        const char *headline;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {{}, "", {}},
        {{StartNote::Kind::noLeftovers}, "NO LEFTOVER FILES FOUND", {}},
        {{StartNote::Kind::undone, 1, 0}, "1 ITEM PUT BACK FROM THE TRASH", {}},
        {{StartNote::Kind::undone, 3, 1},
         "3 ITEMS PUT BACK FROM THE TRASH",
         {QStringLiteral("1 item could not come back: no longer in the Trash.")}},
        {{StartNote::Kind::undone, 2, 0, QStringLiteral("apt install bwtoy"), engine::AppOrigin::package,
          QStringLiteral("bwtoy")},
         "2 ITEMS PUT BACK FROM THE TRASH",
         {QStringLiteral("The package bwtoy stays removed. To install it again:"),
          QStringLiteral("apt install bwtoy")}},
        {{StartNote::Kind::undone, 1, 0, QStringLiteral("snap install hello"), engine::AppOrigin::snap,
          QStringLiteral("hello")},
         "1 ITEM PUT BACK FROM THE TRASH",
         {QStringLiteral("The snap hello stays removed. To install it again:"), QStringLiteral("snap install hello")}},
        {{StartNote::Kind::undone, 1, 0, QStringLiteral("flatpak install --user flathub org.example.App"),
          engine::AppOrigin::flatpak, QStringLiteral("org.example.App")},
         "1 ITEM PUT BACK FROM THE TRASH",
         {QStringLiteral("The Flatpak app org.example.App stays removed. To install it again:"),
          QStringLiteral("flatpak install --user flathub org.example.App")}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IdlePanelView::headline(c.note), QString::fromLatin1(c.headline)) << c.headline;
        EXPECT_EQ(IdlePanelView::lines(c.note), c.lines) << c.headline;
    }
}
