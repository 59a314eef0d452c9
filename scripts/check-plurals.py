#!/usr/bin/env python3
"""Checks that every counted text of src/ (a source text with %n) has its singular and plural form in the English
translation, so that no count reads "1 clips".

lupdate reads the sources as the build's translate calls see them (contexts included) into a scratch copy of the .ts
file; each message whose source text holds %n must then be a finished numerus entry whose forms are all filled in.

    check-plurals.py [--lupdate PATH] [--ts FILE] [SRC_DIR]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


LUPDATE_SECONDS = 240


def faults_of(message, context, src, work):
    source = message.findtext("source") or ""
    translation = message.find("translation")
    # An entry whose text left the sources is stale, not missing.
    if "%n" not in source or (translation is not None and translation.get("type") in ("vanished", "obsolete")):
        return []
    location = message.find("location")
    where = "?"
    if location is not None:
        # lupdate names the file relative to the .ts file it writes.
        filename = os.path.normpath(os.path.join(work, location.get("filename", "?")))
        filename = os.path.relpath(filename, os.path.dirname(os.path.abspath(src)))
        where = filename + ":" + location.get("line", "?")
    name = f'{context} "{source}"'
    if message.get("numerus") != "yes":
        return [f"{where}: {name} is not called with a count, so %n is never replaced"]
    if translation is None or translation.get("type") == "unfinished":
        return [f"{where}: {name} has no finished entry in the translation"]
    forms = [form.text or "" for form in translation.findall("numerusform")]
    if len(forms) < 2 or any("%n" not in form for form in forms):
        return [f"{where}: {name} needs a singular and a plural form, each with %n"]
    return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--ts", default=os.path.join(ROOT, "translations", "tovanel_en.ts"))
    parser.add_argument("src", nargs="?", default=os.path.join(ROOT, "src"))
    args = parser.parse_args()
    if not os.access(args.lupdate, os.X_OK):
        print(f"check-plurals: lupdate not found at {args.lupdate} (Debian package qt6-l10n-tools)", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as work:
        scratch = os.path.join(work, "scratch.ts")
        shutil.copyfile(args.ts, scratch)
        try:
            # The sources include each other from the source root; without it lupdate misses the namespaces.
            command = [args.lupdate, "-silent", "-locations", "absolute", "-I", args.src, args.src, "-ts", scratch]
            run = subprocess.run(command,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=LUPDATE_SECONDS)
        except subprocess.TimeoutExpired:
            # lupdate's parser loops for ever on some constructs, such as a template argument list (std::min<T>(...))
            # inside a translate call: fail with a hint instead of holding the test command up.
            print(f"check-plurals: lupdate did not finish within {LUPDATE_SECONDS} s; look for a template argument "
                  "list inside a translate or tr call", file=sys.stderr)
            return 2
        if run.returncode != 0:
            print(f"check-plurals: lupdate failed:\n{run.stdout}", file=sys.stderr)
            return 2
        tree = ET.parse(scratch)
        faults = []
        counted = 0
        for context in tree.getroot().iter("context"):
            name = context.findtext("name") or ""
            for message in context.iter("message"):
                if "%n" in (message.findtext("source") or ""):
                    counted += 1
                faults += faults_of(message, name, args.src, work)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-plurals: {len(faults)} counted text(s) lack their forms in {args.ts}")
        return 1
    print(f"check-plurals: {counted} counted texts, each with its forms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
