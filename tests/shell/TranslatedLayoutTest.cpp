// SPDX-License-Identifier: GPL-3.0-or-later
// The window at its smallest (720×480) in German, the language whose words
// run longest: in every state and sheet each visible text fits its place, or
// is shortened with "…" and kept whole in its tool tip and accessible name,
// and no two texts overlap.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "engine/ExclusionStorage.h"
#include "platform/Translations.h"
#include "shell/AppShell.h"
#include "shell/MainWindow.h"
#include "style/Theme.h"
#include "tests/shell/TestShellOptions.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"
#include "tests/support/ViewModelWaits.h"
#include "views/AboutView.h"
#include "views/ElidedLabel.h"
#include "views/ExclusionListView.h"
#include "views/OnboardingView.h"
#include "views/PreferencesView.h"
#include "views/RetroButton.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>

#include <functional>

#include <memory>

namespace {

// The size startShell gives the window. Every state check then expects the window to have it
// still: a text that raises a layout's minimum would push the window past 720×480, and that must
// fail instead of making room for the text.
constexpr QSize kSmallest(720, 480);

// Asks the accessibility interface, not QWidget::accessibleName(), so a name Qt derives from the
// widget's own text counts as well as one set by hand. Empty when the widget has no interface.
QString accessibleName(QWidget *widget) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Names a widget for a failure message: its class, then its own object name or else that of the
// nearest named ancestor. An unnamed QLabel inside "results" becomes "QLabel in results"; the
// search ends as soon as a name is found.
QString describe(const QWidget *widget) {
    QString name = widget->objectName();
    for (const QWidget *up = widget->parentWidget(); name.isEmpty() && up; up = up->parentWidget())
        name = up->objectName().isEmpty() ? QString() : QStringLiteral("in ") + up->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + name;
}

// The text a widget shows, as the user reads it (no "&" marks, no markup).
QString shownText(QWidget *widget) {
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // A label showing a picture has no text to measure, and the empty result makes
        // textProblems pass over it.
        if (!label->pixmap().isNull())
            return {};
        text = label->text();
        // A label left on AutoText decides from the text itself whether it is markup, so the same
        // test is made here. Without the conversion the tags would be measured as if they were
        // visible words.
        if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
    } else if (auto *elided = qobject_cast<views::ElidedLabel *>(widget)) {
        // The text as drawn, possibly ending in "…". textProblems compares it with text() to learn
        // whether anything was left out.
        text = elided->shownText();
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // The title is not drawn here, so it must not be measured. textProblems checks the tip and
        // the name of such a button in a branch of its own.
        if (auto *retro = qobject_cast<views::RetroButton *>(button); retro && retro->isSymbolOnly())
            return {};
        text = button->text();
        // Removes each "&" that is not followed by another one, which leaves what Qt draws:
        // "&Save" becomes "Save", and "A && B" becomes "A & B" because only the second mark goes.
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    }
    return text.trimmed();
}

// The part of `widget` its ancestors leave on show, in `top`'s coordinates;
// a scrolled view's contents are whole, their viewport only shows a part.
QRect shownRect(QWidget *widget, QWidget *top, bool *cut) {
    // All rectangles are brought into the coordinates of `top`, so that texts from different
    // containers can be compared with each other later.
    QRect rect(widget->mapTo(top, QPoint(0, 0)), widget->size());
    const QRect whole = rect;
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        // The viewport is a child of the scroll area, so it has already narrowed the rectangle
        // when the walk stops here. A row scrolled half out of view therefore comes back as cut,
        // and the caller has to excuse it with inScrolledView. One scrolled out completely comes
        // back empty and can overlap nothing.
        if (qobject_cast<QAbstractScrollArea *>(up))
            break;
        // Each ancestor takes away what lies outside it: a label 100 wide at x 80 in a container
        // 120 wide keeps 40, and `cut` becomes true.
        rect &= QRect(up->mapTo(top, QPoint(0, 0)), up->size());
        if (up == top)
            break;
    }
    *cut = rect != whole;
    return rect;
}

// Looks at all ancestors, beyond `top` too if there are more, and does not count the widget
// itself: a scroll area is in a scrolled view only when another one holds it.
bool inScrolledView(const QWidget *widget) {
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(up))
            return true;
    }
    return false;
}

