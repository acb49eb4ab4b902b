// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as a desktop entry (or any other key file).
#include "platform/KeyFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto file = platform::KeyFile::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!file)
        return 0;
    // What the catalogue asks of every entry.
    const std::string group = file->firstGroup();
    for (const char *key : {"Name", "Exec", "Icon", "TryExec", "StartupWMClass"})
        (void)file->string(group, key);
    (void)file->localeString(group, "Name", "de_DE.UTF-8@euro");
    (void)file->boolean(group, "Hidden");
    (void)file->stringList(group, "Categories");
    if (file->groups().size() > size)
        std::abort();
    return 0;
}
