#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a group that its own group may not use.

Every folder of src/ is one group; the table below says which groups each may include. The
arrows point one way only: support at the bottom, then the engine's document, its template sets
and the project formats, generation above the template sets, the menu check on the document,
and in the editor the controls, the platform glue, the history, the pages, the preview and the
menu check, and the main window on top; only the preview includes Qt WebEngine. A quoted include
is resolved as the compiler does: beside the including file first, then by file name among the
headers of src/. The build's include folders follow the same table (check-build-layers.py).
Usage: check-layers.py SOURCE_ROOT
"""

import os
import re
import sys

ENGINE_BELOW_FORMATS = ["engine/document", "support"]
ENGINE = [
    "engine/document",
    "engine/templates",
    "engine/generation",
    "engine/check",
    "engine/formats",
    "engine/formats/common",
    "engine/formats/binary",
    "engine/formats/text",
    "engine/exchange",
    "support",
]
ENGINE_FORMATS = ["engine/formats", "engine/formats/common", "engine/formats/binary", "engine/formats/text"]
EDITOR_PAGES = [
    "editor/general",
    "editor/layout",
    "editor/menustructure",
    "editor/variables",
]
EDITOR_BELOW_HISTORY = ["editor/platform", "editor/controls"] + ENGINE
# the undo history and its steps, which the pages push their changes onto
EDITOR_BELOW_PAGES = ["editor/history"] + EDITOR_BELOW_HISTORY
EDITOR_BELOW_MAINWINDOW = ["editor/menucheck", "editor/exchange", "editor/preview"] + EDITOR_PAGES + EDITOR_BELOW_PAGES

# group -> the other groups whose headers it may include (its own are always allowed)
ALLOWED = {
    "support": [],
    "engine/document": ["support"],
    "engine/templates": ENGINE_BELOW_FORMATS,
    "engine/generation": ["engine/templates"] + ENGINE_BELOW_FORMATS,
    "engine/check": ENGINE_BELOW_FORMATS,
    "engine/formats/common": ENGINE_BELOW_FORMATS,
    "engine/formats/binary": ["engine/formats/common"] + ENGINE_BELOW_FORMATS,
    "engine/formats/text": ["engine/formats/common"] + ENGINE_BELOW_FORMATS,
    "engine/formats": ["engine/formats/common", "engine/formats/binary", "engine/formats/text"]
    + ENGINE_BELOW_FORMATS,
    # menus taken from other sites' files (pages, sitemaps, Hugo, OPML) and given back to Hugo
    "engine/exchange": ENGINE_FORMATS + ENGINE_BELOW_FORMATS,
    # small Qt widgets that the editor and the version-check plug-in share
    "widgets": [],
    "editor/controls": ENGINE,
    # the platform glue binds the version-check library by its exported function types only
    "editor/platform": ["editor/controls", "versioncheck/exports"] + ENGINE,
    "editor/history": EDITOR_BELOW_HISTORY,
    # the JSON form of documents and menu items, on the engine, for the cli and the clipboard
    "jsondocument": ENGINE,
    **{page: EDITOR_BELOW_PAGES + ["jsondocument"] for page in EDITOR_PAGES},
    # the live preview and the menu check follow the document; they change nothing in it
    "editor/preview": EDITOR_BELOW_HISTORY,
    "editor/menucheck": EDITOR_BELOW_HISTORY,
    # the import dialog: a menu from another site's files, chosen and read before it becomes a document
    "editor/exchange": EDITOR_BELOW_HISTORY,
    "editor/mainwindow": EDITOR_BELOW_MAINWINDOW + ["widgets"],
    "app": ["editor/mainwindow"] + EDITOR_BELOW_MAINWINDOW,
    "cli": ["jsondocument"] + ENGINE,
    "versioncheck/core": ["support"],
    "versioncheck/exports": [],
    "versioncheck": ["versioncheck/core", "versioncheck/exports", "widgets", "support"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# Qt WebEngine, by class or by module name; only the preview may use it
WEB_ENGINE_INCLUDE = re.compile(r"^\s*#\s*include\s*[<\"](Q[Tt]?WebEngine[^>\"]*)", re.MULTILINE)
WEB_ENGINE_GROUPS = ["editor/preview"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")


def group_of(relative_path):
    """The group of a path relative to src/: its folder, with the exported header on its own."""
    if relative_path == "versioncheck/exports.h":
        return "versioncheck/exports"
    folder = os.path.dirname(relative_path)
    while folder and folder not in ALLOWED:
        folder = os.path.dirname(folder)
    return folder or None


def main():
    root = os.path.join(sys.argv[1], "src")
    files = []
    headers_by_name = {}
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                relative = os.path.relpath(os.path.join(folder, name), root)
                files.append(relative)
                headers_by_name.setdefault(name, []).append(relative)

    # A wrong source root has no files, and no files break no rule: that must not pass.
    if not files:
        print(f"no sources below {root}", file=sys.stderr)
        return 1

    problems = []
    for relative in sorted(files):
        group = group_of(relative)
        if group is None:
            problems.append(f"src/{relative}: lies in no group of the layering table")
            continue
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as source:
            text = source.read()
        if group not in WEB_ENGINE_GROUPS:
            for included in WEB_ENGINE_INCLUDE.findall(text):
                problems.append(f"src/{relative}: includes {included} (only the preview uses Qt WebEngine)")
        for included in INCLUDE.findall(text):
            beside = os.path.normpath(os.path.join(os.path.dirname(relative), included))
            if beside in files:
                targets = [beside]
            else:
                targets = headers_by_name.get(os.path.basename(included), [])
            for target in targets:
                target_group = group_of(target)
                if target_group != group and target_group not in ALLOWED[group]:
                    problems.append(
                        f"src/{relative}: includes src/{target} ({group} may not use {target_group})"
                    )
    return report(
        problems,
        "Includes against the layering (docs/architecture.md)",
        f"{len(files)} files in {len(set(map(group_of, files)))} groups follow the layering",
    )


def report(problems, failure, success):
    """Prints the problems and failure, or success when there are none; the exit code."""
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(failure, file=sys.stderr)
        return 1
    print(success)
    return 0


if __name__ == "__main__":
    sys.exit(main())
