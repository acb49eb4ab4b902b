// SPDX-License-Identifier: GPL-3.0-or-later
// The window walked through its states twice, in English and in a shipped
// language: every text a user sees or hears (labels, buttons, menus, tabs,
// list rows, headers, tool tips, accessible names, window titles) that still
// reads as in English is reported, apart from names and terms every language
// writes the same.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "engine/ExclusionStorage.h"
#include "platform/Translations.h"
#include "shell/AppShell.h"
#include "shell/MainWindow.h"
#include "style/Theme.h"
#include "tests/shell/TestShellOptions.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"
#include "tests/support/ViewModelWaits.h"
#include "views/AboutView.h"
#include "views/ExclusionListView.h"
#include "views/OnboardingView.h"
#include "views/PreferencesView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

#include <map>
#include <memory>

namespace {

// Every text shown, keyed by where it is: the state, the widget's place in
// the tree and what of it the text is.
using Texts = std::map<QString, QString>;

// Reduces markup to its words, so that tags and attributes do not count as untranslated English in
// proseWords. The "&" marks stay until then.
QString plain(const QString &text) {
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Blank texts leave no entry, so the final comparison never counts them. A second text under the
// same key would replace the first, which is why the callers build a separate key for each.
void add(Texts &texts, const QString &key, const QString &text) {
    if (!text.trimmed().isEmpty())
        texts[key] = plain(text);
}

void collectModel(Texts &texts, const QString &key, const QAbstractItemModel *model, const QModelIndex &parent,
                  int depth) {
    // Goes three levels deep, 0 to 2, and reads at most 40 rows on each. That bounds the walk for
    // long lists and deep trees.
    if (!model || depth > 2)
        return;
    const int rows = std::min(model->rowCount(parent), 40);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            // The place is written as row and column, one step for each level: the second child of
            // the fourth row is "/3.0/1.0". Positions do not change with the language, so both
            // walks give the same keys.
            const QString at = key + QStringLiteral("/%1.%2").arg(row).arg(column);
            add(texts, at + QStringLiteral(":text"), index.data(Qt::DisplayRole).toString());
            add(texts, at + QStringLiteral(":tip"), index.data(Qt::ToolTipRole).toString());
            add(texts, at + QStringLiteral(":heard"), index.data(Qt::AccessibleTextRole).toString());
            // By Qt's convention children hang from the first column, so asking the others would
            // only cost time.
            if (column == 0)
                collectModel(texts, at, model, index, depth + 1);
        }
    }
    // Headers belong to the whole model, so they are read once at the root and not again for each
    // branch.
    if (!parent.isValid()) {
        for (int column = 0; column < model->columnCount(); ++column)
            add(texts, key + QStringLiteral("/header%1").arg(column),
                model->headerData(column, Qt::Horizontal).toString());
    }
}

void collectActions(Texts &texts, const QString &key, const QList<QAction *> &actions) {
    int i = 0;
    for (const QAction *action : actions) {
        // The position counts separators and hidden actions too, as it moves on before they are
        // skipped. An action that is hidden in one walk therefore does not shift the keys of those
        // after it.
        const QString at = key + u'/' + (action->objectName().isEmpty() ? QString::number(i) : action->objectName());
        ++i;
        if (action->isSeparator() || !action->isVisible())
            continue;
        add(texts, at + QStringLiteral(":text"), action->text());
        // An action without a tip of its own gives its text without the "&" as the tip. That one
        // is left out, so a single untranslated title is not reported twice.
        add(texts, at + QStringLiteral(":tip"),
            action->toolTip() == QString(action->text()).remove(u'&') ? QString() : action->toolTip());
        // Submenus are read through their actions and need not be opened first.
        if (action->menu())
            collectActions(texts, at, action->menu()->actions());
    }
}

