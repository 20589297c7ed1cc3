#!/usr/bin/env python3
"""Fails when the build lets a folder of src/ include what the layering table does not allow.

For every group of check-layers.py that the build compiles, a one-line source is preprocessed with
the compile command of one of the group's own files (from the build's compile_commands.json): an
include of a header of every other group must fail to be found unless the table allows that group,
and must be found when it does. Qt WebEngine is found by the preview alone, Qt at all by none of the
Qt-free groups. So an include against the table fails the build itself, not only check-layers.py.
Usage: check-build-layers.py SOURCE_ROOT BUILD_DIR
"""

import concurrent.futures
import importlib.util
import json
import os
import shlex
import subprocess
import sys
import tempfile

# groups that only other groups reach, by a path of their own: they compile nothing themselves
HEADER_ONLY_GROUPS = ["versioncheck/exports"]
WEB_ENGINE_HEADER = "<QWebEngineView>"
QT_HEADER = "<QObject>"
QT_FREE_PREFIXES = ("support", "engine/", "versioncheck/core", "jsondocument")
# what GCC and Clang say of an include they cannot find
NOT_FOUND = ("No such file or directory", "file not found")


def load_layers(source_root):
    path = os.path.join(source_root, "tests", "layering", "check-layers.py")
    loader_entry = importlib.util.spec_from_file_location("check_layers", path)
    module = importlib.util.module_from_spec(loader_entry)
    loader_entry.loader.exec_module(module)
    return module


def compile_commands_by_group(layers, source_root, build_dir):
    """One compile command (directory, arguments) per group, of the group's first file by name."""
    src = os.path.join(os.path.realpath(source_root), "src")
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)
    by_group = {}
    for entry in sorted(entries, key=lambda entry: entry["file"]):
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if not path.startswith(src + os.sep):
            continue
        group = layers.group_of(os.path.relpath(path, src))
        if group is None or group in by_group:
            continue
        arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        by_group[group] = (entry["directory"], arguments, path)
    return by_group


def preprocess_arguments(arguments, source, probe):
    """The compile command turned into a preprocessing of probe, written nowhere."""
    result = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if argument in ("-c", "-MD", "-MMD") or os.path.realpath(argument) == source:
            continue
        result.append(argument)
    return result + ["-E", "-o", os.devnull, probe]


def first_header(layers, source_root, group):
    folder = os.path.join(source_root, "src", group)
    for name in sorted(os.listdir(folder)):
        if name.endswith(".h") and layers.group_of(os.path.join(group, name)) == group:
            return f'"{name}"'
    return None


def main():
    source_root, build_dir = sys.argv[1], sys.argv[2]
    layers = load_layers(source_root)
    commands = compile_commands_by_group(layers, source_root, build_dir)
    if not commands:
        print(f"no compile commands of src/ in {build_dir}", file=sys.stderr)
        return 1
    headers = {
        group: first_header(layers, source_root, group)
        for group in layers.ALLOWED
        if group not in HEADER_ONLY_GROUPS
    }

    # (group, include, expected to be found)
    cases = []
    for group in sorted(commands):
        for other, header in sorted(headers.items()):
            if other == group or header is None:
                continue
            cases.append((group, header, other in layers.ALLOWED[group]))
        if group.startswith("editor/") or group == "app":
            cases.append((group, WEB_ENGINE_HEADER, group in layers.WEB_ENGINE_GROUPS))
        if group.startswith(QT_FREE_PREFIXES):
            cases.append((group, QT_HEADER, False))

    with tempfile.TemporaryDirectory() as folder:

        def run(numbered_case):
            number, (group, header, expected) = numbered_case
            directory, arguments, source = commands[group]
            probe = os.path.join(folder, f"probe{number}.cpp")
            with open(probe, "w", encoding="utf-8") as file:
                file.write(f"#include {header}\n")
            done = subprocess.run(preprocess_arguments(arguments, source, probe), cwd=directory,
                                  capture_output=True, text=True, check=False)
            if done.returncode != 0 and not any(words in done.stderr for words in NOT_FOUND):
                return f"src/{group}: the probe of {header} failed for another reason:\n{done.stderr}"
            found = done.returncode == 0
            if found == expected:
                return None
            if expected:
                return f"src/{group} cannot include {header}, which the table allows:\n{done.stderr}"
            return f"src/{group} can include {header} in the build, which the table does not allow"

        workers = len(os.sched_getaffinity(0))
        with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
            problems = [problem for problem in pool.map(run, enumerate(cases)) if problem]

    missing = sorted(set(layers.ALLOWED) - set(commands) - set(HEADER_ONLY_GROUPS))
    if missing:
        print(f"not built here, not checked: {', '.join(missing)}")
    return layers.report(
        problems,
        "The build's include folders break the layering (docs/architecture.md)",
        f"{len(cases)} includes of {len(commands)} groups are found exactly where the layering allows",
    )


if __name__ == "__main__":
    sys.exit(main())
