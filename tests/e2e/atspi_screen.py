#!/usr/bin/env python3
"""Screen 1 of a running shell as a screen reader finds it on the accessibility bus.

    atspi_screen.py count EXPECTED     every name in EXPECTED (one a line, from formdump) is a
                                       push button with a press action, and no more
    atspi_screen.py press NAME         presses the push button NAME through the bus
    atspi_screen.py wait NAME          waits until a push button NAME shows

Prints what it found; exits 1 on a difference.
"""
import collections
import sys
import time

import pyatspi

APP = "mirel"
WINDOW = "Screen 1"


def log(*args):
    print("atspi:", *args, flush=True)


def screen_window(timeout=30):
    """The window named Screen 1 of the shell's application on the bus."""
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != APP:
                continue
            for window in app:
                if window is not None and window.name == WINDOW:
                    return window
        time.sleep(0.25)
    sys.exit(f"atspi: no window {WINDOW!r} of {APP!r} on the bus")


def buttons(root):
    """Every push button under root, depth first, as (name, accessible)."""
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            found.append((node.name, node))
        stack.extend(node[i] for i in reversed(range(node.childCount)))
    return found


def press_index(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            return i
    return None


def count(expected_file):
    with open(expected_file, encoding="utf-8") as f:
        expected = collections.Counter(line.rstrip("\n") for line in f if line.strip())
    found = buttons(screen_window())
    unnamed = [n for n, _ in found if not n]
    no_press = [n for n, node in found if press_index(node) is None]
    got = collections.Counter(n for n, _ in found)
    log(f"{sum(expected.values())} clickable controls show on Screen 1 (formdump);",
        f"{len(found)} push buttons on the bus, {len(unnamed)} without a name,",
        f"{len(no_press)} without a press action")
    missing = expected - got
    extra = got - expected
    ok = not unnamed and not no_press and not missing and not extra
    if missing:
        log("missing:", sorted(missing.elements()))
    if extra:
        log("not clickable in the forms:", sorted(extra.elements()))
    if no_press:
        log("no press action:", no_press)
    return 0 if ok else 1


def press(name):
    for n, node in buttons(screen_window()):
        if n == name:
            index = press_index(node)
            if index is None:
                sys.exit(f"atspi: {name!r} has no press action")
            node.queryAction().doAction(index)
            log(f"pressed {name!r}")
            return 0
    sys.exit(f"atspi: no push button {name!r}")


def wait(name, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        for n, node in buttons(screen_window()):
            if n == name and node.getState().contains(pyatspi.STATE_SHOWING):
                log(f"{name!r} shows")
                return 0
        time.sleep(0.25)
    sys.exit(f"atspi: {name!r} never showed")


if __name__ == "__main__":
    command, argument = sys.argv[1], sys.argv[2]
    sys.exit({"count": count, "press": press, "wait": wait}[command](argument))
