// SPDX-License-Identifier: GPL-3.0-or-later
// The built brushwick-cli (and the removal watcher) under the desktop's
// language: their help, messages and errors in each shipped language hold no
// English sentence, while the words scripts and shells rely on (commands,
// options, --json/--csv) stay.
#include "tests/support/HomeBuilder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestHome.h"
#include "tests/support/XdgFolders.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <fstream>

#include <map>

namespace fs = std::filesystem;

namespace {

// Names and terms every language writes as English does.
const QSet<QString> &sharedWords() {
    static const QSet<QString> words = {
        QStringLiteral("Brushwick"), QStringLiteral("Flatpak"),  QStringLiteral("PackageKit"),
        QStringLiteral("snapd"),     QStringLiteral("snap"),     QStringLiteral("snaps"),
        QStringLiteral("polkit"),    QStringLiteral("AppImage"), QStringLiteral("AppImages"),
        QStringLiteral("CSV"),       QStringLiteral("JSON"),     QStringLiteral("UTF"),
        QStringLiteral("base64"),    QStringLiteral("dpkg"),     QStringLiteral("sudo"),
        QStringLiteral("apt"),       QStringLiteral("install"),  QStringLiteral("null"),
        QStringLiteral("Ctrl"),      QStringLiteral("systemd"),  QStringLiteral("stdout"),
        QStringLiteral("XDG"),       QStringLiteral("HOME"),     QStringLiteral("macOS"),
    };
    return words;
}

// Words one language writes as English does (lower case).
QSet<QString> sameWordsIn(const QString &language) {
    static const std::map<QString, QSet<QString>> words = {
        {QStringLiteral("de"), {}},
        {QStringLiteral("fr"), {}},
        {QStringLiteral("es"), {}},
    };
    const auto it = words.find(language);
    return it == words.end() ? QSet<QString>() : it->second;
}

// The words of a line a translator would translate: no options, paths,
// quoted or backticked text, keys joined by commas (a CSV header),
// placeholders in capitals, numbers or names.
QStringList proseWords(QString line, const QString &language) {
    static const QRegularExpression code(
        QStringLiteral(R"(`[^`]*`|"[^"]*"|\S*[/~.=\\]\S*|\w+(,\w+)+|--?[\w-]+|\[[^\]]*\])"));
    line.remove(code);
    QStringList words;
    static const QRegularExpression word(QStringLiteral(R"(\b[[:alpha:]][[:alpha:]']+\b)"));
    for (auto it = word.globalMatch(line); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.size() < 3 || w == w.toUpper() || sharedWords().contains(w) ||
            sameWordsIn(language).contains(w.toLower()))
            continue;
        words << w;
    }
    return words;
}

struct Invocation {
    QStringList args;
    bool macosHome = false;
    QString program = fixtures::cliProgram();
};

class CliLanguageTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override {
        ASSERT_FALSE(fixtures::cliProgram().isEmpty()) << "BRUSHWICK_CLI is not set";
        fs::create_directories(linuxHome);
        writeFile(linuxHome / ".local/share/applications/quill.desktop",
                  "[Desktop Entry]\nType=Application\nName=Quill\nExec=quill\n");
        writeFile(linuxHome / ".config/quill/settings.ini", std::string(1500, 's'));
        writeFile(linuxHome / ".cache/quill/data", std::string(2'500'000, 'c'));
        macos.withLibraryFolders();
        macos.bundle("Applications/Foo Writer.app", {.identifier = "com.example.foo", .displayName = "Foo Writer"});
        macos.file("Library/Preferences/com.example.foo.plist", 1500);
        macos.file("Library/Caches/com.example.foo/data", 2'500'000);
    }

