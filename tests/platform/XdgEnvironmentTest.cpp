// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/XdgEnvironment.h"
#include "platform/SystemRoots.h"
#include "tests/support/FileChecks.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;
using platform::XdgEnvironment;

namespace {

XdgEnvironment resolved(const std::map<std::string, std::string> &variables) {
    return XdgEnvironment::resolve("/home/u/", [&](const char *name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end())
            return std::nullopt;
        return found->second;
    });
}

std::vector<fs::path> paths(std::initializer_list<const char *> list) {
    return {list.begin(), list.end()};
}

} // namespace

TEST(XdgEnvironment, BaseDirectoriesIgnoreRelativeAndEmptyValues) {
    struct Case {
        std::map<std::string, std::string> variables;
        fs::path config, data, cache, state;
    };
    const Case cases[] = {
        {{}, "/home/u/.config", "/home/u/.local/share", "/home/u/.cache", "/home/u/.local/state"},
        {{{"XDG_CONFIG_HOME", "relative/config"}, {"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", "~/.cache2"}},
         "/home/u/.config",
         "/home/u/.local/share",
         "/home/u/.cache",
         "/home/u/.local/state"},
        {{{"XDG_CONFIG_HOME", "/c//"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/k"}, {"XDG_STATE_HOME", "/s/"}},
         "/c",
         "/d",
         "/k",
         "/s"},
    };
    for (const auto &c : cases) {
        const auto env = resolved(c.variables);
        EXPECT_EQ(env.home, fs::path("/home/u"));
        EXPECT_EQ(env.configHome, c.config);
        EXPECT_EQ(env.dataHome, c.data);
        EXPECT_EQ(env.cacheHome, c.cache);
        EXPECT_EQ(env.stateHome, c.state);
    }
}

TEST(XdgEnvironment, DataDirsDefaultAndDropEmptyRelativeAndRepeatedParts) {
    const std::pair<std::optional<std::string>, std::vector<fs::path>> cases[] = {
        {std::nullopt, paths({"/usr/local/share", "/usr/share"})},
        {"", paths({"/usr/local/share", "/usr/share"})},
        {"::/x:/x:", paths({"/x"})},
        {"/x/:/y:rel:/x", paths({"/x", "/y"})},
        {"rel:other", paths({"/usr/local/share", "/usr/share"})},
    };
    for (const auto &[value, expected] : cases) {
        std::map<std::string, std::string> variables;
        if (value)
            variables["XDG_DATA_DIRS"] = *value;
        EXPECT_EQ(resolved(variables).dataDirs, expected) << value.value_or("(unset)");
    }
}

TEST(XdgEnvironment, ExtraDataDirsAreAppendedOnceAndSearchStartsAtTheDataHome) {
    auto env = resolved({{"XDG_DATA_DIRS", "/var/lib/flatpak/exports/share:/usr/share"}, {"XDG_DATA_HOME", "/d"}});
    env.withExtraDataDirs(paths({"/d/flatpak/exports/share", "/var/lib/flatpak/exports/share/", "/d"}));
    EXPECT_EQ(env.dataDirs, paths({"/var/lib/flatpak/exports/share", "/usr/share", "/d/flatpak/exports/share"}));
    EXPECT_EQ(env.dataSearchOrder(),
              paths({"/d", "/var/lib/flatpak/exports/share", "/usr/share", "/d/flatpak/exports/share"}));
}

TEST(XdgEnvironment, DesktopsSearchPathAndLocale) {
    const auto env = resolved({{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"},
                               {"PATH", "/usr/bin:bin::/usr/bin:/opt/x/bin"},
                               {"LANG", "de_DE.UTF-8"},
                               {"LC_MESSAGES", ""}});
    EXPECT_EQ(env.currentDesktops, (std::vector<std::string>{"ubuntu", "GNOME"}));
    EXPECT_EQ(env.searchPath, paths({"/usr/bin", "/opt/x/bin"}));
    EXPECT_EQ(env.messagesLocale, "de_DE.UTF-8");
    EXPECT_EQ(resolved({{"LC_ALL", "fr_FR"}, {"LANG", "de_DE"}}).messagesLocale, "fr_FR");
}

TEST(SystemRoots, EveryRootLiesBelowTheGivenFolderAndMarkersSayContainer) {
    fixtures::TempDir tmp;
    auto roots = platform::SystemRoots::under(tmp.path());
    EXPECT_EQ(roots.flatpakSystem, tmp.path() / "var/lib/flatpak");
    EXPECT_EQ(roots.dpkgAdmin, tmp.path() / "var/lib/dpkg");
    EXPECT_EQ(roots.onDisk("/usr/share/applications/a.desktop"), tmp.path() / "usr/share/applications/a.desktop");
    EXPECT_FALSE(roots.container);
    for (const char *marker : {"run/.toolboxenv", ".dockerenv"}) {
        fixtures::writeText(tmp.path() / marker, "");
        EXPECT_EQ(platform::SystemRoots::under(tmp.path()).container, std::string("/") + marker);
        fs::remove(tmp.path() / marker);
    }
}
