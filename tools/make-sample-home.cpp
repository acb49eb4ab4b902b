// SPDX-License-Identifier: GPL-3.0-or-later
// make-sample-home FOLDER [--size N]: a realistic macOS-style home for trying
// the application and for the benchmarks.
#include "tests/support/SampleHome.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

// Reads the folder and the optional size, builds the sample home, adds the large tree to the same
// folder when the size is above 0, and prints the totals of both. The exit code is 2 for wrong
// arguments and 1 when building throws.
int main(int argc, char **argv) {
    std::string folder;
    std::size_t size = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            size = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg.rfind("--size=", 0) == 0) {
            // 7 is the length of "--size=", so "--size=500" is read from "500".
            size = std::strtoull(arg.c_str() + 7, nullptr, 10);
        } else if (folder.empty() && !arg.starts_with("-")) {
            folder = arg;
        } else {
            // A second folder, an unknown option or a closing --size without its number ends here.
            // Clearing the folder sends them to the same usage message as a missing one.
            folder.clear();
            break;
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: make-sample-home FOLDER [--size N]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    try {
        const auto home = fixtures::makeSampleHome(folder);
        fixtures::SampleStats large;
        if (size > 0)
            large = fixtures::makeLargeTree(folder, size);
        std::printf(
            "sample home %s: %d bundles, %zu files, %zu folders, %zu links, %lld bytes; large tree %zu entries\n",
            folder.c_str(), fixtures::kSampleBundleCount, home.files + large.files, home.folders + large.folders,
            home.links + large.links, (long long)(home.bytes + large.bytes), large.entries());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "make-sample-home: %s\n", error.what());
        return 1;
    }
    return 0;
}
