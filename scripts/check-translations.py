#!/usr/bin/env python3
"""Checks every interface translation (translations/tovanel_<code>.ts, English aside: the counted-text check covers
it) against the texts of src/ as lupdate reads them today.

The sources fail first where lupdate cannot see the context a text is looked up under at run time: a tr() outside
a class (lupdate files it under the namespace; a helper's texts belong in a class with Q_DECLARE_TR_FUNCTIONS) or a
translate() whose context is not a literal (lupdate drops the text).

A translation fails when it misses a source text or leaves one unfinished or empty, keeps an entry whose text left
the sources, drops or adds a placeholder (%1, %n, %L1 …) or an "&" accelerator, or breaks its plural forms (one form
for Japanese, Chinese and Korean, two for the other languages).

    check-translations.py [--lupdate PATH] [--src DIR] [TS_FILE …]
"""
import argparse
import collections
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LUPDATE_SECONDS = 240

# Qt's plural rules: these languages have one form whatever the count.
ONE_FORM = {"ja", "zh", "ko"}
PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")
# An accelerator marks the letter after a single "&"; "&&" is a literal ampersand and "& " a plain one.
ACCELERATOR = re.compile(r"&(?!&)(?=\w)")


def code_of(path):
    name = os.path.basename(path)
    return name[len("tovanel_"):-len(".ts")]


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text.replace("%%", "")))


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def key_of(context, message):
    return (context, message.findtext("source") or "", message.findtext("comment") or "")


def faults_of(message, context, language, original):
    source = message.findtext("source") or ""
    comment = message.findtext("comment")
    name = f'{context} "{source}"' + (f" ({comment})" if comment else "")
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else "unfinished"
    if kind in ("vanished", "obsolete"):
        return [f"{name} is no longer in the sources: remove it (scripts/update-translations.sh)"]
    if kind == "unfinished":
        return [f"{name} is missing or unfinished"]
    if message.get("numerus") == "yes":
        # lupdate fits the forms to the language: count them in the file as written.
        written = original.get(key_of(context, message), translation)
        forms = [form.text or "" for form in written.findall("numerusform")]
        wanted = 1 if language in ONE_FORM else 2
        if len(forms) != wanted:
            return [f"{name} has {len(forms)} plural form(s); the language has {wanted}"]
    else:
        forms = [translation.text or ""]
    faults = []
    for form in forms:
        if not form.strip():
            faults.append(f"{name} has an empty translation")
        elif set(placeholders(form)) != set(placeholders(source)):
            faults.append(f"{name}: \"{form}\" does not carry the placeholders "
                          f"{sorted(placeholders(source))}")
        elif accelerators(form) != accelerators(source):
            faults.append(f"{name}: \"{form}\" does not carry the \"&\" accelerator of the source")
    return faults


# lupdate's word for a tr() it files under a namespace, which no translation is looked up under at run time.
NAMESPACE_CONTEXT = re.compile(r"^(.*?): Class '[^']*' lacks Q_OBJECT macro$", re.M)
# A context or source text that is not a literal: lupdate leaves the text out.
UNREADABLE_CONTEXT = re.compile(r'QCoreApplication::translate\((?=\s*[^\s"])|QCoreApplication::translate\(\s*"[^"]*",(?=\s*[^\s"])')


def unreadable_calls(text):
    """The translate and tr calls lupdate drops without a word: a translate call with a template argument list in it
    (static_cast<int>(n)), or a comment that is not a literal. Yields (offset, why)."""
    for match in re.finditer(r"(?<![\w.>:])(?:QCoreApplication::translate|tr)\(", text):
        comment_argument = 2 if match.group(0).startswith("QCoreApplication") else 1
        depth, index, quoted, arguments, current = 1, match.end(), False, [], ""
        while index < len(text) and depth:
            char = text[index]
            if quoted:
                if char == "\\":
                    current += char
                    index += 1
                    char = text[index]
                elif char == '"':
                    quoted = False
            elif char == '"':
                quoted = True
            elif char == "(":
                depth += 1
            elif char == ")":
                depth -= 1
            elif char == "<" and comment_argument == 2:
                yield match.start(), "a template argument list inside it, which lupdate drops (count into a variable first)"
                break
            elif char == "," and depth == 1:
                arguments.append(current.strip())
                current = ""
                index += 1
                continue
            if depth:
                current += char
            index += 1
        else:
            arguments.append(current.strip())
            if len(arguments) > comment_argument:
                comment = arguments[comment_argument]
                if comment and not comment.startswith('"') and comment not in ("nullptr", "NULL", "0"):
                    yield match.start(), "a comment that is not a literal, which lupdate drops the text for"


