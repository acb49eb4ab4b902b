// SPDX-License-Identifier: GPL-3.0-or-later
// Every test runs with HOME, the XDG folders and the settings store in a fresh
// temporary folder, so no test touches the real home, settings or Trash.
#include "tests/support/XdgFolders.h"

#include <gtest/gtest.h>

#ifdef BRUSHWICK_GUI_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unicode/locid.h>

#include <cstdlib>

int main(int argc, char **argv) {
    static QTemporaryDir sandbox(QDir::tempPath() + QStringLiteral("/brushwick-home-XXXXXX"));
    const auto home = std::filesystem::path(sandbox.path().toStdString()) / "home";
    for (const auto &[name, folder] : fixtures::XdgFolders::below(home).variables()) {
        std::filesystem::create_directories(folder);
        setenv(name.c_str(), folder.c_str(), 1);
    }
    setenv("LC_ALL", "en_US.UTF-8", 1);
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    QStandardPaths::setTestModeEnabled(true);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
