// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's texts read through the translators: under a
// pseudo-translation that turns every letter of a source text into its
// fullwidth form, no plain English word may be left in what a user reads,
// while the documents for scripts stay as they are.
#include "cli/AppResolver.h"
#include "cli/CommandLine.h"
#include "cli/Confirmation.h"
#include "cli/HelpText.h"
#include "cli/OutputFormat.h"
#include "cli/TerminalText.h"
#include "engine/FileItem.h"
#include "platform/ByteCountFormatter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <map>

namespace {

// "Move %1?" becomes "Ｍｏｖｅ %1?": placeholders stay, so .arg() still fills them.
QString pseudo(const QString &source) {
    QString out;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'%' && i + 1 < source.size() && (source[i + 1].isDigit() || source[i + 1] == u'n')) {
            out += source.mid(i, 2);
            ++i;
        } else if (c >= u'a' && c <= u'z') {
            out += QChar(0xFF41 + (c.unicode() - u'a'));
        } else if (c >= u'A' && c <= u'Z') {
            out += QChar(0xFF21 + (c.unicode() - u'A'));
        } else {
            out += c;
        }
    }
    return out;
}

class PseudoTranslator : public QTranslator {
public:
    QString translate(const char *, const char *source, const char *, int) const override {
        return pseudo(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// German answers at the yes/no prompt, nothing else translated.
class AnswerTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override {
        static const std::map<QString, QString> answers = {{"y", "j"}, {"yes", "ja"}, {"%1 [y/N]", "%1 [j/N]"}};
        const auto found = answers.find(QString::fromUtf8(source));
        return qstrcmp(context, "cli::Confirmation") == 0 && found != answers.end() ? found->second : QString();
    }
    bool isEmpty() const override { return false; }
};

// Runs of two or more plain ASCII letters: English that escaped translation.
std::string englishWords(QString text, const QStringList &allowed = {}) {
    for (const QString &word : allowed)
        text.replace(word, QString());
    QStringList words;
    static const QRegularExpression run(QStringLiteral("[A-Za-z]{2,}"));
    for (auto it = run.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words.join(u' ').toStdString();
}

class CliTranslation : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }
    PseudoTranslator translator;
};

const cli::Command kCommands[] = {
    cli::Command::none, cli::Command::apps,       cli::Command::scan,  cli::Command::leftovers, cli::Command::trash,
    cli::Command::undo, cli::Command::exclusions, cli::Command::stats, cli::Command::uninstall, cli::Command::watch};

// Below its usage lines (command syntax, never translated) every help text
// is translated, and the usage's further lines start under the first one's
// syntax however wide the translated "Usage:" is.
TEST_F(CliTranslation, HelpOfEveryCommandInBothLayouts) {
    const QString prefix = pseudo(QStringLiteral("Usage: "));
    for (const auto layout : {engine::Layout::macos, engine::Layout::linuxDesktop}) {
        for (const auto command : kCommands) {
            SCOPED_TRACE(std::string(cli::commandName(command)) +
                         (layout == engine::Layout::macos ? " macos" : " linux"));
            const QString help = cli::helpText(command, layout);
            const qsizetype blank = help.indexOf(QLatin1String("\n\n"));
            ASSERT_GT(blank, 0);
            const QStringList usage = help.left(blank).split(u'\n');
            EXPECT_TRUE(usage.front().startsWith(prefix + QLatin1String("brushwick-cli ")))
                << usage.front().toStdString();
            for (qsizetype i = 1; i < usage.size(); ++i)
                EXPECT_TRUE(
                    usage[i].startsWith(QString(cli::terminalWidth(prefix), u' ') + QLatin1String("brushwick-cli ")))
                    << usage[i].toStdString();
            EXPECT_EQ(englishWords(help.mid(blank)), "") << help.mid(blank).toStdString();
        }
    }
}

// On a narrow terminal the help wraps at blanks: no line wider than the room
// unless it is one word, every word kept in order; a wide one changes nothing.
TEST_F(CliTranslation, HelpWrapsToTheTerminal) {
    for (const auto command : kCommands) {
        SCOPED_TRACE(cli::commandName(command));
        const QString help = cli::helpText(command, engine::Layout::linuxDesktop);
        EXPECT_EQ(cli::helpText(command, engine::Layout::linuxDesktop, 1000), help);
        const QString narrow = cli::helpText(command, engine::Layout::linuxDesktop, 40);
        for (const QString &line : narrow.split(u'\n')) {
            EXPECT_TRUE(cli::terminalWidth(line) <= 40 || !line.trimmed().contains(u' ')) << line.toStdString();
        }
        EXPECT_EQ(narrow.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts),
                  help.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
    }
    // An option's description goes on under its own first word.
    EXPECT_EQ(cli::wrappedText(QStringLiteral("  --dry-run   print what would move and move nothing"), 30),
              QStringLiteral("  --dry-run   print what would\n              move and move\n              nothing"));
}

// Usage errors are translated, and the user's own bytes come back exactly,
// also when they are not UTF-8 or hold a placeholder.
TEST_F(CliTranslation, UsageErrors) {
    const std::vector<std::vector<std::string>> rows = {
        {},
        {"bogus"},
        {"bogus\xff"},
        {"%2x"},
        {"scan"},
        {"scan", "one", "two"},
        {"scan", "one", "--yes"},
        {"scan", "one", "--trash", "--csv"},
        {"scan", "--frob"},
        {"--frob"},
        {"--layout"},
        {"--layout", "xx"},
        {"--leftover-rules", "xx"},
        {"apps", "--search"},
        {"apps", "--csv", "--json"},
        {"trash"},
        {"undo", "--list", "--yes"},
        {"watch", "--enable", "--disable"},
        {"exclusions", "frob"},
        {"exclusions", "add"},
        {"uninstall"},
    };
    for (const auto &args : rows) {
        QStringList typed;
        for (const auto &arg : args)
            typed << QString::fromStdString(arg);
        SCOPED_TRACE(typed.join(u' ').toStdString());
        const auto parsed = cli::parseCommandLine(args);
        ASSERT_TRUE(parsed.error);
        const QByteArray error = QByteArray::fromStdString(*parsed.error);
        EXPECT_EQ(englishWords(QString::fromUtf8(error), typed), "") << *parsed.error;
    }
    EXPECT_TRUE(cli::parseCommandLine({"bogus\xff"}).error->find("bogus\xff") != std::string::npos);
    EXPECT_TRUE(cli::parseCommandLine({"%2x"}).error->find("'%2x'") != std::string::npos);
}

TEST_F(CliTranslation, UnknownAndAmbiguousApplications) {
    engine::AppInfo first, second;
    first.name = second.name = QStringLiteral("Foo");
    first.appId = QStringLiteral("org.first.Foo");
    second.appId = QStringLiteral("org.second.Foo");
    first.path = "/usr/share/applications/org.first.Foo.desktop";
    second.path = "/usr/share/applications/org.second.Foo.desktop";
    const QStringList names = {first.appId, second.appId, QStringLiteral("Foo"), QStringLiteral("nothing"),
                               QStringLiteral("foo")};
    for (const auto layout : {engine::Layout::macos, engine::Layout::linuxDesktop}) {
        for (const std::string argument : {"nothing", "foo"}) {
            const auto choice = cli::resolveApp(argument, {first, second}, layout);
            ASSERT_FALSE(choice.error.empty());
            // The commands named in them (brushwick-cli apps) are turned too: the translation keeps them.
            EXPECT_EQ(englishWords(QString::fromStdString(choice.error), names), "") << choice.error;
        }
    }
}

// The prompt's answer letters are translated, and the English ones still work.
TEST(CliConsent, AcceptsTheTranslatedAndTheEnglishYes) {
    struct Row {
        const char *answer;
        bool english, german;
    };
    const Row rows[] = {
        {"y", true, true},    {"Y", true, true},      {"yes", true, true},   {"Yes", true, true},  {"j", false, true},
        {"J", false, true},   {"ja", false, true},    {"JA", false, true},   {"", false, false},   {"n", false, false},
        {"no", false, false}, {"nein", false, false}, {"YES", false, false}, {"y ", false, false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(cli::meansYes(QString::fromUtf8(row.answer)), row.english) << row.answer;
    EXPECT_EQ(cli::consentPrompt(QStringLiteral("Move 3 items?")), QStringLiteral("Move 3 items? [y/N]"));
    AnswerTranslator german;
    QCoreApplication::installTranslator(&german);
    for (const auto &row : rows)
        EXPECT_EQ(cli::meansYes(QString::fromUtf8(row.answer)), row.german) << row.answer;
    EXPECT_EQ(cli::consentPrompt(QStringLiteral("3 Objekte verschieben?")),
              QStringLiteral("3 Objekte verschieben? [j/N]"));
    QCoreApplication::removeTranslator(&german);
}

TEST_F(CliTranslation, PromptIsTranslated) {
    EXPECT_EQ(cli::consentPrompt(QStringLiteral("?")), pseudo(QStringLiteral("? [y/N]")));
}

// The apps table's headings are translated and their columns as wide as the
// translated words; the CSV and JSON of the same apps do not change.
TEST_F(CliTranslation, AppsTableHeadingsButNotTheDocuments) {
    engine::AppInfo app;
    app.name = QStringLiteral("Gedit");
    app.appId = QStringLiteral("org.gnome.gedit");
    app.version = QStringLiteral("44");
    app.path = "/usr/share/applications/org.gnome.gedit.desktop";
    const QStringList lines = QString::fromUtf8(cli::appsTable({app})).split(u'\n');
    ASSERT_GE(lines.size(), 2);
    const QString heading = lines[0];
    EXPECT_EQ(englishWords(heading), "") << heading.toStdString();
    const auto columnOf = [](const QString &line, const QString &text) {
        return cli::terminalWidth(line.left(line.indexOf(text)));
    };
    EXPECT_EQ(columnOf(lines[1], app.appId), columnOf(heading, pseudo(QStringLiteral("IDENTIFIER"))));
    EXPECT_EQ(columnOf(lines[1], *app.version), columnOf(heading, pseudo(QStringLiteral("VERSION"))));
    EXPECT_EQ(columnOf(lines[1], app.displayPath()), columnOf(heading, pseudo(QStringLiteral("PATH"))));

    const QByteArray csv = cli::formatApps({app}, cli::Format::csv);
    const QByteArray json = cli::formatApps({app}, cli::Format::json);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(cli::formatApps({app}, cli::Format::csv), csv);
    EXPECT_EQ(cli::formatApps({app}, cli::Format::json), json);
}

// The results table's category headings and total are translated; the
// category's own name and the sizes come from elsewhere.
TEST_F(CliTranslation, ResultsTable) {
    engine::GroupedResults results;
    const auto item =
        engine::FileItem::make("/home/u/.cache/gedit", QStringLiteral("gedit"), engine::FileCategory::caches);
    results[engine::FileCategory::caches].push_back(item);
    const engine::CategoryNames names;
    const QStringList elsewhere = {QStringLiteral("/home/u/.cache/gedit"),
                                   names.sectionName(engine::FileCategory::caches, results[item.category]),
                                   item.formattedSize(), platform::formatByteCount(engine::totalSize(results))};
    const QString table = QString::fromUtf8(cli::formatResults(results, cli::Format::table, names));
    EXPECT_EQ(englishWords(table, elsewhere), "") << table.toStdString();
    EXPECT_TRUE(table.contains(pseudo(QStringLiteral("Total: ")))) << table.toStdString();
}

} // namespace