def source_faults(src, lupdate_output):
    faults = [f"{where}: tr() outside a class: lupdate cannot tell its context (use a class with "
              "Q_DECLARE_TR_FUNCTIONS)" for where in NAMESPACE_CONTEXT.findall(lupdate_output)]
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as source:
                text = source.read()
            for match in UNREADABLE_CONTEXT.finditer(text):
                number = text.count("\n", 0, match.start()) + 1
                faults.append(f"{os.path.relpath(path, os.path.dirname(src))}:{number}: translate() with a context or "
                              "text that is not a literal, which lupdate leaves out")
            for start, why in unreadable_calls(text):
                number = text.count("\n", 0, start) + 1
                faults.append(f"{os.path.relpath(path, os.path.dirname(src))}:{number}: a translate or tr call with {why}")
    return faults


def check(path, scratch):
    faults = []
    root = ET.parse(scratch).getroot()
    code = code_of(path)
    language = code.split("_")[0]
    declared = (root.get("language") or "").split("_")[0]
    if declared != language:
        faults.append(f'the file declares language "{root.get("language")}", not {language}: lrelease would apply '
                      "the wrong plural rules")
    original = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            if message.find("translation") is not None:
                original[key_of(name, message)] = message.find("translation")
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            faults += faults_of(message, name, language, original)
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--src", default=os.path.join(ROOT, "src"))
    parser.add_argument("ts", nargs="*")
    args = parser.parse_args()
    files = args.ts or sorted(f for f in glob.glob(os.path.join(ROOT, "translations", "tovanel_*.ts"))
                              if code_of(f) != "en")
    if not os.access(args.lupdate, os.X_OK):
        print(f"check-translations: lupdate not found at {args.lupdate} (Debian package qt6-l10n-tools)",
              file=sys.stderr)
        return 2
    total = 0
    with tempfile.TemporaryDirectory() as work:
        scratches = []
        for index, path in enumerate(files):
            scratch = os.path.join(work, f"{index}_{os.path.basename(path)}")
            shutil.copyfile(path, scratch)
            scratches.append(scratch)
        # With no translation besides English the sources are still read, for the faults of the sources.
        probe = os.path.join(work, "sources.ts")
        try:
            # One lupdate run over the sources updates every scratch copy: what it adds is unfinished, what it no
            # longer finds vanished. The sources include each other from the source root.
            command = [args.lupdate, "-silent", "-locations", "none",
                       "-I", args.src, args.src, "-ts", probe] + scratches
            run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                 timeout=LUPDATE_SECONDS)
        except subprocess.TimeoutExpired:
            print(f"check-translations: lupdate did not finish within {LUPDATE_SECONDS} s; look for a template "
                  "argument list inside a translate or tr call", file=sys.stderr)
            return 2
        if run.returncode != 0:
            print(f"check-translations: lupdate failed:\n{run.stdout}", file=sys.stderr)
            return 2
        for fault in source_faults(args.src, run.stdout):
            print(fault)
            total += 1
        for path, scratch in zip(files, scratches):
            faults = check(path, scratch)
            shown = os.path.relpath(path, ROOT) if path.startswith(ROOT) else path
            for fault in faults:
                print(f"{shown}: {fault}")
            total += len(faults)
    if total:
        print(f"check-translations: {total} fault(s)")
        return 1
    print(f"check-translations: {len(files)} translation(s), each complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
