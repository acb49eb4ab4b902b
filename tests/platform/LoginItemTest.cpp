// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LoginItem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>
#include <fstream>

using platform::LoginItem;

namespace {
// Runs LoginItem against real files: enabling must write a desktop entry, disabling must remove
// it, and isEnabled must judge what the file holds at that moment. One test uses the running
// program's own entry inside the sandboxed config folder, while others build an item from an
// explicit entry path in a temporary folder. The Exec line is checked as text against a table and
// also by letting gio launch a script through it. A failed read gives empty bytes here, so a
// missing entry shows up as a failed content check.
QByteArray readAll(const std::filesystem::path &path) {
    QFile file(QString::fromStdString(path.native()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening the stream truncates the file, so a loop can write one case over another. Parent folders
// come first because ofstream does not create them.
void writeText(const std::filesystem::path &path, const std::string &text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value) : name_(name) {
        // The old value is copied before setenv runs, since the pointer from getenv may stop being
        // valid once the environment changes.
        if (const char *old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a string literal does.
    const char *name_;
    // Empty means the variable was unset, which is restored differently from a variable set to an
    // empty string.
    std::optional<std::string> old_;
};
} // namespace

TEST(LoginItemTest, TheRunningProgramsEntryIsWrittenReadBackAndRemoved) {
    const LoginItem item = LoginItem::forRunningProgram();
    // The test main points XDG_CONFIG_HOME into its sandbox.
    EXPECT_EQ(item.entryFile(),
              std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "autostart" / "brushwick.desktop");
    EXPECT_FALSE(item.isEnabled());
    ASSERT_TRUE(item.enable());
    EXPECT_TRUE(item.isEnabled());
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    const QByteArray text = readAll(item.entryFile());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nType=Application\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nName=Brushwick\n")) << text.toStdString();
    // The line breaks on both sides pin the whole line, so anything after the quoted path would
    // fail the check.
    EXPECT_TRUE(text.contains("\nExec=" + LoginItem::execValue(program)->toUtf8() + "\n")) << text.toStdString();
    // Enabling again rewrites the same entry.
    ASSERT_TRUE(item.enable());
    EXPECT_EQ(readAll(item.entryFile()), text);
    ASSERT_TRUE(item.disable());
    EXPECT_FALSE(std::filesystem::exists(item.entryFile()));
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(item.disable()) << "nothing left to remove is no failure";
}

TEST(LoginItemTest, AnEntryTheDesktopSkipsIsNotEnabled) {
    fixtures::TempDir dir;
    const LoginItem item(dir.path() / "brushwick.desktop", "/usr/bin/brushwick");
    const std::pair<std::string, bool> cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=x\n", true},
        {"", true},
        {"[Desktop Entry]\nHidden=true\n", false},
        {"[Desktop Entry]\nHidden = true\n", false},
        {"[Desktop Entry]\nHidden=false\n", true},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n", true},
        {"[Desktop Entry]\n# Hidden=true\n", true},
        // Keys of other groups say nothing about the entry.
        {"[Desktop Entry]\nType=Application\n[Desktop Action x]\nHidden=true\n", true},
    };
    for (const auto &[text, enabled] : cases) {
        writeText(item.entryFile(), text);
        EXPECT_EQ(item.isEnabled(), enabled) << text;
    }
}

TEST(LoginItemTest, ExecValueQuotesThePathByTheDesktopEntryRules) {
    // Two layers of escaping stack up. Quoting puts a backslash before a double quote, dollar
    // sign, backtick or backslash, then the key file's string escaping doubles that backslash: a\b
    // becomes a\\b and then a\\\\b. A percent sign is doubled because a single one starts a field
    // code. A newline or tab takes just the second layer, as \n or \t.
    const std::pair<std::string, QString> cases[] = {
        {"/usr/bin/brushwick", QStringLiteral(R"("/usr/bin/brushwick")")},
        {"/opt/My Apps/brushwick", QStringLiteral(R"("/opt/My Apps/brushwick")")},
        {"/opt/a\"b", QStringLiteral(R"("/opt/a\\"b")")},
        {"/opt/a$b`c", QStringLiteral(R"("/opt/a\\$b\\`c")")},
        {"/opt/a\\b", QStringLiteral(R"("/opt/a\\\\b")")},
        {"/opt/100%", QStringLiteral(R"("/opt/100%%")")},
        {"/opt/a\nb\tc", QStringLiteral(R"("/opt/a\nb\tc")")},
        {"/opt/'~&;|<>*?#()", QStringLiteral(R"p("/opt/'~&;|<>*?#()")p")},
        {"/opt/bücher", QStringLiteral(R"("/opt/bücher")")},
    };
    for (const auto &[path, exec] : cases)
        EXPECT_EQ(LoginItem::execValue(path), exec) << path;
    // Paths a desktop entry cannot hold.
    EXPECT_EQ(LoginItem::execValue("bin/brushwick"), std::nullopt);
    EXPECT_EQ(LoginItem::execValue(""), std::nullopt);
    EXPECT_EQ(LoginItem::execValue("/opt/\xff\xfe"), std::nullopt);
}

TEST(LoginItemTest, GLibStartsTheProgramAtAnAwkwardPathFromTheEntry) {
    // GLib reads desktop entries the way the session's autostart does.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        GTEST_SKIP() << "gio (Debian libglib2.0-bin) is not installed";
    fixtures::TempDir dir;
    // GLib looks the program up before expanding %%, so % is left to the table above.
    const auto folder = dir.path() / "My \"Apps\"" / "$HOME `x`" / "a\\b";
    const auto program = folder / "run me";
    const auto marker = dir.path() / "started";
    writeText(program, "#!/bin/sh\necho started > '" + marker.native() + "'\n");
    // ofstream does not make a file executable, and the launch needs that bit.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const LoginItem item(dir.path() / "brushwick.desktop", program);
    ASSERT_TRUE(item.enable());
    QProcess launch;
    launch.start(gio, {QStringLiteral("launch"), QString::fromStdString(item.entryFile().native())});
    ASSERT_TRUE(launch.waitForFinished(20000));
    ASSERT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
    // gio may exit before the script has run, so the marker is polled for rather than checked
    // once.
    EXPECT_TRUE(fixtures::waitUntil([&] { return std::filesystem::exists(marker); }));
}

TEST(LoginItemTest, FailuresAreReportedAndLeaveNoEntry) {
    fixtures::TempDir dir;
    // The autostart folder's place is taken by a file.
    writeText(dir.path() / "autostart", "not a folder");
    // A regular file in the parent folder's place blocks the write even for root, which
    // permissions would not.
    const LoginItem blocked(dir.path() / "autostart" / "brushwick.desktop", "/usr/bin/brushwick");
    EXPECT_FALSE(blocked.enable());
    EXPECT_FALSE(blocked.isEnabled());
    const LoginItem unnameable(dir.path() / "brushwick.desktop", "/opt/\xff");
    EXPECT_FALSE(unnameable.enable());
    EXPECT_FALSE(std::filesystem::exists(unnameable.entryFile()));
}

TEST(LoginItemTest, AutostartFolderFollowsTheConfigFolder) {
    const std::string home = std::getenv("HOME");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/elsewhere/config");
        EXPECT_EQ(LoginItem::autostartFolder(), std::filesystem::path("/elsewhere/config/autostart"));
    }
    // Unset, empty or relative: the home's .config.
    for (const char *value : {static_cast<const char *>(nullptr), "", "relative/config"}) {
        // A null value makes ScopedEnv unset the variable, which keeps the unset case apart from
        // the empty one.
        ScopedEnv config("XDG_CONFIG_HOME", value);
        EXPECT_EQ(LoginItem::autostartFolder(), std::filesystem::path(home) / ".config" / "autostart")
            << (value ? value : "(unset)");
    }
}
