// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/IdentityKeys.h"

#include "engine/linux/LinuxAppFacts.h"
#include "platform/TextCase.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, 10> kExtensions = {".conf", ".ini",  ".json", ".xml", ".cfg",
                                                          ".toml", ".yaml", ".db",   ".log", ".desktop"};
// Release channels and packaging words: "firefox-esr" also owns "firefox"
// when no installed app owns that name itself (owners rank above derived keys).
constexpr std::array<std::string_view, 13> kChannelSuffixes = {
    "-stable",   "-esr",     "-beta", "-nightly", "-dev",    "-canary",    "-unstable",
    "-insiders", "-preview", "-bin",  "-desktop", "-client", "-devedition"};

void add(std::vector<IdentityKey> &keys, std::string_view raw, KeyRank rank) {
    const auto text = normalizedKey(raw);
    if (!text || text->size() < 2)
        return;
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const IdentityKey &k) { return k.text == *text; });
    if (found == keys.end())
        keys.push_back({*text, rank});
    else if (found->rank < rank)
        found->rank = rank;
}

} // namespace

std::optional<std::string> normalizedKey(std::string_view text) {
    if (!platform::isValidUtf8(text))
        return std::nullopt;
    const std::string lower = platform::lowerUtf8(text);
    std::string out;
    out.reserve(lower.size());
    for (char c : lower) {
        const char mapped = (c == ' ' || c == '_' || c == '\t') ? '-' : c;
        if (mapped == '-' && (out.empty() || out.back() == '-'))
            continue;
        out += mapped;
    }
    while (!out.empty() && out.back() == '-')
        out.pop_back();
    return out;
}

bool isReverseDns(std::string_view key) {
    int labels = 0;
    size_t start = 0;
    while (start <= key.size()) {
        const size_t end = std::min(key.find('.', start), key.size());
        const std::string_view label = key.substr(start, end - start);
        if (label.empty())
            return false;
        for (char c : label) {
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
                return false;
        }
        if (labels == 0 && !(label.front() >= 'a' && label.front() <= 'z'))
            return false;
        ++labels;
        start = end + 1;
    }
    return labels >= 3;
}

bool entryMatchesKey(std::string_view entry, std::string_view key) {
    if (key.size() < 2 || !entry.starts_with(key))
        return false;
    const std::string_view rest = entry.substr(key.size());
    if (rest.empty() || rest == "rc" || rest == "staterc")
        return true;
    if (std::find(kExtensions.begin(), kExtensions.end(), rest) != kExtensions.end())
        return true;
    return rest.front() == '.' && rest.size() > 1 && isReverseDns(key);
}

bool isNeverMatched(std::string_view name) {
    static const std::array<std::string_view, 52> exact = {"dconf",
                                                           "systemd",
                                                           "environment.d",
                                                           "mimeapps.list",
                                                           "menus",
                                                           "fontconfig",
                                                           "fonts",
                                                           "pulse",
                                                           "pipewire",
                                                           "wireplumber",
                                                           "ibus",
                                                           "kdeglobals",
                                                           "kdedefaults",
                                                           "applications",
                                                           "icons",
                                                           "mime",
                                                           "themes",
                                                           "sounds",
                                                           "backgrounds",
                                                           "trash",
                                                           "keyrings",
                                                           "gvfs-metadata",
                                                           "recently-used.xbel",
                                                           "flatpak",
                                                           "thumbnails",
                                                           ".ssh",
                                                           ".gnupg",
                                                           ".pki",
                                                           ".password-store",
                                                           ".local",
                                                           ".config",
                                                           ".cache",
                                                           ".var",
                                                           "autostart",
                                                           "mozilla",
                                                           ".mozilla",
                                                           "jetbrains",
                                                           "brushwick",
                                                           "desktop-directories",
                                                           "user-places.xbel",
                                                           ".trash",
                                                           ".bashrc",
                                                           ".bash_profile",
                                                           ".bash_logout",
                                                           ".bash_history",
                                                           ".profile",
                                                           ".zshrc",
                                                           ".inputrc",
                                                           ".xauthority",
                                                           ".xresources",
                                                           ".iceauthority",
                                                           "session"};
    static const std::array<std::string_view, 8> prefixes = {
        "user-dirs.", "gtk-", "fcitx", "plasma", "kwin", "mesa_shader_cache", ".xsession", ".trash-"};
    const std::string lower = platform::lowerUtf8(name);
    if (std::find(exact.begin(), exact.end(), lower) != exact.end())
        return true;
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return lower.starts_with(p); });
}