// Whether `text` fits `area` in `metrics`: one line unless `wrapped`, and
// then no word is wider than the area (it would be cut mid-word).
bool fits(const QFontMetrics &metrics, const QString &text, const QRect &area, bool wrapped, int flags) {
    if (wrapped) {
        // Wrapping breaks between words, so one long compound can stick out even though the height
        // is enough. Each word is measured alone first, with one pixel of tolerance for rounding.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > area.width() + 1)
                return false;
        }
        // The rectangle is given a height no text reaches, so only the width makes the text wrap
        // and the height that comes back is what it really needs.
        const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 100000), flags | Qt::TextWordWrap, text);
        return needed.height() <= area.height() + 1;
    }
    // Without wrapping a text may still hold line breaks of its own. Each line must fit the width,
    // and all of them together the height.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) > area.width() + 1)
            return false;
    }
    // The height has two pixels of tolerance, and the leading of each line is not demanded. With a
    // font height of 15 and no leading, two lines need 30 and pass in an area 28 high, but not in
    // one 27 high.
    return metrics.height() * int(lines.size()) <= area.height() + 2 + metrics.leading() * int(lines.size());
}

// What is wrong with the texts on show in `top` (and its open windows).
QStringList textProblems(QWidget *top) {
    QStringList problems;
    struct Shown {
        QWidget *widget;
        QRect rect;
        QString text;
    };
    // Collects the texts for the overlap check at the end. Symbol buttons, tab bars and empty
    // texts leave the loop before they are added.
    std::vector<Shown> texts;
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    // findChildren gives descendants only, so `top` is added by hand in case it shows text itself.
    widgets.prepend(top);
    for (QWidget *widget : widgets) {
        // A dialog parented to `top` is among its descendants but is a window of its own, with its
        // own coordinates. It is checked only when it is passed as `top` itself.
        if (!widget->isVisible() || widget->window() != top || widget->size().isEmpty())
            continue;
        const QString text = shownText(widget);
        const QString what = describe(widget) + QStringLiteral(" \u201c") + text + QStringLiteral("\u201d");
        // This has to come before the test for empty text: shownText gives nothing for a symbol
        // button, and a missing tip or name would go unnoticed.
        if (auto *retro = qobject_cast<views::RetroButton *>(widget); retro && retro->isSymbolOnly()) {
            if (retro->toolTip() != retro->text() || accessibleName(retro) != retro->text())
                problems << what + QStringLiteral(": a symbol alone, without its title as tip and name");
            continue;
        }
        // A tab bar paints its titles itself and has no child widgets for them, so each tab is
        // measured against its own rectangle.
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                QString title = tabs->tabText(i);
                title.remove(QLatin1Char('&'));
                // An icon takes its width and a gap of 4: a title of 60 beside an icon of 16 needs
                // 80.
                const int needed = tabs->fontMetrics().horizontalAdvance(title) +
                                   (tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width() + 4);
                if (needed > tabs->tabRect(i).width())
                    problems << what + QStringLiteral(": tab \u201c") + title + QStringLiteral("\u201d is cut");
            }
            continue;
        }
        if (text.isEmpty())
            continue;
        bool cut = false;
        const QRect rect = shownRect(widget, top, &cut);
        // Being cut is normal inside a scrolled view, where the user can bring the rest into
        // sight. Anywhere else the hidden part is out of reach.
        if (cut && !inScrolledView(widget))
            problems << what + QStringLiteral(": cut by its container");
        if (auto *elided = qobject_cast<views::ElidedLabel *>(widget)) {
            // Shortening is allowed as long as the whole text can still be both read in the tip
            // and heard as the name. A text shown in full needs neither.
            if (elided->shownText() != elided->text() &&
                (elided->toolTip() != elided->text() || accessibleName(elided) != elided->text()))
                problems << what + QStringLiteral(": shortened without the whole text as tip and name");
            if (elided->fontMetrics().height() > elided->height())
                problems << what + QStringLiteral(": lower than its text");
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            // QLabel uses a negative indent to mean that none was set. Counted as it is, it would
            // enlarge the area; with a margin of 4 and an indent of -1, 4 pixels are taken off
            // each side.
            const int margin = label->margin() + qMax(0, label->indent());
            const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            if (!fits(label->fontMetrics(), text, area, label->wordWrap(), int(label->alignment())))
                problems << what + QStringLiteral(": does not fit its %1×%2").arg(area.width()).arg(area.height());
        } else if (auto *retro = qobject_cast<views::RetroButton *>(widget)) {
            // RetroButton is tested before QAbstractButton because it is one too. In the general
            // branch its elided title would never be compared with its tip and name.
            if (retro->isTitleElided() && (retro->toolTip() != retro->text() || accessibleName(retro) != retro->text()))
                problems << what + QStringLiteral(": shortened without the whole title as tip and name");
            if (retro->sizeHint().width() > retro->width() || retro->sizeHint().height() > retro->height())
                problems << what + QStringLiteral(": narrower than its title");
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->sizeHint().width() > button->width())
                problems << what + QStringLiteral(": narrower than its title");
        }
        // The rectangle kept is the visible part, so a row scrolled out of sight is not reported
        // as lying over a text that is really there.
        texts.push_back({widget, rect, text});
    }
    // Line edits were passed over in the loop above, since shownText knows no text for them. Only
    // an empty field shows its placeholder, so one with content is skipped here.
    for (QLineEdit *line : top->findChildren<QLineEdit *>()) {
        // Qt shortens a placeholder itself: the field's tip then says it whole.
        if (!line->isVisible() || line->placeholderText().isEmpty() || !line->text().isEmpty())
            continue;
        // The width left for the placeholder after the text margins and 4 more pixels: a field 60
        // wide inside its frame, without text margins, has room for 56.
        const int room = line->contentsRect().width() - line->textMargins().left() - line->textMargins().right() - 4;
        if (line->fontMetrics().horizontalAdvance(line->placeholderText()) > room &&
            line->toolTip() != line->placeholderText())
            problems << describe(line) + QStringLiteral(": placeholder \u201c") + line->placeholderText() +
                            QStringLiteral("\u201d is cut without its tip");
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 looks at each pair once and never compares a text with itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Shown &a = texts[i];
            const Shown &b = texts[j];
            // A child lies within its parent by design, so a widget and a text inside it are not
            // an overlap.
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                continue;
            // Rectangles that merely touch at an edge do not intersect, so texts placed directly
            // side by side pass.
            if (a.rect.intersects(b.rect))
                problems << QStringLiteral("\u201c%1\u201d (%2) overlaps \u201c%3\u201d (%4)")
                                .arg(a.text, describe(a.widget), b.text, describe(b.widget));
        }
    }
    return problems;
}

