# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the accessibility tree Brushwick gives the desktop (at-spi) and fails
# when a search field or a list has no name a screen reader can say. Waits,
# up to a deadline, for the window to appear with its app search.
import sys
import time

import pyatspi

NAMED = {pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
         pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE}


def walk(node, found):
    try:
        role = node.getRole()
    except Exception:
        return
    if role in NAMED:
        found.append((node.getRoleName(), node.name or ""))
    for i in range(node.childCount):
        try:
            walk(node.getChildAtIndex(i), found)
        except Exception:
            pass


def main():
    deadline = time.monotonic() + 60
    found = []
    while time.monotonic() < deadline:
        found = []
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and (app.name or "").lower() == "brushwick":
                walk(app, found)
        if any(name == "Search apps" for _, name in found):
            break
        time.sleep(0.2)
    else:
        print("the window's app search never reached the accessibility bus:", found)
        return 1
    unnamed = [role for role, name in found if not name.strip()]
    for role, name in found:
        print("%s: %r" % (role, name))
    for wanted in ("Search apps", "Installed apps"):
        if not any(name == wanted for _, name in found):
            print("missing:", wanted)
            return 1
    if unnamed:
        print("without a name:", unnamed)
        return 1
    return 0


sys.exit(main())
