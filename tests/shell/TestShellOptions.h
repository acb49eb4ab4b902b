// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ExclusionStorage.h"
#include "shell/AppShell.h"

#include <QUrl>

#include <filesystem>

// What a test's shell starts with: the test's folder to browse, nothing
// revealed, no portal, and an update check that never leaves this machine.
inline shell::AppShell::Options testShellOptions(const std::filesystem::path &folder,
                                                 engine::ExclusionStorage &exclusions) {
    return shell::AppShell::Options{.services = {.browseFolder = QString::fromStdString(folder.native()),
                                                 .accessSettings = std::nullopt,
                                                 .reveal = [](const std::filesystem::path &) {}},
                                    .watchPortal = false,
                                    .manifestUrl = QUrl(QStringLiteral("http://127.0.0.1:1/brushwick/version.json")),
                                    .exclusions = &exclusions};
}
