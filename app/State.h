// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/SharedResults.h"
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"

#include <QString>

#include <variant>

namespace app {

// What the detail area shows. Two states are equal when they have the same
// case and equal payloads; results compare by the ids of their items.
struct State {
    struct Scanning {
        engine::AppInfo app;
        bool operator==(const Scanning &) const = default;
    };
    struct Scanned {
        engine::AppInfo app;
        SharedResults files;
        bool operator==(const Scanned &other) const { return app == other.app && files == other.files; }
    };
    struct Trashed {
        int count = 0;
        int folders = 0; // how many of them are folders
        bool operator==(const Trashed &) const = default;
    };
    struct LeftoverScanned {
        SharedResults files;
        bool operator==(const LeftoverScanned &other) const { return files == other.files; }
    };
    struct Error {
        // What went wrong, for a panel that shows a case its own way: the
        // message is for showing, never for telling cases apart.
        enum class Kind {
            other,
            noRelatedFiles,   // the scan found nothing: `appName` is the app's name
            noFullDiskAccess, // the move to the Trash needs Full Disk Access
            uninstallFailed,  // an uninstall failed after its files had moved
        };
        QString message;
        Kind kind = Kind::other;
        QString appName;
        bool operator==(const Error &) const = default;
    };
    struct Idle {
        bool operator==(const Idle &) const = default;
    };
    struct Trashing {
        bool operator==(const Trashing &) const = default;
    };
    struct LeftoverScanning {
        bool operator==(const LeftoverScanning &) const = default;
    };

    std::variant<Scanning, Scanned, Trashed, LeftoverScanned, Error, Idle, Trashing, LeftoverScanning> value = Idle{};

    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }
    template <class Case> const Case *as() const { return std::get_if<Case>(&value); }

    bool operator==(const State &other) const { return value == other.value; }
};

} // namespace app
