// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"

#include "app/CsvText.h"
#include "app/ResultsFilter.h"
#include "tests/support/LinuxSystem.h"
#include "views/AppIconLoader.h"
#include "views/DetailAreaView.h"
#include "views/ElidedLabel.h"
#include "views/FileRowView.h"
#include "views/HeaderButtonRow.h"
#include "views/LeftoverScanView.h"
#include "views/ResultsListModel.h"
#include "views/RetroButton.h"
#include "views/ScanResultsView.h"
#include "views/TrashedPanelView.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStackedWidget>
#include <QTest>

#include <fstream>
#include <sstream>

using app::State;
using engine::FileCategory;
using views::FileRowView;
using views::ResultsView;

namespace {
engine::FileItem item(const std::string &name, const std::string &path, FileCategory category, std::int64_t size,
                      bool folder = false) {
    engine::FileItem i;
    i.id = engine::FileItem::nextId();
    i.path = path;
    i.setName(QString::fromStdString(name));
    i.category = category;
    i.isFolder = folder;
    i.setSize(size);
    return i;
}

std::string readFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

// A results view over results put straight into the view model's results
// model, in a shown, active window.
class ResultsViewTest : public ViewFixture {
protected:
    void show(engine::GroupedResults results, bool ticked = true) {
        shared = std::make_shared<const engine::GroupedResults>(std::move(results));
        vm.resultsModel().setResults(shared);
        if (ticked)
            vm.resultsModel().tickAll();
        rowsTester.reset();
        filterTester.reset();
        view = std::make_unique<views::ScanResultsView>(vm);
        // Every search, tick and section change below is held to the model contract.
        filterTester = std::make_unique<QAbstractItemModelTester>(view->filter(), kFatal);
        rowsTester = std::make_unique<QAbstractItemModelTester>(view->listModel(), kFatal);
        view->resize(760, 600);
        view->show();
        view->present();
    }
    // Three items in two categories: two preferences and a cache folder.
    void showThree() {
        show({{FileCategory::preferences,
               {item("alpha.plist", "/h/Library/Preferences/alpha.plist", FileCategory::preferences, 100),
                item("beta.plist", "/h/Library/Preferences/beta.plist", FileCategory::preferences, 50)}},
              {FileCategory::caches, {item("gamma", "/h/Library/Caches/gamma", FileCategory::caches, 400, true)}}});
    }
    template <class T> T *child(const char *name) const { return view->findChild<T *>(QString::fromLatin1(name)); }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    QString footer() const { return text("selectedCount") + QLatin1Char(' ') + text("selectedOf"); }
    QAbstractButton *button(const char *name) const { return child<QAbstractButton>(name); }
    views::ResultsListModel *rows() const { return view->listModel(); }
    QModelIndex row(FileCategory category, int item) const {
        return rows()->index(rows()->sectionRow(category).row() + 1 + item);
    }
    void expectConsistent() const {
        const auto error = vm.resultsModel().consistencyError();
        EXPECT_FALSE(error) << *error;
    }
    // Clicks a row's check box (a section's when `section`), as the user would.
    void clickBox(const QModelIndex &index) {
        const QRect rect = view->list()->visualRect(index);
        const bool section = rows()->isSection(index);
        QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {},
                          FileRowView::checkBoxRect(rect, section).center());
    }

    static constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
    std::shared_ptr<const engine::GroupedResults> shared;
    std::unique_ptr<views::ScanResultsView> view;
    std::unique_ptr<QAbstractItemModelTester> filterTester, rowsTester;
};

TEST(ResultsViewTextTest, SingularOnlyForExactlyOne) {
    const std::vector<std::tuple<int, int, const char *>> summaries = {
        {1, 1, "FOUND 1 FILE ACROSS 1 CATEGORY"},
        {3, 2, "FOUND 3 FILES ACROSS 2 CATEGORIES"},
        {0, 0, "FOUND 0 FILES ACROSS 0 CATEGORIES"},
        {2, 1, "FOUND 2 FILES ACROSS 1 CATEGORY"},
    };
    for (const auto &[count, categories, expected] : summaries)
        EXPECT_EQ(ResultsView::summaryText(count, categories), QString::fromLatin1(expected)) << count;
    const std::vector<std::pair<int, const char *>> titles = {
        {1, "MOVE 1 FILE TO TRASH?"}, {2, "MOVE 2 FILES TO TRASH?"}, {100000, "MOVE 100000 FILES TO TRASH?"}};
    for (const auto &[count, expected] : titles)
        EXPECT_EQ(ResultsView::confirmationTitle(count), QString::fromLatin1(expected)) << count;
    EXPECT_EQ(ResultsView::totalText(1), QStringLiteral("1 FILES TOTAL")); // always this plural
}

TEST(FileRowViewTest, SizeBarWidths) {
    const std::vector<std::tuple<std::int64_t, std::int64_t, double>> cases = {
        {400, 400, 56},              // the largest item fills the track
        {200, 400, 28}, {1, 400, 1}, // a sliver still shows
        {0, 400, 1},                 // size 0 still draws 1
        {0, 0, 1},                   // nothing measured at all
        {5, -1, 1},
    };
    for (const auto &[size, maxSize, width] : cases)
        EXPECT_DOUBLE_EQ(FileRowView::fillWidth(size, maxSize), width) << size << " of " << maxSize;
}

