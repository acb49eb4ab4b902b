// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DpkgRoot.h"

#include <QProcess>

#include <sys/stat.h>

#include <fstream>

namespace fs = std::filesystem;

namespace fixtures {

namespace {
const char *const kDpkg = "/usr/bin/dpkg";
const char *const kDpkgDeb = "/usr/bin/dpkg-deb";

// Answers an empty string on success and a message otherwise. The channels are merged because the
// tools explain failures on stderr, and that text is what the caller gets to see.
std::string run(const char *program, const QStringList &arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromLatin1(program), arguments);
    if (!process.waitForFinished(120000)) {
        // The second wait is bounded, so a process that resists being killed delays the test by
        // two more seconds at most at this point.
        process.kill();
        process.waitForFinished(2000);
        return std::string(program) + " did not finish in time";
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    const std::string output = process.readAll().toStdString();
    // A tool that fails silently still needs a text here, since an empty string would read as
    // success.
    return std::string(program) + ": " + (output.empty() ? std::string("failed") : output);
}
} // namespace

std::optional<std::string> DpkgRoot::whyUnavailable() {
    for (const char *tool : {kDpkg, kDpkgDeb}) {
        if (!fs::exists(tool))
            return std::string("needs ") + tool + " (scripts/install-deps.sh installs dpkg-dev)";
    }
    return std::nullopt;
}

// scratch_ is built from root_, not from the moved-from parameter, so root_ has to stay declared
// before it.
DpkgRoot::DpkgRoot(fs::path root) : root_(std::move(root)), scratch_(root_ / "debs") {
    const fs::path admin = root_ / "var/lib/dpkg";
    for (const char *folder : {"info", "updates", "triggers"})
        fs::create_directories(admin / folder);
    // Opening an ofstream truncates, so files that exist are skipped: a second DpkgRoot over the
    // same root keeps the packages already recorded.
    for (const char *file : {"status", "available"}) {
        if (!fs::exists(admin / file))
            std::ofstream(admin / file);
    }
    fs::create_directories(scratch_);
}

// The forced options let an ordinary user run dpkg and let maintainer scripts run without a chroot
// into the root. The log goes to the scratch folder, and the action follows the options.
std::string DpkgRoot::dpkg(const std::vector<std::string> &arguments) const {
    QStringList list{QStringLiteral("--root=%1").arg(QString::fromStdString(root_.native())),
                     QStringLiteral("--force-not-root"), QStringLiteral("--force-script-chrootless"),
                     QStringLiteral("--log=%1").arg(QString::fromStdString((scratch_ / "dpkg.log").native()))};
    for (const auto &argument : arguments)
        list.append(QString::fromStdString(argument));
    return run(kDpkg, list);
}

std::string DpkgRoot::install(const TestPackage &package) const {
    const fs::path tree = scratch_ / package.name;
    // Files left from an earlier build of a package with the same name would otherwise be packed
    // again.
    fs::remove_all(tree);
    fs::create_directories(tree / "DEBIAN");
    // The temporary stream closes at the end of the statement, so the control file is complete
    // before dpkg-deb reads it.
    std::ofstream(tree / "DEBIAN/control")
        << "Package: " << package.name
        << "\nVersion: 1.0\nArchitecture: all\nMaintainer: Brushwick tests <dev@brushwick.invalid>\n"
           "Priority: optional\nSection: misc\nDescription: Brushwick test fixture\n";
    for (const auto &file : package.files) {
        // relative_path() drops the leading slash. Joining tree with "/usr/bin/x" directly would
        // discard tree and write to the machine's own /usr/bin/x.
        const fs::path onDisk = tree / fs::path(file.path).relative_path();
        fs::create_directories(onDisk.parent_path());
        std::ofstream(onDisk) << file.content;
        ::chmod(onDisk.c_str(), file.executable ? 0755 : 0644);
    }
    const fs::path deb = scratch_ / (package.name + ".deb");
    // Records the files as owned by root whoever runs the test. A build error is returned before
    // dpkg is called.
    if (auto error = run(kDpkgDeb, {QStringLiteral("--root-owner-group"), QStringLiteral("--build"),
                                    QString::fromStdString(tree.native()), QString::fromStdString(deb.native())});
        !error.empty())
        return error;
    return dpkg({"--install", deb.native()});
}

std::string DpkgRoot::remove(const std::string &name, bool purge) const {
    // Purging also drops the configuration files and the package's record, which a plain removal
    // can leave behind.
    return dpkg({purge ? "--purge" : "--remove", name});
}

} // namespace fixtures
