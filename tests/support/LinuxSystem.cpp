// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LinuxSystem.h"

#include <sys/stat.h>
#include <zlib.h>

#include <chrono>
#include <fstream>

namespace fixtures {

namespace fs = std::filesystem;

namespace {
void write(const fs::path &path, const std::string &text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
} // namespace

LinuxSystem::LinuxSystem(fs::path root) : root_(std::move(root)) {
    fs::create_directories(home());
    variables["XDG_DATA_DIRS"] = (root_ / "usr/local/share").native() + ":" + usrShare().native();
    variables["PATH"] = (root_ / "usr/bin").native();
    variables["XDG_CURRENT_DESKTOP"] = "GNOME";
    variables["LC_ALL"] = "en_US.UTF-8";
    fs::create_directories(root_ / "var/lib/dpkg/info");
    write(root_ / "var/lib/dpkg/status", "");
}

fs::path LinuxSystem::sys(const std::string &systemPath) const {
    return fs::path(root_.native() + systemPath);
}

fs::path LinuxSystem::entryIn(const fs::path &dataFolder, const std::string &relative, const std::string &lines) {
    const fs::path path = dataFolder / "applications" / relative;
    write(path, "[Desktop Entry]\n" + lines);
    return path;
}

fs::path LinuxSystem::userEntry(const std::string &relative, const std::string &lines) {
    return entryIn(data(), relative, lines);
}

fs::path LinuxSystem::systemEntry(const std::string &relative, const std::string &lines) {
    return entryIn(usrShare(), relative, lines);
}

void LinuxSystem::dpkgPackage(const std::string &name, const std::string &version,
                              const std::vector<std::string> &systemPaths, const std::string &architecture) {
    std::string list = "/.\n/usr\n/usr/share\n";
    for (const auto &path : systemPaths)
        list += path + "\n";
    write(root_ / "var/lib/dpkg/info" / (name + (architecture.empty() ? "" : ":" + architecture) + ".list"), list);
    status_ += "Package: " + name + "\nStatus: install ok installed\nPriority: optional\nVersion: " + version +
               "\nDescription: a package\n a longer description\n\n";
    write(root_ / "var/lib/dpkg/status", status_);
}

void LinuxSystem::dpkgConfigOnly(const std::string &name, const std::string &version,
                                 const std::vector<std::string> &systemPaths) {
    std::string list;
    for (const auto &path : systemPaths)
        list += path + "\n";
    write(root_ / "var/lib/dpkg/info" / (name + ".list"), list);
    status_ += "Package: " + name + "\nStatus: deinstall ok config-files\nPriority: optional\nVersion: " + version +
               "\nDescription: a package\n\n";
    write(root_ / "var/lib/dpkg/status", status_);
}

void LinuxSystem::dpkgForget(const std::string &name) {
    std::string kept;
    size_t at = 0;
    while (at < status_.size()) {
        size_t end = status_.find("\n\n", at);
        end = end == std::string::npos ? status_.size() : end + 2;
        const std::string stanza = status_.substr(at, end - at);
        if (!stanza.starts_with("Package: " + name + "\n"))
            kept += stanza;
        at = end;
    }
    status_ = kept;
    write(root_ / "var/lib/dpkg/status", status_);
}

void LinuxSystem::dpkgPriority(const std::string &name, const std::string &priority) {
    const std::string stanza = "Package: " + name + "\nStatus: install ok installed\nPriority: ";
    const size_t at = status_.find(stanza);
    if (at == std::string::npos)
        return;
    const size_t value = at + stanza.size();
    status_.replace(value, status_.find('\n', value) - value, priority);
    write(root_ / "var/lib/dpkg/status", status_);
}

void LinuxSystem::aptHistory(const std::string &name, const std::string &text) {
    const fs::path path = root_ / "var/log/apt" / name;
    if (!name.ends_with(".gz")) {
        write(path, text);
        return;
    }
    fs::create_directories(path.parent_path());
    gzFile file = gzopen(path.c_str(), "wb");
    gzwrite(file, text.data(), unsigned(text.size()));
    gzclose(file);
}

void LinuxSystem::mounts(const std::vector<std::pair<std::string, std::string>> &mountPointAndRoot) {
    std::string table;
    int id = 20;
    for (const auto &[point, root] : mountPointAndRoot) {
        table += std::to_string(id) + " 1 0:" + std::to_string(id) + " " + root + " " + point +
                 " rw,relatime - ext4 /dev/vda1 rw\n";
        ++id;
    }
    write(root_ / "proc/self/mountinfo", table);
}

void LinuxSystem::flatpakAppIn(const fs::path &installation, const std::string &id) {
    const fs::path app = installation / "app" / id;
    fs::create_directories(app / "x86_64/stable/active/files/share/metainfo");
    fs::create_symlink("x86_64/stable", app / "current");
}

fs::path LinuxSystem::flatpakApp(const std::string &id, const std::string &version, const std::string &entryLines,
                                 bool user) {
    const fs::path installation = user ? data() / "flatpak" : sys("/var/lib/flatpak");
    flatpakAppIn(installation, id);
    const fs::path files = installation / "app" / id / "x86_64/stable/active";
    write(files / "files/share/metainfo" / (id + ".metainfo.xml"),
          "<?xml version=\"1.0\"?>\n<component type=\"desktop-application\"><id>" + id +
              "</id><releases><release version=\"" + version +
              "\" date=\"2024-01-02\"/>"
              "<release version=\"0.1\"/></releases></component>\n");
    const fs::path exported = files / "export/share/applications" / (id + ".desktop");
    write(exported, "[Desktop Entry]\n" + entryLines + "X-Flatpak=" + id + "\n");
    const fs::path link = installation / "exports/share/applications" / (id + ".desktop");
    fs::create_directories(link.parent_path());
    fs::create_symlink(exported, link);
    return link;
}

void LinuxSystem::flatpakRuntime(const std::string &id) {
    fs::create_directories(sys("/var/lib/flatpak/runtime") / id / "x86_64");
}

fs::path LinuxSystem::snap(const std::string &name, const std::string &version, const std::string &entryLines,
                           const std::string &confinement) {
    const fs::path revision = sys("/snap") / name / "42";
    write(revision / "meta/snap.yaml",
          "name: " + name + "\nversion: '" + version + "'\nsummary: a snap\nconfinement: " + confinement + "\n");
    fs::create_symlink("42", sys("/snap") / name / "current");
    const fs::path entry = sys("/var/lib/snapd/desktop/applications") / (name + "_" + name + ".desktop");
    write(entry, "[Desktop Entry]\n" + entryLines + "X-SnapInstanceName=" + name + "\n");
    return entry;
}

fs::path LinuxSystem::file(const fs::path &path, const std::string &text) {
    write(path, text);
    return path;
}

fs::path LinuxSystem::folder(const fs::path &path) {
    fs::create_directories(path);
    return path;
}

fs::path LinuxSystem::executable(const fs::path &path) {
    write(path, "#!/bin/sh\n");
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    return path;
}

void LinuxSystem::age(const fs::path &path, int days) {
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * days);
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path))) {
        for (const auto &entry : fs::directory_iterator(path, error))
            fs::last_write_time(entry.path(), when, error);
    }
    fs::last_write_time(path, when, error);
}

engine::LinuxRoots LinuxSystem::roots() const {
    const auto vars = variables;
    auto xdg = platform::XdgEnvironment::resolve(home(), [vars](const char *name) -> std::optional<std::string> {
        const auto found = vars.find(name);
        if (found == vars.end())
            return std::nullopt;
        return found->second;
    });
    return engine::LinuxRoots::make(std::move(xdg), platform::SystemRoots::under(root_));
}

engine::Locations LinuxSystem::locations() const {
    return engine::Locations::forLinux(roots());
}

} // namespace fixtures