void collectWidget(Texts &texts, const QString &key, const QWidget *widget) {
    // Ends the whole branch: children of a hidden widget are not visited, so only texts on show in
    // this state are recorded.
    if (!widget->isVisible())
        return;
    // Qt shows a window title only for windows. Recorded on an embedded widget, it would report a
    // text no user sees.
    add(texts, key + QStringLiteral(":title"), widget->isWindow() ? widget->windowTitle() : QString());
    add(texts, key + QStringLiteral(":tip"), widget->toolTip());
    add(texts, key + QStringLiteral(":heard"), widget->accessibleName());
    add(texts, key + QStringLiteral(":described"), widget->accessibleDescription());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        add(texts, key + QStringLiteral(":text"), label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        add(texts, key + QStringLiteral(":text"), button->text());
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        add(texts, key + QStringLiteral(":text"), box->title());
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        add(texts, key + QStringLiteral(":placeholder"), edit->placeholderText());
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(texts, key + QStringLiteral(":tab%1").arg(i), tabs->tabText(i));
    }
    // Item views paint their rows instead of making a widget for each, so the texts are taken from
    // the model, starting at the index the view shows as its root.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        collectModel(texts, key + QStringLiteral(":rows"), view->model(), view->rootIndex(), 0);
    if (const auto *header = qobject_cast<const QHeaderView *>(widget); header && header->model())
        for (int i = 0; i < header->count(); ++i)
            add(texts, key + QStringLiteral(":header%1").arg(i),
                header->model()->headerData(i, header->orientation()).toString());
    // Numbers siblings of the same name, so two unnamed labels become "QLabel#0" and "QLabel#1"
    // and do not overwrite each other. Hidden siblings use up a number too, which keeps the
    // others' keys steady.
    std::map<QString, int> seen;
    for (const QObject *child : widget->children()) {
        const auto *childWidget = qobject_cast<const QWidget *>(child);
        // A dialog parented to this widget is a window of its own and is collected only when the
        // walk passes it as root.
        if (!childWidget || childWidget->isWindow())
            continue;
        const QString name = childWidget->objectName().isEmpty()
                                 ? QString::fromLatin1(childWidget->metaObject()->className())
                                 : childWidget->objectName();
        collectWidget(texts, key + u'/' + name + u'#' + QString::number(seen[name]++), childWidget);
    }
}

void collect(Texts &texts, const QString &state, const QWidget *root) {
    // A missing sheet is reported with the state's name and ends only this function, so the walk
    // goes on to the other states.
    ASSERT_TRUE(root) << state.toStdString();
    // Runs everything that is queued, including work that may change the state. Callers therefore
    // wait for the state they want before they collect it.
    QApplication::processEvents();
    collectWidget(texts, state, root);
}

// A Linux desktop with two apps: one whose files lie in four of its folders,
// one of the system's that left nothing; and a leftover of an app that is gone.
class TranslatedDesktop {
public:
    explicit TranslatedDesktop(bool firstLaunch) {
        sys.userEntry("quill.desktop", "Type=Application\nName=Quill\nExec=quill\n");
        sys.systemEntry("slate.desktop", "Type=Application\nName=Slate\nExec=slate\n");
        sys.file(sys.config() / "quill/settings.ini");
        sys.file(sys.data() / "quill/notes.db", std::string(5000, 'n'));
        sys.file(sys.cache() / "quill/thumbs", std::string(120000, 't'));
        sys.file(sys.state() / "quill/session");
        // Data of an app that has no desktop entry here, which gives the leftover scan at the end
        // of the walk something to find.
        sys.file(sys.home() / ".var/app/org.gone.Away/config/away.ini");
        vm = std::make_unique<app::MainViewModel>(sys.locations(), app::MainViewModelOptions{.stats = stats.get()});
        EXPECT_TRUE(fixtures::waitUntil([&] { return !vm->trash().isBusy(); }));
        // Written before the shell is built on these settings. A first launch stores false, and
        // walkTheWindow then expects the welcome sheet.
        settings.setValue(QStringLiteral("hasLaunched"), !firstLaunch);
        shell = std::make_unique<shell::AppShell>(*vm, *stats, settings, testShellOptions(dir.path(), exclusions));
        shell->start();
    }
    // The shell goes while the objects it was given still exist. The theme is shared by the whole
    // process and is set back to light for the next desktop, which may be the same walk in another
    // language.
    ~TranslatedDesktop() {
        shell.reset();
        style::Theme::instance().setDark(false);
    }