TEST(CsvTextTest, GroupedResultsKeepCategoriesTogether) {
    struct Case {
        const char *what;
        engine::GroupedResults results;
        const char *expected;
    };
    const std::vector<Case> cases = {
        {"no items: the header alone", {}, "name,path,category,size\n"},
        {"a quote doubled, a comma and a line break inside the quotes; the name shows it escaped",
         {{FileCategory::logs,
           {item("say \"hi\", ok", "/h/a,b", FileCategory::logs, 3),
            item("two\nlines", "/h/x\ny", FileCategory::logs, 0)}}},
         "name,path,category,size\n"
         "\"say \"\"hi\"\", ok\",\"/h/a,b\",\"Logs\",3\n"
         "\"two\\nlines\",\"/h/x\ny\",\"Logs\",0\n"},
        {"categories in order, each one's items together",
         {{FileCategory::preferences,
           {item("p1", "/p1", FileCategory::preferences, 1), item("p2", "/p2", FileCategory::preferences, 2)}},
          {FileCategory::webKit, {item("w", "/w", FileCategory::webKit, 30)}},
          {FileCategory::other, {item("o", "/o", FileCategory::other, 1234567890123)}}},
         "name,path,category,size\n"
         "\"p1\",\"/p1\",\"Preferences\",1\n\"p2\",\"/p2\",\"Preferences\",2\n"
         "\"w\",\"/w\",\"WebKit Storage\",30\n"
         "\"o\",\"/o\",\"Other\",1234567890123\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::resultsCsvText(c.results), QByteArray(c.expected)) << c.what;
}

TEST_F(ResultsViewTest, SummaryFooterAndSections) {
    showThree();
    EXPECT_EQ(text("filesTotal"), QStringLiteral("3 FILES TOTAL"));
    EXPECT_EQ(text("resultsSummary"), QStringLiteral("FOUND 3 FILES ACROSS 2 CATEGORIES"));
    EXPECT_EQ(text("resultsTotalSize"), QStringLiteral("550 bytes"));
    EXPECT_EQ(footer(), QStringLiteral("3 OF 3 SELECTED"));
    EXPECT_EQ(text("footerTotalSize"), QStringLiteral("550 bytes"));
    EXPECT_EQ(button("selectAllButton")->text(), QStringLiteral("DESELECT ALL"));
    EXPECT_TRUE(button("moveToTrashButton")->isEnabled());

    // Sections in category order, each header followed by its rows.
    ASSERT_EQ(rows()->rowCount(), 5);
    EXPECT_EQ(rows()->sectionRow(FileCategory::preferences).row(), 0);
    EXPECT_EQ(rows()->sectionRow(FileCategory::caches).row(), 3);
    const QModelIndex prefs = rows()->sectionRow(FileCategory::preferences);
    EXPECT_EQ(prefs.data(app::ResultsModel::CountRole).toInt(), 2);
    EXPECT_EQ(prefs.data(app::ResultsModel::SizeTextRole).toString(), QStringLiteral("150 bytes"));
    EXPECT_EQ(row(FileCategory::caches, 0).data(app::ResultsModel::FolderRole).toBool(), true);

    // Collapsing keeps the ticks and the counts.
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, view->list()->visualRect(prefs).center());
    EXPECT_FALSE(rows()->isExpanded(FileCategory::preferences));
    EXPECT_EQ(rows()->rowCount(), 3);
    EXPECT_EQ(footer(), QStringLiteral("3 OF 3 SELECTED"));
    EXPECT_EQ(vm.resultsModel().tickedPaths().size(), 3u);
    rows()->toggleExpanded(rows()->sectionRow(FileCategory::preferences));
    EXPECT_EQ(rows()->rowCount(), 5);
}

TEST_F(ResultsViewTest, SectionBoxIsTriStateAndTicksOnlyVisibleRows) {
    showThree();
    const auto prefsState = [&] {
        return rows()->sectionRow(FileCategory::preferences).data(Qt::CheckStateRole).value<Qt::CheckState>();
    };
    EXPECT_EQ(prefsState(), Qt::Checked);

    clickBox(row(FileCategory::preferences, 1)); // untick beta
    expectConsistent();
    EXPECT_FALSE(vm.resultsModel().isTicked("/h/Library/Preferences/beta.plist"));
    EXPECT_EQ(prefsState(), Qt::PartiallyChecked);
    EXPECT_EQ(footer(), QStringLiteral("2 OF 3 SELECTED"));
    EXPECT_EQ(button("selectAllButton")->text(), QStringLiteral("SELECT ALL"));

    clickBox(rows()->sectionRow(FileCategory::preferences)); // partial -> on
    EXPECT_EQ(prefsState(), Qt::Checked);
    clickBox(rows()->sectionRow(FileCategory::preferences)); // on -> off, caches untouched
    expectConsistent();
    EXPECT_EQ(prefsState(), Qt::Unchecked);
    EXPECT_TRUE(vm.resultsModel().isTicked("/h/Library/Caches/gamma"));
    EXPECT_EQ(footer(), QStringLiteral("1 OF 3 SELECTED"));

    // With a search, the section's box reads and ticks only what shows.
    view->setSearchQuery(QStringLiteral("alpha"));
    clickBox(rows()->sectionRow(FileCategory::preferences));
    expectConsistent();
    EXPECT_TRUE(vm.resultsModel().isTicked("/h/Library/Preferences/alpha.plist"));
    EXPECT_FALSE(vm.resultsModel().isTicked("/h/Library/Preferences/beta.plist"));
    EXPECT_EQ(prefsState(), Qt::Checked);
}

TEST_F(ResultsViewTest, SelectionWithASearchActive) {
    showThree();
    view->setSearchQuery(QStringLiteral("PLIST")); // case-insensitive: both preferences
    EXPECT_EQ(rows()->rowCount(), 3);
    EXPECT_EQ(text("filesTotal"), QStringLiteral("3 FILES TOTAL"));
    EXPECT_EQ(footer(), QStringLiteral("2 OF 2 SELECTED"));

    button("selectAllButton")->click(); // DESELECT ALL: hidden items too
    expectConsistent();
    EXPECT_TRUE(vm.resultsModel().tickedPaths().empty());
    EXPECT_FALSE(button("moveToTrashButton")->isEnabled());
    EXPECT_EQ(button("selectAllButton")->text(), QStringLiteral("SELECT ALL"));

    button("selectAllButton")->click(); // SELECT ALL: exactly the matching items
    expectConsistent();
    EXPECT_EQ(vm.resultsModel().tickedPaths(),
              (std::set<std::string>{"/h/Library/Preferences/alpha.plist", "/h/Library/Preferences/beta.plist"}));

    // One match, ticked alone; then a hidden ticked item still counts for the trash.
    view->setSearchQuery(QStringLiteral("gamma"));
    vm.resultsModel().untickAll();
    clickBox(row(FileCategory::caches, 0));
    EXPECT_EQ(footer(), QStringLiteral("1 OF 1 SELECTED"));
    EXPECT_EQ(text("footerTotalSize"), QStringLiteral("550 bytes"));
    EXPECT_EQ(button("selectAllButton")->text(), QStringLiteral("DESELECT ALL"));
    view->setSearchQuery(QStringLiteral("alpha"));
    EXPECT_EQ(footer(), QStringLiteral("0 OF 1 SELECTED"));
    EXPECT_TRUE(button("moveToTrashButton")->isEnabled());
    view->findChild<QAction *>(QStringLiteral("moveToTrash"))->trigger();
    auto *confirmation = child<QMessageBox>("trashConfirmation");
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->text(), QStringLiteral("MOVE 1 FILE TO TRASH?"));
    EXPECT_EQ(confirmation->informativeText(), QStringLiteral("THIS CAN BE UNDONE FROM THE TRASH."));
    confirmation->findChild<QAbstractButton *>(QStringLiteral("cancelMoveToTrash"))->click();
    EXPECT_TRUE(fixtures::waitUntil([&] { return !child<QMessageBox>("trashConfirmation"); }));
    EXPECT_EQ(vm.resultsModel().tickedPaths().size(), 1u);

    // Nothing matches: the no-match panel, and 0 is not less than 0.
    view->setSearchQuery(QStringLiteral("zzz"));
    EXPECT_TRUE(child<QWidget>("noMatchPanel")->isVisible());
    EXPECT_EQ(text("noMatchTitle"), QStringLiteral("NO MATCHING FILES"));
    EXPECT_EQ(footer(), QStringLiteral("0 OF 0 SELECTED"));
    EXPECT_EQ(button("selectAllButton")->text(), QStringLiteral("DESELECT ALL"));
    button("clearFileSearch")->click();
    EXPECT_TRUE(view->list()->isVisible());
    EXPECT_EQ(rows()->rowCount(), 5);
}

