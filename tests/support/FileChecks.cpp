// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FileChecks.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace fixtures {

namespace fs = std::filesystem;

void writeText(const fs::path &path, const std::string &text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

bool standsAt(const fs::path &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string treeChecksum(const fs::path &root) {
    std::vector<std::string> lines;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        struct stat info {};
        ::lstat(it->path().c_str(), &info);
        std::string line = it->path().lexically_relative(root).native() + '\0' + std::to_string(info.st_mode) + '\0';
        if (S_ISREG(info.st_mode))
            line += readText(it->path());
        else if (S_ISLNK(info.st_mode))
            line += fs::read_symlink(it->path()).native();
        lines.push_back(std::move(line));
    }
    std::sort(lines.begin(), lines.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto &line : lines)
        hash.addData(QByteArrayView(line.data(), qsizetype(line.size() + 1)));
    return hash.result().toHex().toStdString();
}

} // namespace fixtures
