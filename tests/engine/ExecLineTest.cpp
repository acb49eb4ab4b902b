// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/ExecLine.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ExecLine, SplitsQuotesAndDropsFieldCodes) {
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("\"/opt/My App/app\" %F"), {QStringLiteral("/opt/My App/app")}},
        {QStringLiteral("foo --name=\"a \\\"b\\\" \\$c\" %u 100%%"),
         {QStringLiteral("foo"), QStringLiteral("--name=a \"b\" $c"), QStringLiteral("100%")}},
        {QStringLiteral("  env   X=y  /snap/bin/firefox %u "),
         {QStringLiteral("env"), QStringLiteral("X=y"), QStringLiteral("/snap/bin/firefox")}},
        {QString(), {}},
    };
    for (const auto &[line, expected] : cases)
        EXPECT_EQ(splitExecLine(line), expected) << line.toStdString();
    EXPECT_FALSE(splitExecLine(QStringLiteral("\"/opt/unterminated %F")));
}

TEST(ExecLine, ProgramKeysLookThroughWrappers) {
    struct Case {
        const char *exec;
        const char *program;
        std::optional<QString> key;
    };
    const Case cases[] = {
        {"env X=y /snap/bin/firefox %u", "/snap/bin/firefox", QStringLiteral("firefox")},
        {"env -u HOME GDK_BACKEND=x11 code --new-window", "code", QStringLiteral("code")},
        {"\"/opt/My App/app\" %F", "/opt/My App/app", QStringLiteral("app")},
        {"flatpak run --branch=stable --arch=x86_64 --command=obs com.obsproject.Studio", "flatpak",
         QStringLiteral("obs")},
        {"/usr/bin/flatpak run org.gnome.Maps", "/usr/bin/flatpak", std::nullopt},
        {"sh -c \"cd ~ && foo\"", "sh", std::nullopt},
        {"python3 /usr/share/app/main.py", "python3", std::nullopt},
        {"/usr/lib/jvm/bin/java -jar app.jar", "/usr/lib/jvm/bin/java", std::nullopt},
        {"/home/u/Apps/AppRun", "/home/u/Apps/AppRun", std::nullopt},
        {"/usr/bin/google-chrome-stable %U", "/usr/bin/google-chrome-stable", QStringLiteral("google-chrome-stable")},
    };
    for (const auto &c : cases) {
        const auto arguments = splitExecLine(QString::fromUtf8(c.exec));
        ASSERT_TRUE(arguments) << c.exec;
        const auto program = execProgram(*arguments);
        ASSERT_TRUE(program) << c.exec;
        EXPECT_EQ(program->program, QString::fromUtf8(c.program)) << c.exec;
        EXPECT_EQ(program->key, c.key) << c.exec;
    }
    EXPECT_FALSE(execProgram({QStringLiteral("env"), QStringLiteral("A=b")}));
}