TEST_F(ResultsViewTest, ExportWritesEveryItemWhateverTheSearch) {
    const auto folder = home.file("Library/Caches/com.foo.bar/db", 1234).parent_path();
    show({{FileCategory::preferences, {item("a \"quoted\", name", "/h/P/a", FileCategory::preferences, 7)}},
          {FileCategory::caches,
           {engine::FileItem::make(folder, QStringLiteral("com.foo.bar"), FileCategory::caches)}}});
    view->setSearchQuery(QStringLiteral("quoted"));
    vm.resultsModel().untickAll();
    const auto target = dir.path() / "out.csv";
    ASSERT_TRUE(view->exportTo(QString::fromStdString(target.native())));
    const std::string expected = "name,path,category,size\n"
                                 "\"a \"\"quoted\"\", name\",\"/h/P/a\",\"Preferences\",7\n"
                                 "\"com.foo.bar\",\"" +
                                 folder.native() + "\",\"Caches\",1234\n";
    EXPECT_EQ(readFile(target), expected);

    // Through the dialog: it proposes the application's name; a cancel writes nothing.
    EXPECT_EQ(view->proposedFileName(), QStringLiteral("-scan.csv")); // no application scanned here
    view->findChild<QAction *>(QStringLiteral("export"))->trigger();
    auto *dialog = child<QFileDialog>("exportDialog");
    ASSERT_TRUE(dialog);
    dialog->reject();
    const auto second = dir.path() / "second.csv";
    view->findChild<QAction *>(QStringLiteral("export"))->trigger();
    dialog = child<QFileDialog>("exportDialog");
    ASSERT_TRUE(
        fixtures::waitUntil([&] { return (dialog = child<QFileDialog>("exportDialog")) && dialog->isVisible(); }));
    std::vector<std::filesystem::path> revealed;
    view->setReveal([&](const std::filesystem::path &path) { revealed.push_back(path); });
    auto *status = child<QWidget>("exportStatus");
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->isVisible());
    emit dialog->fileSelected(QString::fromStdString(second.native()));
    EXPECT_EQ(readFile(second), expected);
    // A written export says so for a while, with a way to the file.
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(child<views::ElidedLabel>("exportStatusText")->text(),
              QStringLiteral("Exported 2 items to %1.").arg(QString::fromStdString(second.native())));
    button("showExportedFile")->click();
    EXPECT_EQ(revealed, std::vector<std::filesystem::path>{second});
    view->present();
    EXPECT_FALSE(status->isVisible()) << "new results start without it";

    // A target that cannot be written is said, and leaves nothing behind.
    EXPECT_FALSE(view->exportTo(QString::fromStdString((dir.path() / "missing" / "out.csv").native())));
    auto *failure = child<QMessageBox>("exportFailed");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->text().contains(QStringLiteral("Could not export")));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST_F(ResultsViewTest, ContextMenuCopiesAndPreviewsAndDragsTheItem) {
    showThree();
    std::vector<std::filesystem::path> previewed, revealed;
    view->setPreview([&](const std::vector<std::filesystem::path> &paths) { previewed = paths; });
    view->setReveal([&](const std::filesystem::path &path) { revealed.push_back(path); });
    EXPECT_FALSE(view->contextMenuFor(rows()->sectionRow(FileCategory::caches)));
    QMenu *menu = view->contextMenuFor(row(FileCategory::caches, 0));
    ASSERT_TRUE(menu);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{"Quick Look", "-", "Reveal in Finder", "-", "Copy Path", "Copy File Name"}));
    const auto trigger = [&](const char *name) { menu->findChild<QAction *>(QString::fromLatin1(name))->trigger(); };
    trigger("quickLook");
    EXPECT_EQ(previewed, (std::vector<std::filesystem::path>{"/h/Library/Caches/gamma"}));
    trigger("revealInFinder");
    EXPECT_EQ(revealed, (std::vector<std::filesystem::path>{"/h/Library/Caches/gamma"}));
    trigger("copyPath");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("/h/Library/Caches/gamma"));
    trigger("copyFileName");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("gamma"));

    std::unique_ptr<QMimeData> mime(rows()->mimeData({row(FileCategory::caches, 0)}));
    ASSERT_TRUE(mime);
    EXPECT_EQ(mime->urls(), (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/h/Library/Caches/gamma"))}));
    EXPECT_FALSE(rows()->flags(rows()->sectionRow(FileCategory::caches)) & Qt::ItemIsDragEnabled);
}

TEST_F(ResultsViewTest, HeaderCommandsAndEscape) {
    auto area = std::make_unique<views::DetailAreaView>(vm, *stats, QString(), std::nullopt);
    area->resize(800, 600);
    area->show();
    QApplication::setActiveWindow(area.get());
    scanFoo();
    auto *results = area->findChild<views::ScanResultsView *>();
    ASSERT_TRUE(results && results->isVisible());
    EXPECT_EQ(results->findChild<views::ElidedLabel *>(QStringLiteral("resultsAppName"))->text(),
              QStringLiteral("FOO BAR"));
    EXPECT_EQ(results->findChild<views::ElidedLabel *>(QStringLiteral("resultsAppVersion"))->text(),
              QStringLiteral("2.1"));
    EXPECT_EQ(results->findChild<views::ElidedLabel *>(QStringLiteral("resultsAppIdentifier"))->text(),
              QStringLiteral("com.foo.bar"));
    EXPECT_EQ(results->proposedFileName(), QStringLiteral("Foo Bar-scan.csv"));
    // A row's tool tip is its path and why it was found.
    auto *rows = results->listModel();
    const QModelIndex prefs = rows->index(rows->sectionRow(FileCategory::preferences).row() + 1);
    EXPECT_EQ(prefs.data(Qt::ToolTipRole).toString(),
              QString::fromStdString((dir.path() / "Library/Preferences/com.foo.bar.plist").native()) +
                  QStringLiteral("\nIts name without the extension is the app's identifier."));
    const QModelIndex bundle = rows->index(rows->sectionRow(FileCategory::other).row() + 1);
    EXPECT_TRUE(bundle.data(Qt::ToolTipRole).toString().endsWith(QStringLiteral("\nIt is the app itself.")));
    const auto shortcut = [&](const char *name) {
        return results->findChild<QAction *>(QString::fromLatin1(name))->shortcut();
    };
    EXPECT_EQ(shortcut("deepScan"), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(shortcut("export"), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(shortcut("moveToTrash"), QKeySequence(Qt::CTRL | Qt::Key_Return));

    // Escape goes back to the start.
    QTest::keyClick(results->list(), Qt::Key_Escape);
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_EQ(area->currentPanel()->objectName(), QStringLiteral("idlePanel"));

    // The trash button asks first; confirming moves the ticked items.
    scanFoo();
    results->findChild<QAbstractButton *>(QStringLiteral("moveToTrashButton"))->click();
    auto *confirmation = results->findChild<QMessageBox *>(QStringLiteral("trashConfirmation"));
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->text(), QStringLiteral("MOVE 3 FILES TO TRASH?"));
    confirmation->findChild<QAbstractButton *>(QStringLiteral("confirmMoveToTrash"))->click();
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::Trashed>(); }));
    EXPECT_EQ(vm.state().as<State::Trashed>()->count, 3);
}

