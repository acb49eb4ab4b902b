// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PackageExtensions.h"

#include <array>
#include <cctype>

namespace platform {

namespace {
// The macOS package extensions, compared without regard to case.
constexpr std::array<std::string_view, 21> kPackageExtensions = {
    "app",      "bundle",        "framework",  "plugin",    "kext",        "appex",      "xpc",
    "prefpane", "qlgenerator",   "mdimporter", "saver",     "wdgt",        "component",  "pkg",
    "mpkg",     "photoslibrary", "rtfd",       "xcodeproj", "xcworkspace", "playground", "dext",
};

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != static_cast<unsigned char>(b[i]))
            return false;
    }
    return true;
}
} // namespace

bool isPackageName(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size())
        return false;
    const auto extension = name.substr(dot + 1);
    for (auto candidate : kPackageExtensions) {
        if (equalsIgnoringAsciiCase(extension, candidate))
            return true;
    }
    return false;
}

} // namespace platform
