// SPDX-License-Identifier: GPL-3.0-or-later
// The window's words per layout: a Linux desktop's in the Linux layout, the
// Finder's, exactly as before, in the macOS layout.
#include "app/MainViewModel.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"
#include "views/InstalledAppListModel.h"
#include "views/InstalledAppListView.h"
#include "views/OnboardingView.h"
#include "views/ScanResultsView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

namespace {

struct WordsCase {
    const char *name;
    engine::Layout layout;
    QStringList appMenu;     // the app list's context menu, "-" for a separator
    QString preview, reveal; // the results' context menu
    QString accessTitle, accessDetail;
    QString lastUsedUnknown; // an app row without a last-used date
};

class LayoutWordsTest : public ::testing::TestWithParam<WordsCase> {
protected:
    void SetUp() override {
        if (GetParam().layout == engine::Layout::linuxDesktop) {
            sys.systemEntry("mousepad.desktop", "Type=Application\nName=Mousepad\nExec=mousepad %U\n");
            locations = sys.locations();
        } else {
            home.withLibraryFolders();
            home.bundle("Applications/Quill.app", {.identifier = "com.quill.app", .displayName = "Quill"});
            locations = engine::Locations::forHome(dir.path(), dir.path() / "none");
        }
        vm = std::make_unique<app::MainViewModel>(locations);
        vm->refreshInstalledApps();
    }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
    fixtures::LinuxSystem sys{dir.path() / "linux"};
    engine::Locations locations;
    std::unique_ptr<app::MainViewModel> vm;
};

TEST_P(LayoutWordsTest, MenusOnboardingAndLastUseSpeakTheLayoutsWords) {
    const auto &c = GetParam();
    ASSERT_EQ(vm->locations().layout(), c.layout);
    ASSERT_EQ(vm->installedApps().size(), 1u);

    views::InstalledAppListView list(*vm, [](const std::filesystem::path &) {});
    QMenu *menu = list.contextMenuFor(0);
    ASSERT_TRUE(menu);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, c.appMenu);
    // The rows keep their object names, whatever the words.
    EXPECT_TRUE(menu->findChild<QAction *>(QStringLiteral("showInFinder")));
    EXPECT_TRUE(menu->findChild<QAction *>(QStringLiteral("copyBundleId")));

    views::ScanResultsView results(*vm);
    EXPECT_EQ(results.findChild<QAction *>(QStringLiteral("quickLook"))->text(), c.preview);
    EXPECT_EQ(results.findChild<QAction *>(QStringLiteral("revealInFinder"))->text(), c.reveal);

    views::OnboardingView sheet([] {}, nullptr, c.layout);
    const auto titles = sheet.findChildren<QLabel *>(QStringLiteral("onboardingTitle"));
    const auto details = sheet.findChildren<QLabel *>(QStringLiteral("onboardingDetail"));
    ASSERT_EQ(titles.size(), 3);
    ASSERT_EQ(details.size(), 3);
    EXPECT_EQ(titles[0]->text(), QStringLiteral("SCAN APPS"));
    EXPECT_EQ(titles[2]->text(), c.accessTitle);
    EXPECT_EQ(details[2]->text(), c.accessDetail);

    const auto &model = list.model();
    auto app = vm->installedApps().front();
    EXPECT_EQ(views::InstalledAppListModel::lastUsedText(std::nullopt, QDateTime::currentDateTimeUtc(),
                                                         c.layout == engine::Layout::macos),
              c.lastUsedUnknown);
    if (!app.lastUsed)
        EXPECT_EQ(model.data(model.index(0), views::InstalledAppListModel::LastUsedRole).toString(), c.lastUsedUnknown);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutWordsTest,
    ::testing::Values(
        WordsCase{"MacOS",
                  engine::Layout::macos,
                  {"Show in Finder", "-", "Copy Path", "Copy Bundle ID"},
                  "Quick Look",
                  "Reveal in Finder",
                  "FULL DISK ACCESS",
                  "Brushwick needs Full Disk Access to read app files in ~/Library.",
                  "NEVER"},
        WordsCase{"Linux",
                  engine::Layout::linuxDesktop,
                  {"Show in &File Manager", "-", "Copy &Path", "Copy App &ID"},
                  "&Preview",
                  "&Open Containing Folder",
                  "YOUR FILES, YOUR CALL",
                  "Brushwick reads ~/.config, ~/.local/share, ~/.cache, ~/.var/app and ~/snap, and moves only what "
                  "you choose to the Trash.",
                  ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