// Control characters in a name draw as escapes on one line, in the header
// and in the list; the files behind them are still the real ones.
TEST_F(ResultsViewTest, ControlCharactersInNamesAreShownEscaped) {
    const auto bundle = home.bundle("Applications/Two Lines.app", {.identifier = QStringLiteral("com.two.lines\t"),
                                                                   .displayName = QStringLiteral("Two\nLines\x1b")});
    views::DetailAreaView area(vm, *stats, QString(), std::nullopt);
    area.resize(800, 600);
    area.show();
    vm.pickApp(*engine::appInfoFromBundle(bundle));
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::Scanned>(); }));
    auto *results = area.findChild<views::ScanResultsView *>();
    ASSERT_TRUE(results && results->isVisible());
    EXPECT_EQ(results->findChild<views::ElidedLabel *>(QStringLiteral("resultsAppName"))->text(),
              QStringLiteral("TWO\\nLINES\\x1b"));
    EXPECT_EQ(results->findChild<views::ElidedLabel *>(QStringLiteral("resultsAppIdentifier"))->text(),
              QStringLiteral("com.two.lines\\t"));
    EXPECT_EQ(results->proposedFileName(), QStringLiteral("Two\\nLines\\x1b-scan.csv"));

    const auto real = home.file("Library/Caches/two\nlines\tand\x1b[2J", 5);
    show({{FileCategory::caches,
           {engine::FileItem::make(real, QString::fromStdString(real.filename().native()), FileCategory::caches)}}});
    const QModelIndex shown = row(FileCategory::caches, 0);
    EXPECT_EQ(shown.data().toString(), QStringLiteral("two\\nlines\\tand\\x1b[2J"));
    EXPECT_EQ(shown.data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("5 bytes, in ") + QString::fromStdString(real.parent_path().native()));
    // Copying the name gives the name itself, for pasting where it is used.
    view->contextMenuFor(shown)->findChild<QAction *>(QStringLiteral("copyFileName"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("two\nlines\tand\x1b[2J"));
    trash(*shared);
    EXPECT_FALSE(std::filesystem::exists(real));
    EXPECT_TRUE(std::filesystem::exists(locations.trashFolder / "files" / real.filename()));
}

