#!/usr/bin/env python3
"""Checks that every folder of src/ includes only from its own layer and the layers below it.

The order of the layers is src/layers.txt (lowest first), which the build reads too. A file may include
"<folder>/<Header>" only when <folder> is its own folder or comes before it there. Folders before the [views] line
may not use Qt Widgets or Qt Multimedia: neither in their CMake link list nor through an include of those modules.
Every folder of src/ that holds code must be listed. The layer diagram of docs/ARCHITECTURE.md (the first code block
after "## Layers") must name every listed folder, in brackets exactly when it does not exist yet. Prints one line per fault, "<file>:<line>: <what>", and exits
with status 1 when there is any.

Usage: check-layers.py [SOURCE_ROOT]   (default: the src/ folder beside this script's folder)
"""

import glob
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
VIEW_MODULES = ("QtWidgets", "QtMultimedia", "QtMultimediaWidgets")
VIEW_LINKS = re.compile(r"Qt6?::(Widgets|Multimedia)\b")


def read_layers(root):
    order, views_from = [], None
    path = os.path.join(root, "layers.txt")
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line == "[views]":
                views_from = len(order)
                continue
            order.append(line)
    if views_from is None:
        views_from = len(order)
    return order, views_from


def qt_module_headers():
    """Maps each class header of Qt's view modules (QWidget, QMediaPlayer, ...) to its module."""
    headers = {}
    for base in glob.glob("/usr/include/*/qt6") + glob.glob("/usr/include/qt6"):
        for module in VIEW_MODULES:
            folder = os.path.join(base, module)
            if os.path.isdir(folder):
                for name in os.listdir(folder):
                    if name.startswith("Q") and "." not in name:
                        headers.setdefault(name, module)
    return headers


def code_folders(root):
    folders = set()
    for directory, _, files in os.walk(root):
        if any(name.endswith((".h", ".cpp")) for name in files):
            folders.add(os.path.relpath(directory, root).replace(os.sep, "/"))
    return folders


def diagram_folders(document):
    """The folders the layer diagram names: {folder: planned}. Each line names its folders before the first run of
    two spaces; a bracketed group names planned ones."""
    named = {}
    try:
        with open(document, encoding="utf-8") as file:
            text = file.read()
    except OSError:
        return None
    start = text.find("## Layers")
    block = text[start:].split("```")[1] if start >= 0 and text[start:].count("```") >= 2 else ""
    for line in block.splitlines():
        column = re.split(r"\s{2,}", line.strip(), maxsplit=1)[0]
        planned = column.startswith("[")
        for name in column.strip("[]").split():
            if name.endswith("/"):
                named[name.rstrip("/")] = planned
    return named


def check(root):
    order, views_from = read_layers(root)
    rank = {folder: index for index, folder in enumerate(order)}
    view_headers = qt_module_headers()
    faults = []

    for folder in sorted(code_folders(root)):
        if folder not in rank:
            faults.append(f"src/{folder}: not in src/layers.txt; add it at its layer")

    document = os.path.join(os.path.dirname(root), "docs", "ARCHITECTURE.md")
    diagram = diagram_folders(document)
    if diagram is not None:
        existing = code_folders(root)
        for folder in order:
            shown = "docs/ARCHITECTURE.md"
            if folder not in diagram:
                faults.append(f"{shown}: the layer diagram does not name {folder}/")
            elif diagram[folder] != (folder not in existing):
                state = "planned, in brackets" if folder not in existing else "built, without brackets"
                faults.append(f"{shown}: the layer diagram must show {folder}/ as {state}")

    for directory, _, files in os.walk(root):
        folder = os.path.relpath(directory, root).replace(os.sep, "/")
        if folder not in rank:
            continue
        below_views = rank[folder] < views_from
        for name in sorted(files):
            path = os.path.join(directory, name)
            shown = os.path.relpath(path, os.path.dirname(root))
            if name == "CMakeLists.txt" and below_views:
                with open(path, encoding="utf-8") as file:
                    for number, line in enumerate(file, 1):
                        if VIEW_LINKS.search(line.split("#", 1)[0]):
                            faults.append(f"{shown}:{number}: {folder} links Qt Widgets or Qt Multimedia, which "
                                          "only the views and the folders above them may use")
                continue
            if not name.endswith((".h", ".cpp")):
                continue
            with open(path, encoding="utf-8") as file:
                for number, line in enumerate(file, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    bracket, target = match.groups()
                    if bracket == "<":
                        module = target.split("/", 1)[0] if "/" in target else view_headers.get(target)
                        if below_views and module in VIEW_MODULES:
                            faults.append(f"{shown}:{number}: {folder} includes <{target}> of {module}, which only "
                                          "the views and the folders above them may use")
                        continue
                    if "/" not in target:
                        continue
                    target_folder = target.rsplit("/", 1)[0]
                    if target_folder not in rank:
                        faults.append(f"{shown}:{number}: includes \"{target}\" from {target_folder}, which is not "
                                      "in src/layers.txt")
                    elif rank[target_folder] > rank[folder]:
                        faults.append(f"{shown}:{number}: {folder} includes \"{target}\" from {target_folder}, a "
                                      "higher layer")
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src"))
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} fault(s); the order of the layers is src/layers.txt")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