// Lays out what is pending and ends panel transitions, without letting
// queued work (a scan's end) arrive.
void settleLayouts() {
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // findChildren returns a list of its own, so deleting a transition does not disturb the
        // loop over it.
        for (QWidget *transition : top->findChildren<QWidget *>(QStringLiteral("panelTransition")))
            delete transition;
    }
    // Activating one layout can post new requests for others, which the next pass delivers. Only
    // these two kinds of event are sent: running the whole event loop could let a scan finish, and
    // the scanning state would be gone before visitStates had checked it.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::Polish);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->layout())
                top->layout()->activate();
        }
    }
}

// A home of either layout with an app of long names and long file names, one
// with no files in the home (the Linux layout's; a bundle always has one), and
// the shell over it.
class TranslatedLayoutTest : public ::testing::TestWithParam<engine::Layout> {
protected:
    void SetUp() override {
        // Has no spaces, so word wrapping cannot rescue it: a view must shorten it or give it
        // room.
        const std::string longName = "ein-besonders-langer-dateiname-der-nicht-passt-und-weitergeht.konfiguration";
        engine::Locations locations;
        if (GetParam() == engine::Layout::linuxDesktop) {
            sys = std::make_unique<fixtures::LinuxSystem>(dir.path() / "linux");
            sys->userEntry("photo-studio.desktop",
                           "Type=Application\nName=Photo Studio Professional Edition Deluxe\nExec=photo-studio\n");
            sys->file(sys->config() / "photo-studio" / longName);
            sys->file(sys->data() / "photo-studio/Bibliotheken/Sammlungen/Alben/Vorschaubilder" / longName);
            sys->file(sys->cache() / "photo-studio/thumbnails.db");
            sys->file(sys->state() / "photo-studio/session");
            // An entry without a single file in the home, so picking this app ends in the error
            // state that visitStates checks as "no files found".
            sys->systemEntry("alleinstehend.desktop", "Type=Application\nName=Alleinstehend\nExec=alleinstehend\n");
            locations = sys->locations();
        } else {
            fixtures::HomeBuilder home(dir.path());
            home.withLibraryFolders();
            std::filesystem::create_directories(dir.path() / "SystemApplications");
            home.bundle("Applications/Photo Studio.app", {.identifier = "com.example.photo-studio",
                                                          .displayName = "Photo Studio Professional Edition Deluxe"});
            home.file("Library/Preferences/com.example.photo-studio.plist", 10);
            home.file("Library/Application Support/com.example.photo-studio/Sammlungen/" + longName, 100);
            home.file("Library/Caches/com.example.photo-studio/" + longName, 1000);
            locations = engine::Locations::forHome(dir.path(), dir.path() / "SystemApplications");
        }
        vm = std::make_unique<app::MainViewModel>(locations, app::MainViewModelOptions{.stats = stats.get()});
        // The view model's trash may be busy at first. Waiting until it is idle gives every test
        // the same starting point before the list of apps is read.
        ASSERT_TRUE(fixtures::waitUntil([&] { return !vm->trash().isBusy(); }));
        // Fills the list that appNamed searches.
        vm->refreshInstalledApps();
    }
    // The shell, in the language installed by then.
    void startShell() {
        // Kept out of SetUp because each test must install its translator first: a text fetched
        // before that would stay in the earlier language unless its widget asked for it again.
        shell = std::make_unique<shell::AppShell>(*vm, *stats, settings, testShellOptions(dir.path(), exclusions));
        shell->start();
        window().resize(kSmallest);
        settleLayouts();
    }
    void TearDown() override {
        // The shell goes first, while the view model, statistics, settings and exclusions it was
        // given still exist, and before the translators are removed, so no widget is left to react
        // to the change of language.
        shell.reset();
        platform::removeTranslations();
        // Does nothing in the German test, which never installed this translator.
        QCoreApplication::removeTranslator(&marking);
        // The theme is one instance for the whole process, so a dark theme left on would carry
        // over into the next test.
        style::Theme::instance().setDark(false);
    }

