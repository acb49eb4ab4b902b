// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fixtures {

// The application the large tree is built around (its folders are the ones
// the benchmarks measure); installed by makeSampleHome.
inline constexpr const char *kSampleAppBundle = "Applications/Acme Editor.app";
inline constexpr const char *kSampleAppIdentifier = "com.acme.editor";
// Bundles makeSampleHome installs, the one without an identifier included.
inline constexpr int kSampleBundleCount = 12;
// The bundle whose display name comes from its InfoPlist.strings, and that name.
inline constexpr const char *kSampleLocalizedBundle = "Applications/Notely.app";
inline constexpr const char *kSampleLocalizedName = "Notely Pro";
// A link (relative to the home) to a folder of several megabytes.
inline constexpr const char *kSampleLargeLink = "Library/Caches/com.acme.editor/Media";

// What a generator made, counted as it went.
struct SampleStats {
    std::size_t files = 0;
    std::size_t folders = 0;
    std::size_t links = 0;
    std::int64_t bytes = 0; // apparent sizes of the files
    std::size_t entries() const { return files + folders + links; }
};

// A realistic macOS-style home: a dozen bundles in Applications, the library
// folders with entries of those applications and of others, leftovers of
// applications that are gone, hidden entries, nested folders, a link to a
// large folder and Documents. Deterministic.
SampleStats makeSampleHome(const std::filesystem::path &home);

// Adds about `entries` files and folders, deep and wide, spread over the
// library folders, Documents and the Trash; a share of them lies in the
// folders of kSampleAppIdentifier. Files are sparse (apparent size only), so
// the tree is quick to make and takes little disk. Deterministic for one
// `entries` and `seed`.
SampleStats makeLargeTree(const std::filesystem::path &home, std::size_t entries, std::uint64_t seed = 20240611);

} // namespace fixtures
