// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LinuxSampleHome.h"

#include <fstream>
#include <string>

namespace fixtures {

namespace fs = std::filesystem;

namespace {

// A file of `size` bytes that takes no disk.
void sparse(const fs::path &path, std::uintmax_t size) {
    // An ofstream does not create folders, so the parents must be there before the next line.
    fs::create_directories(path.parent_path());
    // The unnamed stream creates the file, or empties an old one, and is closed at the end of the
    // statement. resize_file needs the file to exist; growing it from zero leaves a hole that
    // reads as zeros, where the filesystem supports sparse files.
    std::ofstream(path, std::ios::binary | std::ios::trunc);
    fs::resize_file(path, size);
}

// A flat, rounded application icon in the colours given, with a letter.
std::string iconSvg(const std::string &from, const std::string &to, const std::string &letter) {
    // The arguments go into the markup unescaped, so they must hold no quotes, "<" or "&". The
    // gradient runs downwards, from `from` at the top to `to` at the bottom.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\" viewBox=\"0 0 96 96\">"
           "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"" +
           from + "\"/><stop offset=\"1\" stop-color=\"" + to +
           "\"/></linearGradient></defs>"
           "<rect x=\"6\" y=\"6\" width=\"84\" height=\"84\" rx=\"20\" fill=\"url(#g)\"/>"
           "<text x=\"48\" y=\"64\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"46\" "
           "text-anchor=\"middle\" fill=\"#ffffff\">" +
           letter + "</text></svg>\n";
}

// Answers the key lines without a group header, which LinuxSystem's entry, Flatpak and snap
// methods put in front. The text must end in a newline, because flatpakApp() and snap() append
// another key straight after it. The last category gets its semicolon here, so callers pass
// "Development;TextEditor" without one.
std::string entry(const std::string &name, const std::string &comment, const std::string &exec, const std::string &icon,
                  const std::string &categories) {
    return "Type=Application\nName=" + name + "\nComment=" + comment + "\nExec=" + exec + "\nIcon=" + icon +
           "\nCategories=" + categories + ";\n";
}

// `package` also serves as the name of the desktop file, the icon and the program, which ties the
// three together.
struct PackagedApp {
    const char *package, *version, *name, *comment, *categories, *from, *to, *letter;
};

} // namespace

// Needs a root that does not hold the sample yet: the Flatpak and snap steps create symlinks, and
// create_symlink throws when the link already exists.
void makeLinuxSampleHome(LinuxSystem &system, std::size_t bulk) {
    const fs::path home = system.home();
    const fs::path hicolor = system.usrShare() / "icons/hicolor/scalable/apps";

    // Debian packages: an entry, an icon and a program each, owned in dpkg's database.
    const PackagedApp packaged[] = {
        {"acme-editor", "3.2.1-1", "Acme Editor", "Edit text and source code", "Development;TextEditor", "#4f8ef7",
         "#2a5fc9", "A"},
        {"pixelforge", "2.10.34-1", "Pixel Forge", "Paint and retouch pictures", "Graphics;2DGraphics", "#f2994a",
         "#d9582b", "P"},
        {"tempo-player", "1.8.0-2", "Tempo", "Play your music library", "AudioVideo;Audio;Player", "#9b59d0", "#6c2fa3",
         "T"},
    };
    for (const auto &app : packaged) {
        const std::string desktop = std::string(app.package) + ".desktop";
        // For acme-editor this writes usr/share/applications/acme-editor.desktop with
        // "Exec=acme-editor %F". The bare name matches the program made below in usr/bin, the one
        // folder in the system's PATH variable.
        system.systemEntry(desktop,
                           entry(app.name, app.comment, std::string(app.package) + " %F", app.package, app.categories));
        system.file(hicolor / (std::string(app.package) + ".svg"), iconSvg(app.from, app.to, app.letter));
        system.executable(system.sys("/usr/bin/" + std::string(app.package)));
        // The database gets paths as the installed system names them, without the temporary root,
        // while the files above were made below that root. The three paths must stay in step with
        // those files, or the package would own things that do not exist.
        system.dpkgPackage(app.package, app.version,
                           {"/usr/bin/" + std::string(app.package), "/usr/share/applications/" + desktop,
                            "/usr/share/icons/hicolor/scalable/apps/" + std::string(app.package) + ".svg"});
    }

    // Acme Editor's files in every XDG folder, and a dot-file of its own.
    system.file(system.config() / "acme-editor/settings.conf", "[editor]\ntheme=auto\nfont-size=11\n");
    system.file(system.config() / "acme-editor/keybindings.json", "{\"save\": \"Ctrl+S\"}\n");
    sparse(system.config() / "acme-editor/snippets/cpp.json", 18'400);
    sparse(system.data() / "acme-editor/plugins/spellcheck/dictionary.bin", 6'200'000);
    sparse(system.data() / "acme-editor/plugins/git/git-plugin.so", 1'350'000);
    system.file(system.data() / "acme-editor/recent.xbel", "<xbel/>\n");
    // With the thumbnail below, the application's cache comes to 48'084'000 bytes when `bulk` is
    // 0.
    sparse(system.cache() / "acme-editor/index/symbols.db", 48'000'000);
    sparse(system.cache() / "acme-editor/thumbnails/preview-0001.png", 84'000);
    sparse(system.state() / "acme-editor/session.json", 12'800);
    sparse(system.state() / "acme-editor/acme-editor.log", 640'000);
    sparse(home / ".acme-editor/history", 2'300);
    // file() writes its text unchanged, so this entry carries its own group header, unlike those
    // made with entry().
    system.file(system.config() / "autostart/acme-editor.desktop",
                "[Desktop Entry]\nType=Application\nName=Acme Editor\nExec=acme-editor --background\n");
    // Pixel Forge and Tempo keep theirs too.
    sparse(system.config() / "pixelforge/pixelforgerc", 4'100);
    sparse(system.cache() / "pixelforge/tiles/swap-0", 96'000'000);
    sparse(system.data() / "tempo-player/library.sqlite", 22'000'000);
    sparse(system.cache() / "tempo-player/covers/cover-0001.jpg", 240'000);

    // Flatpak apps keep their files in ~/.var/app.
    struct Sandboxed {
        const char *id, *version, *name, *comment, *from, *to, *letter;
    };
    const Sandboxed flatpaks[] = {
        {"org.notely.Notely", "4.1.0", "Notely", "Take notes and keep lists", "#27ae60", "#1b7a43", "N"},
        {"io.ledgerbooks.Ledger", "2.3.2", "Ledger Books", "Keep your household accounts", "#16a085", "#0e6655", "L"},
    };
    for (const auto &app : flatpaks) {
        // The id is both the Exec and the Icon value, so the icon file below must bear the same
        // name. `user` stays false, which puts the app in /var/lib/flatpak, where the icon is
        // written too.
        system.flatpakApp(app.id, app.version, entry(app.name, app.comment, app.id, app.id, "Office"));
        system.file(system.sys("/var/lib/flatpak/exports/share/icons/hicolor/scalable/apps/") /
                        (std::string(app.id) + ".svg"),
                    iconSvg(app.from, app.to, app.letter));
        const fs::path sandbox = home / ".var/app" / app.id;
        // The three files give each sandbox 3'600 + 9'400'000 + 310'000 = 9'713'600 bytes.
        sparse(sandbox / "config/settings.ini", 3'600);
        sparse(sandbox / "data/store.db", 9'400'000);
        sparse(sandbox / "cache/fontconfig/cache-7", 310'000);
    }

    // Snaps: the revision's own folder and the one shared by all revisions.
    const fs::path orbitIcon = system.sys("/snap/orbit-chat/42/meta/gui/icon.svg");
    // The 42 in the icon path and in the home folder below must equal the revision snap() creates.
    // Icon is an absolute path including the root here, not a theme name.
    system.snap("orbit-chat", "5.6.2",
                entry("Orbit Chat", "Talk with your team", "/snap/bin/orbit-chat", orbitIcon.native(),
                      "Network;InstantMessaging"));
    system.file(orbitIcon, iconSvg("#e74c3c", "#a93226", "O"));
    sparse(home / "snap/orbit-chat/42/.config/orbit-chat/config.json", 2'900);
    sparse(home / "snap/orbit-chat/common/media-cache/blob-0001", 14'500'000);

    // The user's own entry for an AppImage in ~/Applications.
    const fs::path appImage = system.executable(home / "Applications/Skyline-1.4.0-x86_64.AppImage");
    system.file(system.data() / "icons/hicolor/scalable/apps/skyline-player.svg", iconSvg("#f1c40f", "#c29d0b", "S"));
    // Exec is the full path executable() answered, since ~/Applications is not in PATH. No
    // package, Flatpak or snap record names this program.
    system.userEntry("skyline-player.desktop", entry("Skyline Player", "Watch videos and streams",
                                                     appImage.native() + " %U", "skyline-player", "AudioVideo"));
    sparse(system.config() / "skyline-player/config.toml", 1'700);
    sparse(system.cache() / "skyline-player/streams/segment-0001.ts", 7'900'000);

    // Leftovers of applications that are gone: a package removed with its
    // configuration kept, and a Flatpak app no installation holds.
    system.dpkgConfigOnly("oldchat", "0.9.4-1", {"/etc/oldchat/oldchat.conf"});
    // No desktop entry or program is written for oldchat; its dpkg record and these files are what
    // is left of it.
    sparse(system.config() / "oldchat/accounts.json", 4'800);
    sparse(system.cache() / "oldchat/avatars/avatar-0001.png", 1'200'000);
    sparse(home / ".var/app/com.example.GoneViewer/data/history.db", 2'600'000);
    // The rest of a home that belongs to no application.
    for (const char *folder : {"Documents", "Downloads", "Music", "Pictures", "Videos", "Desktop"})
        system.folder(home / folder);
    system.file(home / "Documents/notes.txt", "Groceries\n");
    system.file(system.config() / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");

    // Many small files below the main application's caches and data.
    for (std::size_t i = 0; i < bulk; ++i) {
        // Every third file goes to the data folder and the others to the cache: a `bulk` of 9
        // gives 3 and 6.
        const fs::path base = i % 3 == 0 ? system.data() / "acme-editor/history" : system.cache() / "acme-editor/blobs";
        const std::string shard = std::to_string(i % 64);
        // The size depends on `i` alone, which keeps runs identical, and lies between 4'096 and
        // 64'095 bytes. For i = 100 the file goes to the cache, shard 36, with 4'096 + 791'900 %
        // 60'000 = 15'996 bytes.
        sparse(base / shard / ("blob-" + std::to_string(i)), 4'096 + (i * 7'919) % 60'000);
    }
}

} // namespace fixtures