TEST_F(ResultsViewTest, LeftoverViewHeaderAndFileName) {
    home.file("Library/Preferences/com.gone.app.plist", 5);
    auto area = std::make_unique<views::DetailAreaView>(vm, *stats, QString(), std::nullopt);
    area->resize(800, 600);
    area->show();
    QApplication::setActiveWindow(area.get());
    vm.startLeftoverScan();
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::LeftoverScanned>(); }));
    auto *leftovers = area->findChild<views::LeftoverScanView *>();
    ASSERT_EQ(area->currentPanel(), leftovers);
    EXPECT_EQ(leftovers->findChild<QLabel *>(QStringLiteral("leftoverTitle"))->text(),
              QStringLiteral("LEFTOVER FILES"));
    EXPECT_EQ(leftovers->findChild<QLabel *>(QStringLiteral("leftoverSubtitle"))->text(),
              QStringLiteral("ORPHANED FILES FROM DELETED APPS"));
    EXPECT_EQ(leftovers->proposedFileName(), QStringLiteral("leftover-scan.csv"));
    EXPECT_FALSE(leftovers->findChild<QAction *>(QStringLiteral("deepScan")));
    EXPECT_TRUE(leftovers->findChild<QAbstractButton *>(QStringLiteral("dismissButton")));
    // Nothing is ticked after a leftover scan.
    EXPECT_EQ(leftovers->findChild<QLabel *>(QStringLiteral("selectedCount"))->text(), QStringLiteral("0"));
    EXPECT_FALSE(leftovers->findChild<QAbstractButton *>(QStringLiteral("moveToTrashButton"))->isEnabled());
    QTest::keyClick(leftovers->list(), Qt::Key_Escape);
    EXPECT_TRUE(vm.state().is<State::Idle>());
}

TEST(ResultsNotesTest, ThePanelSaysWhoRemovesAPackagedAppAndHidesTheLineOtherwise) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.systemEntry("vim.desktop", "Type=Application\nName=Vim\nExec=vim %F\n");
    sys.dpkgPackage("vim-common", "2:9.0.1378-2", {"/usr/share/applications/vim.desktop"});
    sys.userEntry("mine.desktop", "Type=Application\nName=Mine\nExec=mine\n");
    sys.file(sys.config() / "vim/vimrc");
    app::MainViewModel vm(sys.locations());
    vm.refreshInstalledApps();
    views::ScanResultsView view(vm);
    view.show();
    auto *notes = view.findChild<QLabel *>(QStringLiteral("resultsNotes"));
    ASSERT_TRUE(notes);
    auto scan = [&](const QString &name) {
        for (const auto &app : vm.installedApps()) {
            if (app.name == name)
                vm.pickApp(app);
        }
        return fixtures::waitUntil([&] { return vm.state().is<State::Scanned>(); });
    };
    ASSERT_TRUE(scan(QStringLiteral("Vim")));
    EXPECT_TRUE(notes->isVisible());
    EXPECT_TRUE(notes->text().contains(QStringLiteral("sudo apt remove vim-common"))) << notes->text().toStdString();
    ASSERT_TRUE(scan(QStringLiteral("Mine")));
    EXPECT_FALSE(notes->isVisible());
}

TEST(ResultsNotesTest, ALeftoverScanThatFoundNothingInAContainerSaysWhyOnTheStartPanel) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.file(tmp.path() / "run/.containerenv", "");
    sys.file(sys.home() / ".var/app/org.example.Gone/data");
    auto stats = app::AppStats::load();
    app::MainViewModel vm(sys.locations(), app::MainViewModelOptions{.stats = stats.get()});
    views::DetailAreaView area(vm, *stats, QString(), std::nullopt);
    area.show();
    auto *notes = area.findChild<QWidget *>(QStringLiteral("startNoteBlock"));
    ASSERT_TRUE(notes);
    EXPECT_FALSE(notes->isVisible());
    vm.startLeftoverScan();
    ASSERT_TRUE(fixtures::waitUntil([&] { return vm.state().is<State::Idle>(); }));
    EXPECT_TRUE(notes->isVisible());
    EXPECT_TRUE(
        area.findChild<QLabel *>(QStringLiteral("startNoteText"))->text().contains(QStringLiteral("container")));
    vm.reset();
    EXPECT_FALSE(notes->isVisible());
}