    QMainWindow &window() const { return shell->window(); }
    // Looks the action up by its object name, because its text is what changes between the two
    // walks. Null when there is none.
    QAction *action(const char *name) const { return window().findChild<QAction *>(QString::fromLatin1(name)); }
    void pick(const char *name) {
        for (const auto &app : vm->installedApps()) {
            if (app.name == QLatin1String(name)) {
                vm->pickApp(app);
                // Either end is accepted: an app with files is scanned, and one that left nothing
                // ends in an error, which the walk wants to see as well.
                EXPECT_TRUE(fixtures::waitForState(
                    *vm, [](const app::State &s) { return s.is<app::State::Scanned>() || s.is<app::State::Error>(); }));
                return;
            }
        }
        ADD_FAILURE() << "no " << name;
    }

    // The order matters for destruction, which runs upwards: the shell goes before the view model,
    // and the folder that holds the home and the settings goes last.
    fixtures::TempDir dir;
    fixtures::LinuxSystem sys{dir.path() / "linux"};
    QSettings settings{QString::fromStdString((dir.path() / "settings.ini").native()), QSettings::IniFormat};
    std::unique_ptr<app::AppStats> stats = app::AppStats::load();
    std::unique_ptr<app::MainViewModel> vm;
    engine::ExclusionStorage exclusions;
    std::unique_ptr<shell::AppShell> shell;
};

// The window's states one after the other, as a user meets them.
Texts walkTheWindow() {
    Texts texts;
    {
        // The braces end the first desktop before the second is built, so two shells never exist
        // at the same time.
        TranslatedDesktop first(true);
        collect(texts, QStringLiteral("onboarding"), first.shell->onboardingSheet());
    }
    TranslatedDesktop desktop(false);
    collect(texts, QStringLiteral("idle"), &desktop.window());
    collectActions(texts, QStringLiteral("menus"), desktop.window().menuBar()->actions());

    desktop.shell->showPreferences();
    if (auto *preferences = desktop.shell->preferences()) {
        auto *tabs = preferences->findChild<QTabWidget *>();
        // The hidden pages of a tab widget would be skipped as not visible, so each page is made
        // current and collected under a key of its own.
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            collect(texts, QStringLiteral("preferences%1").arg(i), preferences);
        }
        preferences->close();
    } else {
        ADD_FAILURE() << "no preferences";
    }
    desktop.action("about")->trigger();
    collect(texts, QStringLiteral("about"), desktop.shell->aboutSheet());
    if (desktop.shell->aboutSheet())
        desktop.shell->aboutSheet()->close();
    desktop.action("exclusions")->trigger();
    collect(texts, QStringLiteral("exclusions"), desktop.shell->exclusionSheet());
    if (desktop.shell->exclusionSheet())
        desktop.shell->exclusionSheet()->close();

    // Has no files, so this shows the error state. The reset afterwards brings the view model back
    // to the start for the next pick.
    desktop.pick("Slate");
    collect(texts, QStringLiteral("nothing found"), &desktop.window());
    desktop.vm->reset();
    desktop.pick("Quill");
    collect(texts, QStringLiteral("scanned"), &desktop.window());
    // Takes the files ticked after the scan, so it has to follow the pick of Quill with no reset
    // between them.
    desktop.vm->trashTicked();
    EXPECT_TRUE(fixtures::waitForState(*desktop.vm, [](const app::State &s) { return s.is<app::State::Trashed>(); }));
    collect(texts, QStringLiteral("trashed"), &desktop.window());
    desktop.vm->reset();
    desktop.vm->startLeftoverScan();
    // Waits for either result, so a failed scan ends the wait too, and its texts are collected
    // under the same key.
    EXPECT_TRUE(fixtures::waitForState(*desktop.vm, [](const app::State &s) {
        return s.is<app::State::LeftoverScanned>() || s.is<app::State::Error>();
    }));
    collect(texts, QStringLiteral("leftovers"), &desktop.window());
    return texts;
}