    static void writeFile(const fs::path &path, const std::string &text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // What it wrote on both outputs; `locale` sets LC_ALL, the numbers' language.
    QString run(const Invocation &invocation, const QString &language, const QString &locale = {}) const {
        const fixtures::ProgramText text = start(invocation, language, locale);
        return text.out + text.err;
    }
    // What it wrote on its standard output, which scripts read.
    QString output(const Invocation &invocation, const QString &language, const QString &locale = {}) const {
        return start(invocation, language, locale).out;
    }
    fixtures::ProgramText start(const Invocation &invocation, const QString &language, const QString &locale) const {
        const fs::path home = invocation.macosHome ? macos.home() : linuxHome;
        auto environment = fixtures::XdgFolders::below(home).environment();
        if (locale.isEmpty())
            environment.remove(QStringLiteral("LC_ALL"));
        else
            environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        if (language.isEmpty())
            environment.remove(QStringLiteral("LANGUAGE"));
        else
            environment.insert(QStringLiteral("LANGUAGE"), language);
        return fixtures::ProgramText(fixtures::runProgram(
            invocation.program, invocation.args,
            {.environment = environment, .folder = QString::fromStdString(root.path().native()), .timeoutMs = 60000}));
    }

    fixtures::TempDir root;
    fs::path linuxHome = root.path() / "linux-home";
    fixtures::HomeBuilder macos{root.path() / "macos-home"};
};

// What a user reads: every command's help in both layouts, and the messages
// of a few failures and empty results.
std::vector<Invocation> invocations() {
    std::vector<Invocation> all;
    const QStringList commands = {QString(),
                                  QStringLiteral("apps"),
                                  QStringLiteral("scan"),
                                  QStringLiteral("leftovers"),
                                  QStringLiteral("trash"),
                                  QStringLiteral("undo"),
                                  QStringLiteral("exclusions"),
                                  QStringLiteral("stats"),
                                  QStringLiteral("uninstall"),
                                  QStringLiteral("watch")};
    for (const bool macosHome : {false, true}) {
        for (const QString &command : commands) {
            QStringList args;
            if (!command.isEmpty())
                args << command;
            args << QStringLiteral("--help");
            all.push_back({args, macosHome});
        }
        all.push_back({{QStringLiteral("frobnicate")}, macosHome});
        all.push_back({{QStringLiteral("scan"), QStringLiteral("No Such App")}, macosHome});
        all.push_back({{QStringLiteral("undo")}, macosHome});
        all.push_back({{QStringLiteral("undo"), QStringLiteral("--list")}, macosHome});
        all.push_back({{QStringLiteral("stats")}, macosHome});
        all.push_back({{QStringLiteral("exclusions")}, macosHome});
        all.push_back({{QStringLiteral("leftovers")}, macosHome});
        all.push_back({{QStringLiteral("uninstall"), QStringLiteral("/tmp")}, macosHome});
    }
    // The removal watcher, which speaks only when asked or when it cannot start.
    for (const char *arg : {"--help", "--bogus"})
        all.push_back({{QString::fromLatin1(arg)}, false, QStringLiteral(BRUSHWICK_WATCH_BUILT)});
    return all;
}

TEST_P(CliLanguageTest, NoEnglishSentenceIsLeft) {
    const QString language = QString::fromLatin1(GetParam());
    for (const Invocation &invocation : invocations()) {
        SCOPED_TRACE((invocation.args.join(u' ') + (invocation.macosHome ? QStringLiteral(" (macOS home)") : QString()))
                         .toStdString());
        const QString english = run(invocation, {});
        const QString translated = run(invocation, language);
        if (english.trimmed().isEmpty()) // an empty list says nothing
            continue;
        const QStringList translatedLines = translated.split(u'\n');
        for (const QString &line : english.split(u'\n')) {
            if (proseWords(line, language).size() < 2)
                continue;
            EXPECT_FALSE(translatedLines.contains(line)) << "untranslated: " << line.toStdString();
        }
    }
}

// Scripts read the machine formats whatever the language.
TEST_P(CliLanguageTest, MachineOutputStaysAsItIs) {
    const QString language = QString::fromLatin1(GetParam());
    const QString foo = QStringLiteral("com.example.foo");
    for (const QStringList &args : {QStringList{QStringLiteral("apps"), QStringLiteral("--json")},
                                    QStringList{QStringLiteral("apps"), QStringLiteral("--csv")},
                                    QStringList{QStringLiteral("scan"), foo, QStringLiteral("--json")},
                                    QStringList{QStringLiteral("scan"), foo, QStringLiteral("--csv")},
                                    QStringList{QStringLiteral("leftovers"), QStringLiteral("--json")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const QString english = output({args, true}, {});
        EXPECT_TRUE(english.contains(QStringLiteral("com.example.foo")) || args.contains(QStringLiteral("leftovers")))
            << english.toStdString();
        EXPECT_EQ(output({args, true}, language), english);
    }
    // The Linux layout's category words are translated in the window, never in the exports.
    for (const QStringList &args :
         {QStringList{QStringLiteral("scan"), QStringLiteral("quill"), QStringLiteral("--json")},
          QStringList{QStringLiteral("scan"), QStringLiteral("quill"), QStringLiteral("--csv")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const QString english = output({args}, {});
        EXPECT_TRUE(english.contains(QStringLiteral("\"Settings\"")) && english.contains(QStringLiteral("\"Cache\"")))
            << english.toStdString();
        EXPECT_EQ(output({args}, language, language + u'_' + language.toUpper() + QStringLiteral(".UTF-8")), english);
    }
}

// The Linux layout writes sizes in the numbers of the user's locale; the
// macOS layout keeps its own format in every language.
TEST_P(CliLanguageTest, SizesFollowTheLocaleInTheLinuxLayout) {
    const QString language = QString::fromLatin1(GetParam());
    const QString locale = language + u'_' + language.toUpper() + QStringLiteral(".UTF-8");
    const QString linuxOut = run({{QStringLiteral("scan"), QStringLiteral("quill")}}, language, locale);
    // "2,5 MB" in German and Spanish, "2,5 Mo" in French (with a no-break space there).
    static const QRegularExpression localSize(QStringLiteral("2,5[ \u00a0](MB|Mo)"));
    EXPECT_TRUE(linuxOut.contains(localSize)) << linuxOut.toStdString();
    EXPECT_FALSE(linuxOut.contains(QStringLiteral("2.5 MB"))) << linuxOut.toStdString();
    const QString macos = run({{QStringLiteral("scan"), QStringLiteral("com.example.foo")}, true}, language, locale);
    EXPECT_TRUE(macos.contains(QStringLiteral("2.5 MB"))) << macos.toStdString();
}

// Help written to a pipe is as the translator wrapped it: within 79
// columns, for a terminal of 80.
TEST_P(CliLanguageTest, HelpFitsAnEightyColumnTerminal) {
    const QString language = QString::fromLatin1(GetParam());
    for (const Invocation &invocation : invocations()) {
        if (!invocation.args.contains(QStringLiteral("--help")))
            continue;
        SCOPED_TRACE(invocation.args.join(u' ').toStdString());
        for (const QString &lang : {QString(), language}) {
            for (const QString &line : output(invocation, lang).split(u'\n'))
                EXPECT_LE(line.size(), 79) << lang.toStdString() << ": " << line.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, CliLanguageTest, ::testing::Values("de", "fr", "es"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