TEST(ResultsNotesTest, TheHeaderShowsTheAppsIconOnceTheLoaderHasReadIt) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.systemEntry("vim.desktop", "Type=Application\nName=Vim\nExec=vim %F\nIcon=vim\n");
    const auto iconFile = sys.usrShare() / "icons/hicolor/128x128/apps/vim.png";
    std::filesystem::create_directories(iconFile.parent_path());
    QImage green(128, 128, QImage::Format_ARGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(QString::fromStdString(iconFile.native())));
    sys.file(sys.config() / "vim/vimrc");
    auto stats = app::AppStats::load();
    app::MainViewModel vm(sys.locations(), app::MainViewModelOptions{.stats = stats.get(), .installedAppIcons = false});
    vm.refreshInstalledApps();
    ASSERT_EQ(vm.installedApps().size(), 1u);
    views::AppIconLoader loader;
    views::DetailAreaView area(vm, *stats, QString(), std::nullopt);
    area.setIconLoader(&loader);
    area.show();
    vm.pickApp(vm.installedApps()[0]);
    ASSERT_TRUE(fixtures::waitUntil([&] { return vm.state().is<State::Scanned>(); }));
    auto *icon = area.findChild<QLabel *>(QStringLiteral("resultsAppIcon"));
    EXPECT_TRUE(icon->isVisible()) << "the place is kept while the icon is read";
    ASSERT_TRUE(fixtures::waitUntil([&] { return !icon->pixmap().isNull(); }));
    EXPECT_EQ(icon->pixmap().toImage().pixel(10, 10), QColor(Qt::green).rgb());
}

TEST_F(ResultsViewTest, SpaceTicksTheFocusedRowOrSection) {
    showThree();
    view->list()->setFocus(Qt::TabFocusReason);
    struct Case {
        const char *what;
        std::function<QModelIndex()> index;
        int tickedAfterFirst;
    };
    const Case cases[] = {
        {"a row", [&] { return row(FileCategory::preferences, 0); }, 2},
        {"a section", [&] { return rows()->sectionRow(FileCategory::preferences); }, 1},
        {"a one-item section", [&] { return rows()->sectionRow(FileCategory::caches); }, 2},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(vm.resultsModel().tickedCount(), 3) << c.what;
        view->list()->setCurrentIndex(c.index());
        QTest::keyClick(view->list(), Qt::Key_Space);
        EXPECT_EQ(vm.resultsModel().tickedCount(), c.tickedAfterFirst) << c.what;
        EXPECT_EQ(c.index().data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked) << c.what;
        // A second Space ticks again: a partly ticked section becomes whole.
        QTest::keyClick(view->list(), Qt::Key_Space);
        EXPECT_EQ(vm.resultsModel().tickedCount(), 3) << c.what;
        expectConsistent();
    }
}

TEST_F(ResultsViewTest, ReturnOpensAndClosesASectionAndPreviewsAFile) {
    showThree();
    std::vector<std::filesystem::path> previewed;
    view->setPreview([&](const std::vector<std::filesystem::path> &paths) { previewed = paths; });
    QApplication::setActiveWindow(view.get());
    ASSERT_FALSE(view->list()->currentIndex().isValid());
    view->list()->setFocus(Qt::TabFocusReason);
    // The focus mark is there from the first focus: the list has a current row.
    EXPECT_TRUE(view->list()->currentIndex().isValid());

    view->list()->setCurrentIndex(rows()->sectionRow(FileCategory::preferences));
    QTest::keyClick(view->list(), Qt::Key_Return);
    EXPECT_FALSE(rows()->isExpanded(FileCategory::preferences));
    EXPECT_EQ(view->list()->currentIndex(), rows()->sectionRow(FileCategory::preferences)) << "the focus stays";
    QTest::keyClick(view->list(), Qt::Key_Enter);
    EXPECT_TRUE(rows()->isExpanded(FileCategory::preferences));
    EXPECT_TRUE(previewed.empty());

    view->list()->setCurrentIndex(row(FileCategory::preferences, 1));
    QTest::keyClick(view->list(), Qt::Key_Return);
    EXPECT_EQ(previewed, (std::vector<std::filesystem::path>{"/h/Library/Preferences/beta.plist"}));
    EXPECT_EQ(vm.resultsModel().tickedCount(), 3) << "Return previews, it does not tick";
}

TEST_F(ResultsViewTest, TabFollowsTheReadingOrder) {
    auto area = std::make_unique<views::DetailAreaView>(vm, *stats, QString(), std::nullopt);
    area->resize(900, 600);
    area->show();
    QApplication::setActiveWindow(area.get());
    scanFoo();
    auto *results = area->findChild<views::ScanResultsView *>();
    ASSERT_TRUE(results && results->isVisible());
    results->findChild<QWidget *>(QStringLiteral("deepScanButton"))->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 7; ++i) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The header's buttons, the search (its clear button is hidden), the list, the footer.
    EXPECT_EQ(visited, (QStringList{"deepScanButton", "exportButton", "backButton", "fileSearch", "resultsList",
                                    "selectAllButton", "moveToTrashButton"}));
}

TEST_F(ResultsViewTest, ARowTellsAScreenReaderItsNameTickSizeAndFolder) {
    showThree();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view->list());
    ASSERT_TRUE(list && list->tableInterface());
    const QModelIndex gamma = row(FileCategory::caches, 0);
    QAccessibleInterface *cell = list->tableInterface()->cellAt(gamma.row(), 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("gamma"));
    EXPECT_TRUE(cell->state().checked);
    EXPECT_EQ(cell->text(QAccessible::Description), QStringLiteral("400 bytes, in /h/Library/Caches"));
    QAccessibleInterface *section = list->tableInterface()->cellAt(rows()->sectionRow(FileCategory::caches).row(), 0);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->text(QAccessible::Description), QStringLiteral("1 file, 400 bytes, expanded"));
}

