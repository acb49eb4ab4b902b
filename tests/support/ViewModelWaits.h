// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waits on a view model, shared by the window's fixtures.
#include "app/MainViewModel.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace fixtures {

// True once the view model's state passes `done`, false at the deadline.
inline bool waitForState(const app::MainViewModel &vm, const std::function<bool(const app::State &)> &done) {
    return waitUntil([&] { return done(vm.state()); });
}

// Picks `app` and waits for its scan's results (none, with a failure, when
// they do not come).
inline engine::GroupedResults scanToResults(app::MainViewModel &vm, const engine::AppInfo &app) {
    vm.pickApp(app);
    EXPECT_TRUE(waitForState(vm, [](const app::State &s) { return s.is<app::State::Scanned>(); }));
    const auto *scanned = vm.state().as<app::State::Scanned>();
    return scanned ? scanned->files : engine::GroupedResults{};
}

// Starts moving `files` to the Trash as a user would: results on show move
// as they are ticked there; a list of paths of its own (the command line's)
// moves whole.
inline void startTrash(app::MainViewModel &vm, const engine::GroupedResults &files) {
    const auto items = engine::allItems(files);
    if (std::any_of(items.begin(), items.end(),
                    [&](const auto &item) { return vm.resultsModel().indexOfPath(item.pathKey()).isValid(); }))
        vm.trashTicked();
    else
        vm.trashFiles(files);
}

} // namespace fixtures
