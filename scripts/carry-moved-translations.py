#!/usr/bin/env python3
"""After lupdate: a text that moved to another context (or whose context lupdate now reads right) keeps its
translation. Each unfinished entry takes the translation of a vanished or obsolete entry with the same source text
and comment; then the vanished and obsolete entries go.

    carry-moved-translations.py TS_FILE …
"""
import sys
import xml.etree.ElementTree as ET


def key_of(message):
    return (message.findtext("source") or "", message.findtext("comment") or "", message.get("numerus") == "yes")


def carry(path):
    tree = ET.parse(path)
    root = tree.getroot()
    gone = {}
    for context in root.iter("context"):
        for message in context.findall("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                gone.setdefault(key_of(message), translation)
    carried = 0
    for context in root.iter("context"):
        for message in context.findall("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") != "unfinished":
                continue
            old = gone.get(key_of(message))
            if old is None or not ("".join(old.itertext()).strip()):
                continue
            message.remove(translation)
            copy = ET.fromstring(ET.tostring(old))
            copy.attrib.pop("type", None)
            copy.tail = translation.tail
            message.append(copy)
            carried += 1
    for context in list(root.iter("context")):
        for message in context.findall("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                context.remove(message)
    for context in list(root.findall("context")):
        if context.find("message") is None:
            root.remove(context)
    ET.indent(tree, space="    ")
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    return carried


def main():
    for path in sys.argv[1:]:
        print(f"{path}: {carry(path)} translation(s) carried over")
    return 0


if __name__ == "__main__":
    sys.exit(main())