// A 200-character name at the window's smallest size and at a roomy one.
class ResultsAtSizeTest : public ViewFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(ResultsAtSizeTest, LongTextsEndInAnEllipsisAndNothingOverlaps) {
    const QString longName = QString(QStringLiteral("Acme Editor Professional Studio ")).repeated(7).left(200);
    const auto bundle = home.bundle(
        "Applications/Long.app",
        {.identifier = QStringLiteral("com.acme.editor.professional.studio.ultimate.edition.with.a.long.identifier"),
         .displayName = longName,
         .version = QStringLiteral("12.4.1-beta.7 (build 2026.12.17)")});
    home.file("Library/Preferences/com.acme.editor.professional.studio.ultimate.edition.with.a.long.identifier.plist",
              10);
    // The detail area as the main window gives it at this size.
    const int detailWidth = GetParam().width() - 280 - 1;
    views::DetailAreaView area(vm, *stats, QString(), std::nullopt);
    area.resize(detailWidth, GetParam().height() - 60);
    area.show();
    vm.pickApp(*engine::appInfoFromBundle(bundle));
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::Scanned>(); }));
    auto *results = area.findChild<views::ScanResultsView *>();
    ASSERT_TRUE(results && results->isVisible());
    QApplication::processEvents();

    auto *name = results->findChild<views::ElidedLabel *>(QStringLiteral("resultsAppName"));
    EXPECT_EQ(name->text(), longName.toUpper());
    EXPECT_TRUE(name->shownText().endsWith(QChar(0x2026))) << name->shownText().toStdString();
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->shownText()), name->width());
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(name);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text(QAccessible::Name), longName.toUpper()) << "a reader hears the whole name";

    // No two visible pieces of the header or the footer overlap, and each lies inside its block.
    for (const char *block : {"scanResultsHeader", "resultsFooter"}) {
        auto *container = results->findChild<QWidget *>(QString::fromLatin1(block));
        ASSERT_TRUE(container);
        QList<QPair<QString, QRect>> pieces;
        for (QWidget *piece : container->findChildren<QWidget *>()) {
            const bool leaf = piece->findChildren<QWidget *>().isEmpty();
            if (!leaf || !piece->isVisible())
                continue;
            const QRect rect(piece->mapTo(container, QPoint(0, 0)), piece->size());
            EXPECT_TRUE(container->rect().contains(rect)) << block << " " << piece->objectName().toStdString();
            for (const auto &[other, otherRect] : pieces)
                EXPECT_FALSE(rect.intersects(otherRect))
                    << block << ": " << piece->objectName().toStdString() << " over " << other.toStdString();
            pieces.push_back({piece->objectName(), rect});
        }
    }
    // Buttons keep their titles where there is room, and show symbols alone where there is not.
    auto *buttons = results->findChild<views::HeaderButtonRow *>();
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->isCompact(), GetParam().width() < 1000);
    for (views::RetroButton *button : buttons->buttons()) {
        EXPECT_EQ(button->isSymbolOnly(), buttons->isCompact());
        if (button->isSymbolOnly())
            EXPECT_EQ(button->toolTip(), button->text()) << "the title is the tool tip";
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, ResultsAtSizeTest, ::testing::Values(QSize(720, 480), QSize(1280, 800)), [](const auto &info) {
        return QStringLiteral("w%1h%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

TEST_F(ResultsViewTest, TheLeftoverHeaderAndFooterFitANarrowPanelWith100350Items) {
    // As many items as the footer once ran its counts over its bullet with.
    std::vector<engine::FileItem> many;
    many.reserve(100350);
    for (int i = 0; i < 100350; ++i)
        many.push_back(
            item("f" + std::to_string(i), "/h/Library/Caches/f" + std::to_string(i), FileCategory::caches, 6500));
    shared =
        std::make_shared<const engine::GroupedResults>(engine::GroupedResults{{FileCategory::caches, std::move(many)}});
    vm.resultsModel().setResults(shared);
    vm.resultsModel().tickAll();
    views::LeftoverScanView leftovers(vm);
    leftovers.show();
    auto *buttons = leftovers.findChild<views::HeaderButtonRow *>();
    ASSERT_TRUE(buttons);
    for (const auto &[width, compact] : {std::pair{439, true}, std::pair{999, false}}) {
        leftovers.resize(width, 480);
        QApplication::processEvents();
        EXPECT_EQ(buttons->isCompact(), compact) << width;
        auto *header = leftovers.findChild<QWidget *>(QStringLiteral("leftoverHeader"));
        const QRect row(buttons->mapTo(header, QPoint(0, 0)), buttons->size());
        EXPECT_TRUE(header->rect().contains(row)) << width;
        EXPECT_EQ(leftovers.isFooterWrapped(), compact) << width;
        // The counts, the bullet and the size stand side by side, none over another.
        QList<QRect> pieces;
        for (const char *name : {"selectedCount", "selectedOf", "footerBullet", "footerTotalSize", "selectAllButton",
                                 "moveToTrashButton"}) {
            auto *piece = leftovers.findChild<QWidget *>(QString::fromLatin1(name));
            ASSERT_TRUE(piece) << name;
            const QRect rect(piece->mapTo(&leftovers, QPoint(0, 0)), piece->size());
            EXPECT_LE(rect.right(), leftovers.width()) << name << " at " << width;
            for (const QRect &other : pieces)
                EXPECT_FALSE(rect.intersects(other)) << name << " at " << width;
            pieces << rect;
        }
    }
}

// The counts, sizes and row lines of the results in each layout's words: the
// macOS layout keeps its texts; the Linux layout names the ticked size,
// counts folders as FOLDERS and a mix as ITEMS, and says on each row why it
// was found.
struct ResultsWordsCase {
    const char *name;
    engine::Layout layout;
    bool withFile, withFolder; // a 7-byte file, a 3 MB folder
    bool untickFolder;
    const char *total, *summary, *footerSize, *confirmation, *trashed;
    int rowHeight;
};

class ResultsWordsTest : public ::testing::TestWithParam<ResultsWordsCase> {
protected:
    fixtures::TempDir dir;
    fixtures::LinuxSystem sys{dir.path() / "linux"};
};

TEST_P(ResultsWordsTest, CountsSizesAndReasonsSpeakTheLayoutsWords) {
    const auto &c = GetParam();
    std::filesystem::create_directories(dir.path() / "mac/Library/Preferences");
    const auto locations = c.layout == engine::Layout::linuxDesktop
                               ? sys.locations()
                               : engine::Locations::forHome(dir.path() / "mac", dir.path() / "none");
    ASSERT_EQ(locations.layout(), c.layout);
    auto stats = app::AppStats::load();
    app::MainViewModel vm(locations, app::MainViewModelOptions{.stats = stats.get()});
    engine::GroupedResults results;
    auto note = item("note.conf", "/h/.config/note.conf", FileCategory::preferences, 7);
    note.match = engine::MatchReason::identityKey;
    if (c.withFile)
        results[FileCategory::preferences].push_back(note);
    if (c.withFolder)
        results[FileCategory::caches].push_back(item("big", "/h/.cache/big", FileCategory::caches, 3000000, true));
    vm.resultsModel().setResults(std::make_shared<const engine::GroupedResults>(std::move(results)));
    vm.resultsModel().tickAll();
    if (c.untickFolder)
        vm.resultsModel().toggle(vm.resultsModel().indexOfPath("/h/.cache/big"));

    views::ScanResultsView view(vm);
    view.resize(900, 600);
    view.show();
    view.present();
    const auto text = [&](const char *name) { return view.findChild<QLabel *>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(text("filesTotal"), QString::fromUtf8(c.total));
    EXPECT_EQ(text("resultsSummary"), QString::fromUtf8(c.summary));
    EXPECT_EQ(text("footerTotalSize"), QString::fromUtf8(c.footerSize));

    view.findChild<QAction *>(QStringLiteral("moveToTrash"))->trigger();
    auto *confirmation = view.findChild<QMessageBox *>(QStringLiteral("trashConfirmation"));
    ASSERT_EQ(confirmation != nullptr, *c.confirmation != '\0') << "nothing ticked asks nothing";
    if (confirmation) {
        EXPECT_EQ(confirmation->text(), QString::fromUtf8(c.confirmation));
        confirmation->reject();
    }

    const auto &model = vm.resultsModel();
    EXPECT_EQ(views::TrashedPanelView::headline(views::LayoutWords::of(c.layout), model.tickedCount(),
                                                model.tickedFolderCount()),
              QString::fromUtf8(c.trashed));

    // Why a row is listed: a line of its own where the layout shows it, and
    // for a screen reader in both.
    auto *rows = view.listModel();
    const QModelIndex first = rows->index(1);
    EXPECT_EQ(view.list()->itemDelegate()->sizeHint({}, first).height(), c.rowHeight);
    if (c.withFile) {
        EXPECT_TRUE(first.data(Qt::AccessibleDescriptionRole)
                        .toString()
                        .endsWith(engine::matchReasonSentence(engine::MatchReason::identityKey)))
            << first.data(Qt::AccessibleDescriptionRole).toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ResultsWordsTest,
    ::testing::Values(
        ResultsWordsCase{"MacOSMixedOneUnticked", engine::Layout::macos, true, true, true, "2 FILES TOTAL",
                         "FOUND 2 FILES ACROSS 2 CATEGORIES", "3 MB", "MOVE 1 FILE TO TRASH?", "1 FILE MOVED TO TRASH",
                         FileRowView::kRowHeight},
        ResultsWordsCase{"MacOSFolderOnly", engine::Layout::macos, false, true, false, "1 FILES TOTAL",
                         "FOUND 1 FILE ACROSS 1 CATEGORY", "3 MB", "MOVE 1 FILE TO TRASH?", "1 FILE MOVED TO TRASH",
                         FileRowView::kRowHeight},
        ResultsWordsCase{"LinuxMixedOneUnticked", engine::Layout::linuxDesktop, true, true, true, "2 ITEMS TOTAL",
                         "FOUND 2 ITEMS ACROSS 2 CATEGORIES", "7 BYTES OF 3 MB", "MOVE 1 FILE (7 BYTES) TO TRASH?",
                         "1 FILE MOVED TO TRASH", FileRowView::kReasonRowHeight},
        ResultsWordsCase{"LinuxMixedAllTicked", engine::Layout::linuxDesktop, true, true, false, "2 ITEMS TOTAL",
                         "FOUND 2 ITEMS ACROSS 2 CATEGORIES", "3 MB OF 3 MB", "MOVE 2 ITEMS (3 MB) TO TRASH?",
                         "2 ITEMS MOVED TO TRASH", FileRowView::kReasonRowHeight},
        ResultsWordsCase{"LinuxFolderOnly", engine::Layout::linuxDesktop, false, true, false, "1 FOLDER TOTAL",
                         "FOUND 1 FOLDER ACROSS 1 CATEGORY", "3 MB OF 3 MB", "MOVE 1 FOLDER (3 MB) TO TRASH?",
                         "1 FOLDER MOVED TO TRASH", FileRowView::kReasonRowHeight},
        ResultsWordsCase{"LinuxNothingTicked", engine::Layout::linuxDesktop, false, true, true, "1 FOLDER TOTAL",
                         "FOUND 1 FOLDER ACROSS 1 CATEGORY", "0 BYTES OF 3 MB", "", "0 FILES MOVED TO TRASH",
                         FileRowView::kReasonRowHeight},
        ResultsWordsCase{"LinuxFileOnly", engine::Layout::linuxDesktop, true, false, false, "1 FILE TOTAL",
                         "FOUND 1 FILE ACROSS 1 CATEGORY", "7 BYTES OF 7 BYTES", "MOVE 1 FILE (7 BYTES) TO TRASH?",
                         "1 FILE MOVED TO TRASH", FileRowView::kReasonRowHeight}),
    [](const auto &info) { return std::string(info.param.name); });
