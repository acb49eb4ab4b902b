// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tests/support/SampleHome.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fixtures {

// A small, fully specified generator: the same seed makes the same tree on
// any standard library.
struct SeededRandom {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::size_t(next() % n); }
    std::size_t between(std::size_t low, std::size_t high) { return low + below(high - low + 1); }
    bool chance(double p) { return double(next() >> 11) * 0x1.0p-53 < p; }
    template <class T, std::size_t N> const T &pick(const std::array<T, N> &items) { return items[below(N)]; }
};

// Makes entries below open folders, by descriptor (so trees deeper than
// PATH_MAX can be made), and counts what it made.
struct TreeWriter {
    SampleStats stats;

    // Makes (or reuses) the folder and answers it opened, or -1.
    int folder(int parent, const std::string &name);
    // A new file of `bytes` apparent size, sparse so no blocks are written;
    // an existing file is left as it is. Answers 1, the entries it stands for.
    std::size_t sparseFile(int parent, const std::string &name, std::int64_t bytes);
};

} // namespace fixtures