    QMainWindow &window() const { return shell->window(); }
    // Finds an app by its exact name. A missing one is recorded as a failure, but a reference must
    // still be returned, so the first app stands in; the list must not be empty.
    const engine::AppInfo &appNamed(const char *name) const {
        for (const auto &app : vm->installedApps()) {
            if (app.name == QLatin1String(name))
                return app;
        }
        ADD_FAILURE() << "no app " << name;
        return vm->installedApps().front();
    }
    // The window, and `sheet` when given, checked in the state at hand.
    void expectTextsFit(const char *state, QWidget *sheet = nullptr) {
        // Adds the state's name to each failure below, since the same checks run for every state.
        SCOPED_TRACE(state);
        settleLayouts();
        EXPECT_EQ(window().size(), kSmallest);
        // The cast gives both entries one type, which the braced list needs. The window is checked
        // again while a sheet is open, and a null sheet is skipped.
        for (QWidget *top : {static_cast<QWidget *>(&window()), sheet}) {
            if (!top)
                continue;
            const QStringList problems = textProblems(top);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        }
    }

    // Goes through the main states, the sheets and the preferences, calling
    // `check` on each with its name and the sheet on show (or nothing).
    void visitStates(const std::function<void(const char *, QWidget *)> &check) {
        // The first start: the welcome sheet over the start panel.
        ASSERT_TRUE(shell->onboardingSheet());
        check("welcome", shell->onboardingSheet());
        shell->setShowOnboarding(false);
        check("start panel", nullptr);

        vm->pickApp(appNamed("Photo Studio Professional Edition Deluxe"));
        // True straight after the pick because the scan's end can arrive only through the event
        // loop, which has not run yet. Nothing that processes events may come between the pick and
        // the check below.
        ASSERT_TRUE(vm->state().is<app::State::Scanning>());
        check("scanning", nullptr);

        ASSERT_TRUE(fixtures::waitForState(*vm, [](const app::State &s) { return s.is<app::State::Scanned>(); }));
        check("results", nullptr);

        // Trashes everything the scan found, so the scanned state has to be reached first:
        // as<Scanned>() is read without a test for null.
        fixtures::startTrash(*vm, vm->state().as<app::State::Scanned>()->files.get());
        ASSERT_TRUE(fixtures::waitForState(*vm, [](const app::State &s) { return s.is<app::State::Trashed>(); }));
        check("trashed", nullptr);

        vm->reset();
        // Only the Linux layout has an app without files; a bundle is itself something to find.
        if (GetParam() == engine::Layout::linuxDesktop) {
            vm->pickApp(appNamed("Alleinstehend"));
            ASSERT_TRUE(fixtures::waitForState(*vm, [](const app::State &s) { return s.is<app::State::Error>(); }));
            check("no files found", nullptr);
            vm->reset();
        }
        // An empty list of files is refused at once, so the error is expected without waiting.
        // This reaches the error state in both layouts.
        vm->trashFiles({});
        ASSERT_TRUE(vm->state().is<app::State::Error>());
        check("an error", nullptr);
        vm->reset();

        shell->showPreferences();
        auto *preferences = shell->preferences();
        ASSERT_TRUE(preferences);
        for (auto *tabs : preferences->findChildren<QTabWidget *>()) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                // Only the current page is visible, and textProblems ignores hidden widgets, so
                // each page has to be brought to the front before its check.
                tabs->setCurrentIndex(tab);
                check(tab == 0 ? "preferences" : "preferences, second tab", preferences);
            }
        }
        preferences->close();

        // The list is opened through the view model while the sheet is read from the shell, so
        // this also needs the shell to follow the view model.
        vm->setShowExclusions(true);
        ASSERT_TRUE(shell->exclusionSheet());
        check("exclusion list", shell->exclusionSheet());
        vm->setShowExclusions(false);

        shell->setShowAbout(true);
        ASSERT_TRUE(shell->aboutSheet());
        check("about", shell->aboutSheet());
        shell->setShowAbout(false);
    }

    // Members are destroyed in reverse order, so what is declared above outlives what is declared
    // below. The folder comes first because the settings and the made-up home lie in it, and the
    // shell comes after the objects it is given.
    fixtures::TempDir dir;
    std::unique_ptr<fixtures::LinuxSystem> sys;
    // An INI file in the test's folder keeps the user's own settings out of the test and leaves
    // them untouched.
    QSettings settings{QString::fromStdString((dir.path() / "settings.ini").native()), QSettings::IniFormat};
    std::unique_ptr<app::AppStats> stats = app::AppStats::load();
    std::unique_ptr<app::MainViewModel> vm;
    engine::ExclusionStorage exclusions;
    std::unique_ptr<shell::AppShell> shell;
    // Marks every text it is asked for: one left unmarked never asked.
    class Marking : public QTranslator {
    public:
        // A QTranslator without a loaded file calls itself empty, and installTranslator takes such
        // a one as having nothing to offer.
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int n) const override {
            QString text = QStringLiteral("‹") + QString::fromUtf8(source) + QStringLiteral("›");
            // `n` is negative when the text has no count. Otherwise the number is filled in: "%n
            // files" with 3 becomes "‹3 files›".
            return n >= 0 ? text.replace(QLatin1String("%n"), QString::number(n)) : text;
        }
    } marking;
};

} // namespace

