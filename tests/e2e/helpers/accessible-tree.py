#!/usr/bin/python3
"""Reads a running application's accessible tree over AT-SPI, as a screen reader does.

    accessible-tree.py APP dump           one line per element: depth, role, name, states, the key binding of its
                                          first action (tab-separated)
    accessible-tree.py APP press ROLE NAME  runs the first action of the first element of that role and name
    accessible-tree.py APP focused        the element with the keyboard focus: role, name and text (tab-separated)

APP is the application's name on the accessibility bus. Exits 2 when the application is not on the bus within ten
seconds, 3 when no element matches.
"""

import sys
import time

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(element, depth=0):
    yield depth, element
    for index in range(element.childCount):
        child = element.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def key_binding(element):
    try:
        action = element.queryAction()
    except NotImplementedError:
        return ""
    return (action.getKeyBinding(0) or "") if action.nActions > 0 else ""


def main(argv):
    app = application(argv[1])
    if app is None:
        return 2
    if argv[2] == "dump":
        for depth, element in walk(app):
            states = ",".join(sorted(pyatspi.stateToString(s) for s in element.getState().getStates()))
            name = (element.name or "").replace("\t", " ").replace("\n", " ")
            print(f"{depth}\t{element.getRoleName()}\t{name}\t{states}\t{key_binding(element)}")
        return 0
    if argv[2] == "focused":
        for _, element in walk(app):
            if element.getState().contains(pyatspi.STATE_FOCUSED):
                try:
                    text = element.queryText()
                    content = text.getText(0, text.characterCount)
                except NotImplementedError:
                    content = ""
                print(f"{element.getRoleName()}\t{element.name or ''}\t{content}")
                return 0
        return 3
    if argv[2] == "press":
        for _, element in walk(app):
            if element.getRoleName() == argv[3] and element.name == argv[4]:
                element.queryAction().doAction(0)
                return 0
        return 3
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
