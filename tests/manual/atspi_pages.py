#!/usr/bin/python3
"""Prints what the AT-SPI accessibility bus holds of the editor, page by page.

A check by hand of what a screen reader gets: the role, name, description, value and states of
every control that is showing, for each of the main window's pages. Run it through
atspi-pages.sh, which gives it a virtual display and a session bus of its own:

    tests/manual/atspi-pages.sh build/bin/pavonet examples/site.pvb

It needs Debian's python3-pyatspi, xvfb and at-spi2-core (not installed by install-deps.sh: no
automatic test runs it; the tests read the same interfaces through Qt's QAccessible).
"""

import os
import subprocess
import sys
import time

import pyatspi

PAGES = [("Menüstruktur", None), ("Menüeinstellungen", "Allgemein"), ("Menüeinstellungen", "Layout"),
         ("Menüeinstellungen", "eigene Variablen")]
INTERESTING_STATES = [pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_SELECTED,
                      pyatspi.STATE_EXPANDABLE, pyatspi.STATE_EXPANDED, pyatspi.STATE_CHECKED,
                      pyatspi.STATE_EDITABLE]


def find_application(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name.lower() == name:
                return application
        time.sleep(0.25)
    raise SystemExit(f"no application {name!r} on the accessibility bus")


def walk(node, visit, depth=0):
    """Calls visit for node and, where it returns a true value or None, below it."""
    if visit(node, depth) is False:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, visit, depth + 1)


def find(root, role, name):
    found = []

    def visit(node, _):
        if node.getRole() == role and node.name.replace("&", "") == name:
            found.append(node)

    walk(root, visit)
    return found[0] if found else None


def value_of(node):
    try:
        text = node.queryText()
        return text.getText(0, min(text.characterCount, 60))
    except NotImplementedError:
        pass
    try:
        return str(node.queryValue().currentValue)
    except NotImplementedError:
        return None


def describe(node):
    states = node.getState()
    parts = [node.getRoleName(), repr(node.name)]
    if node.description:
        parts.append("desc=" + repr(node.description))
    value = value_of(node)
    if value:
        parts.append("value=" + repr(value))
    marks = [pyatspi.stateToString(state).replace("STATE_", "").lower()
             for state in INTERESTING_STATES if states.contains(state)]
    if marks:
        parts.append("[" + " ".join(marks) + "]")
    return " ".join(parts)


def dump(window, skip_toolbar, limit_rows=12):
    """What is showing in the window, rows of lists and trees up to a limit."""
    rows = 0

    def visit(node, depth):
        nonlocal rows
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return False
        role = node.getRole()
        if skip_toolbar and role == pyatspi.ROLE_TOOL_BAR and node.name == "Werkzeugleiste":
            return False
        if role in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_LIST_ITEM):
            rows += 1
            if rows > limit_rows:
                return False
        if role in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL) and not node.name:
            return True
        print("  " * min(depth, 8) + describe(node))

    walk(window, visit)


def main():
    program = sys.argv[1:]
    if not program:
        raise SystemExit("usage: atspi_pages.py PROGRAM [ARGUMENTS...]")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    editor = subprocess.Popen(program, env=environment)
    try:
        application = find_application("pavonet")
        time.sleep(1)
        window = application.getChildAtIndex(0)
        first = True
        for outer, inner in PAGES:
            for tab_name in filter(None, (outer, inner)):
                tab = find(application, pyatspi.ROLE_PAGE_TAB, tab_name)
                if tab is None:
                    raise SystemExit(f"no page {tab_name!r}")
                tab.queryAction().doAction(0)
                time.sleep(0.5)
            print(f"=== {inner or outer}")
            dump(window, skip_toolbar=not first)
            first = False
    finally:
        editor.terminate()
        editor.wait(10)


if __name__ == "__main__":
    main()