bool isGenericAppName(const QString &name) {
    static const QStringList generic = {"files",
                                        "fonts",
                                        "terminal",
                                        "web",
                                        "settings",
                                        "software",
                                        "calculator",
                                        "calendar",
                                        "camera",
                                        "clocks",
                                        "contacts",
                                        "maps",
                                        "music",
                                        "photos",
                                        "pictures",
                                        "videos",
                                        "weather",
                                        "text editor",
                                        "editor",
                                        "document viewer",
                                        "image viewer",
                                        "disks",
                                        "disk usage analyzer",
                                        "characters",
                                        "help",
                                        "console",
                                        "system monitor",
                                        "archive manager",
                                        "screenshot",
                                        "extensions",
                                        "tweaks",
                                        "logs",
                                        "passwords and keys",
                                        "connections",
                                        "boxes",
                                        "notes",
                                        "browser",
                                        "web browser",
                                        "mail",
                                        "email",
                                        "player",
                                        "video player",
                                        "music player",
                                        "terminal emulator",
                                        "file manager",
                                        "image editor",
                                        "scanner",
                                        "document scanner",
                                        "printers",
                                        "network",
                                        "sound",
                                        "display",
                                        "power",
                                        "updates",
                                        "update manager",
                                        "app center",
                                        "application finder",
                                        "run",
                                        "about",
                                        "tour",
                                        "system settings",
                                        "preferences",
                                        "keyboard",
                                        "mouse",
                                        "bluetooth",
                                        "color",
                                        "users",
                                        "backups",
                                        "remote desktop",
                                        "sharing",
                                        "search",
                                        "shell",
                                        "theme"};
    return generic.contains(name.trimmed(), Qt::CaseInsensitive);
}

std::vector<IdentityKey> identityKeys(const AppInfo &app) {
    std::vector<IdentityKey> keys;
    const auto *found = linuxFacts(app);
    if (!found)
        return keys;
    const auto &facts = *found;
    for (const auto &id : facts.desktopIds)
        add(keys, id, KeyRank::strong);
    if (!facts.flatpakId.empty())
        add(keys, facts.flatpakId, KeyRank::strong);
    for (const auto &id : facts.renamedFrom)
        add(keys, id, KeyRank::strong);
    if (!facts.snapName.empty())
        add(keys, facts.snapName, KeyRank::strong);
    if (facts.sandboxed)
        return keys;

    std::vector<std::string> execLike = facts.execNames;
    if (!facts.packageName.empty())
        execLike.push_back(facts.packageName);
    for (const auto &name : execLike)
        add(keys, name, KeyRank::exec);
    for (const auto &name : execLike) {
        const auto key = normalizedKey(name);
        if (!key)
            continue;
        for (const auto suffix : kChannelSuffixes) {
            if (key->size() > suffix.size() + 1 && key->ends_with(suffix)) {
                add(keys, key->substr(0, key->size() - suffix.size()), KeyRank::derived);
                break;
            }
        }
    }
    const auto identifier = normalizedKey(app.appId.toStdString());
    if (identifier && !isReverseDns(*identifier) && !isGenericAppName(app.name))
        add(keys, app.name.toStdString(), KeyRank::name);
    return keys;
}

} // namespace engine
