// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/State.h"

#include <QString>

namespace shell {

// The main window's title for a state: "BRUSHWICK", or "BRUSHWICK — " and
// what is happening (the application's name in capitals while scanning it or
// showing its results).
QString windowTitle(const app::State &state);

} // namespace shell