TEST_P(TranslatedLayoutTest, EveryStateFitsTheSmallestWindowInGerman) {
    // Compares the language really installed, so a missing German catalogue fails here instead of
    // letting the whole test pass on English texts.
    ASSERT_EQ(platform::installTranslations({QStringLiteral("de")}).language, QStringLiteral("de"));
    startShell();
    visitStates([this](const char *state, QWidget *sheet) { expectTextsFit(state, sheet); });
}

// Every text the window's own code writes goes through a translator: under
// one that marks what it gives, no visible text is left unmarked, but for
// names, numbers, sizes and paths, and what other parts of the program say
// (messages and notes of the view model, category names).
TEST_P(TranslatedLayoutTest, EveryVisibleTextGoesThroughATranslator) {
    QCoreApplication::installTranslator(&marking);
    startShell();
    // Texts that may stay unmarked. The first part must match the whole text, so "1.2 MB" passes
    // but "12 files" does not. A slash or one of the apps' names is enough anywhere in the text.
    const QRegularExpression plain(QStringLiteral("^([\\d.,:%\\s•()]|bytes|BYTES|KB|MB|GB|kB|V\\d)*$|/|^BRUSHWICK$|^© "
                                                  "\\d+ BRUSHWICK$|PHOTO STUDIO|photo-studio|Photo "
                                                  "Studio|ALLEINSTEHEND|Alleinstehend"));
    // Widgets that show what the view model or the engine wrote.
    const QStringList outside = {QStringLiteral("errorHeadline"), QStringLiteral("errorNotes"),
                                 QStringLiteral("resultsNotes"), QStringLiteral("progressDetail"),
                                 QStringLiteral("trashedNote")};
    visitStates([&](const char *state, QWidget *sheet) {
        SCOPED_TRACE(state);
        settleLayouts();
        // The title names what is happening, in the language's words.
        if (vm->state().is<app::State::Scanning>() || vm->state().is<app::State::Trashed>())
            EXPECT_TRUE(window().windowTitle().contains(QChar(0x2039))) << window().windowTitle().toStdString();
        for (QWidget *top : {static_cast<QWidget *>(&window()), sheet}) {
            if (!top)
                continue;
            QStringList unmarked;
            QList<QWidget *> widgets = top->findChildren<QWidget *>();
            for (QWidget *widget : widgets) {
                if (!widget->isVisible() || widget->window() != top || outside.contains(widget->objectName()))
                    continue;
                QStringList texts{shownText(widget)};
                // The whole text replaces the shortened one here: a name cut to "Photo St…" would
                // no longer match the pattern for names and would be reported wrongly.
                if (auto *elided = qobject_cast<views::ElidedLabel *>(widget))
                    texts = {elided->text()};
                // Only the placeholder is the program's own text; what stands in the field is the
                // user's.
                if (auto *line = qobject_cast<QLineEdit *>(widget))
                    texts = {line->placeholderText()};
                if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                    for (int i = 0; i < tabs->count(); ++i)
                        texts << tabs->tabText(i);
                }
                for (const QString &text : texts) {
                    // One opening mark anywhere is enough, so a text put together from a number
                    // and a translated word passes.
                    if (!text.isEmpty() && !text.contains(QChar(0x2039)) && !plain.match(text).hasMatch())
                        unmarked << describe(widget) + QStringLiteral(": ") + text;
                }
            }
            EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join(QLatin1Char('\n')).toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Layouts, TranslatedLayoutTest,
                         ::testing::Values(engine::Layout::linuxDesktop, engine::Layout::macos), [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, which become the last part of the test's name.
                             return std::string(info.param == engine::Layout::macos ? "MacOS" : "Linux");
                         });

// The check itself: a cut label, a shortened title without its tip, a cut
// placeholder without its tip and two texts over each other are each found.
TEST(TextProblemsTest, FindsCutShortenedAndOverlappingTexts) {
    QWidget top;
    top.resize(400, 200);
    auto *cut = new QLabel(QStringLiteral("EIN VIEL ZU LANGER TEXT FÜR SEINEN PLATZ"), &top);
    cut->setObjectName(QStringLiteral("cut"));
    // 60 by 20 at the origin, too narrow for the text. The second label starts at (30, 10), so the
    // two share an area of 30 by 10 and must be reported as overlapping.
    cut->setGeometry(0, 0, 60, 20);
    auto *under = new QLabel(QStringLiteral("DARUNTER"), &top);
    under->setObjectName(QStringLiteral("under"));
    under->setGeometry(30, 10, 100, 20);
    auto *button = new views::RetroButton(QStringLiteral("EIN SEHR LANGER KNOPFTITEL"), QString(),
                                          views::RetroButton::Kind::filled, views::RetroButton::Size::regular,
                                          style::retroFont11(), &top);
    button->setMaximumLabelWidth(40);
    button->setToolTip(QStringLiteral("anders"));
    // Sized by its hint after the label width was limited, so the button is as large as it asks to
    // be. What remains wrong is the shortened title with a different tip.
    button->setGeometry(0, 100, button->sizeHint().width(), button->sizeHint().height());
    auto *field = new QLineEdit(&top);
    field->setPlaceholderText(QStringLiteral("EIN PLATZHALTER, DER NICHT PASST"));
    field->setGeometry(0, 150, 60, 24);
    // textProblems ignores widgets that are not visible, so without this it would find nothing at
    // all.
    top.show();
    const QString problems = textProblems(&top).join(QLatin1Char('\n'));
    // The object name and the opening quote together prove that the report is about this label:
    // the message starts with "QLabel cut “".
    EXPECT_TRUE(problems.contains(QStringLiteral("cut \u201c")) && problems.contains(QStringLiteral("does not fit")))
        << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("overlaps"))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("shortened without the whole title"))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("placeholder"))) << problems.toStdString();

    // Shortened with its whole title as tip and name, the title passes.
    button->setToolTip(button->text());
    // The label and placeholder problems are still there, so only the message about shortening is
    // looked for.
    EXPECT_FALSE(textProblems(&top).join(QLatin1Char('\n')).contains(QStringLiteral("shortened")));
}
