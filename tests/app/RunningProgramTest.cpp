// SPDX-License-Identifier: GPL-3.0-or-later
// Trashing refuses an item that holds the executable of a running process.
#include "app/TrashService.h"
#include "engine/FileItem.h"
#include "platform/RunningPrograms.h"
#include "tests/support/FileChecks.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QFuture>

#include <unistd.h>

namespace fs = std::filesystem;

TEST(RunningPrograms, ExecutablesFromTheProcessFolder) {
    fixtures::TempDir tmp;
    const fs::path proc = tmp.path() / "proc";
    const fs::path tool = tmp.path() / "home/Apps/Tool/bin/tool";
    fixtures::writeText(tool, "#!/bin/sh\n");
    fs::create_directories(proc / "123");
    fs::create_symlink(tool, proc / "123/exe");
    fs::create_directories(proc / "456");
    fs::create_symlink("/usr/bin/old (deleted)", proc / "456/exe");
    fs::create_directories(proc / "self");
    fs::create_directories(proc / "789"); // a process whose link cannot be read
    const auto running = platform::runningExecutables(proc);
    EXPECT_EQ(running, std::vector<std::string>{tool.native()});

    EXPECT_TRUE(platform::executableInside(tmp.path() / "home/Apps/Tool", running));
    EXPECT_TRUE(platform::executableInside(tool, running));
    EXPECT_FALSE(platform::executableInside(tmp.path() / "home/Apps/To", running));
    EXPECT_FALSE(platform::executableInside(tmp.path() / "home/Apps/Tool/share", running));
    // Reached through a linked folder, the item still holds the real executable.
    fs::create_directory_symlink(tmp.path() / "home/Apps", tmp.path() / "linked");
    EXPECT_TRUE(platform::executableInside(tmp.path() / "linked/Tool", running));

    // This very test is running, and the real process folder says so.
    const auto real = platform::runningExecutables();
    const auto self = fs::read_symlink("/proc/self/exe");
    EXPECT_NE(std::find(real.begin(), real.end(), self.native()), real.end());
}

TEST(RunningPrograms, TheTrashRefusesTheItemThatHoldsARunningProgram) {
    fixtures::TempDir tmp;
    fixtures::HomeBuilder builder(tmp.path() / "home");
    const fs::path tool = builder.file("opt/Tool/bin/tool", 10);
    const fs::path other = builder.file(".config/tool/settings", 10);
    const fs::path proc = tmp.path() / "proc";
    fs::create_directories(proc / "42");
    fs::create_symlink(tool, proc / "42/exe");

    // The refusal is the trash service's own: both layouts go through it.
    auto locations = engine::Locations::forHome(builder.home());
    locations.processFolder = proc;
    app::TrashService service(locations);
    const std::vector<engine::FileItem> items = {
        engine::FileItem::make(builder.home() / "opt/Tool", QStringLiteral("Tool"), engine::FileCategory::other),
        engine::FileItem::make(other, QStringLiteral("settings"), engine::FileCategory::preferences)};
    auto future = service.trashItems(items, {});
    ASSERT_TRUE(fixtures::waitUntil([&] { return future.isFinished(); }));
    const auto result = future.result();
    ASSERT_EQ(result.failed.size(), 1u);
    EXPECT_EQ(result.failed[0].path, builder.home() / "opt/Tool");
    EXPECT_EQ(result.failed[0].reason, app::TrashFailureReason::running);
    EXPECT_EQ(result.failed[0].message, QStringLiteral("\u201cTool\u201d is running. Quit it and try again."));
    EXPECT_TRUE(fixtures::standsAt(tool));
    ASSERT_EQ(result.trashed.size(), 1u);
    EXPECT_EQ(result.trashed[0].original, other);
}