// Names and terms every shipped language writes as English does.
const QSet<QString> &sharedWords() {
    // Written in lower case because proseWords lowers each word before it looks here. "org",
    // "gone" and "away" are the parts of the leftover's identifier.
    static const QSet<QString> words = {
        QStringLiteral("brushwick"),  QStringLiteral("quill"), QStringLiteral("slate"),
        QStringLiteral("flatpak"),    QStringLiteral("snap"),  QStringLiteral("appimage"),
        QStringLiteral("packagekit"), QStringLiteral("ok"),    QStringLiteral("away"),
        QStringLiteral("gone"),       QStringLiteral("org"),   QStringLiteral("desktop"),
        QStringLiteral("linux"),      QStringLiteral("macos"),
    };
    return words;
}

// Words one language writes as English does (lower case).
QSet<QString> sameWordsIn(const QString &language) {
    // Kept apart by language so that an exception holds only where it is true: "version" is
    // accepted in German and French but still reported in Spanish.
    static const std::map<QString, QSet<QString>> words = {
        {QStringLiteral("de"),
         {QStringLiteral("byte"), QStringLiteral("cache"), QStringLiteral("system"), QStringLiteral("version")}},
        {QStringLiteral("fr"), {QStringLiteral("cache"), QStringLiteral("exclusions"), QStringLiteral("version")}},
        {QStringLiteral("es"), {QStringLiteral("general"), QStringLiteral("byte")}},
    };
    const auto it = words.find(language);
    // A language without an entry has no exceptions, so each of its unchanged words counts except
    // the shared ones.
    return it == words.end() ? QSet<QString>() : it->second;
}

// What a translator would have translated: words of two letters or more,
// not names, paths, numbers or sizes.
QStringList proseWords(QString text, const QString &language) {
    // Takes out whole tokens that are no prose: those with a slash, backslash or tilde, those with
    // a dot inside, and numbers with their unit. "Moved 12 KB to ~/.cache" keeps "Moved" and "to".
    static const QRegularExpression code(QStringLiteral(R"(\S*[/~\\]\S*|\S+\.\S+|\b\d[\d.,]*\s*(B|KB|MB|GB|kB)?\b)"));
    // Done before the words are split, since a mark inside a word would break it in two:
    // "Pr&eferences" has to be read as one word.
    text.remove(u'&');
    text.remove(code);
    const QSet<QString> same = sameWordsIn(language);
    QStringList words;
    // A letter followed by at least one more letter or apostrophe, so single letters never count
    // as prose.
    static const QRegularExpression word(QStringLiteral(R"(\b[[:alpha:]][[:alpha:]']+\b)"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured().toLower();
        if (!sharedWords().contains(w) && !same.contains(w))
            words << w;
    }
    return words;
}

class UntranslatedWindowTextTest : public ::testing::TestWithParam<const char *> {
protected:
    void TearDown() override { platform::removeTranslations(); }
};

TEST_P(UntranslatedWindowTextTest, EveryVisibleTextIsTranslated) {
    const QString language = QString::fromLatin1(GetParam());
    // The first walk needs the source texts, so any translation still installed is removed before
    // it.
    platform::removeTranslations();
    const Texts english = walkTheWindow();
    // Fails if another language was installed than asked for. Otherwise English would be compared
    // with English and each text reported.
    ASSERT_EQ(platform::installTranslations({language}).language, language);
    // Builds new desktops after the language is installed, so their widgets ask for their texts in
    // it from the start.
    const Texts translated = walkTheWindow();

    // Counts the places found in both walks. Without it the test would pass if the keys never
    // matched; with 200 English texts, at least 101 have to be found again.
    int compared = 0;
    for (const auto &[key, text] : english) {
        const auto other = translated.find(key);
        // A text shown in one walk only has nothing to be compared with. It is skipped, not
        // reported.
        if (other == translated.end())
            continue;
        ++compared;
        // The same text in both is a fault only if real words remain: "Quill" alone may stay as it
        // is, while a sentence may not.
        if (other->second == text && !proseWords(text, language).isEmpty())
            ADD_FAILURE() << "untranslated at " << key.toStdString() << ": " << text.toStdString();
    }
    // The walk reached the window's states (the keys match in both languages).
    EXPECT_GT(compared, english.size() / 2) << compared << " of " << english.size();
}

// The language code becomes the end of each test's name, so a failure shows at once which language
// it concerns.
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, UntranslatedWindowTextTest, ::testing::Values("de", "fr", "es"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
