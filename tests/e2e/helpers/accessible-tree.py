#!/usr/bin/python3
"""Reads a running application's accessible tree over AT-SPI, as a screen reader does.

    accessible-tree.py APP dump           one line per element: depth, role, name, states, the key binding of its
                                          first action, its text (tab-separated)
    accessible-tree.py APP press ROLE NAME  runs the first action of the first element of that role and name
    accessible-tree.py APP extents ROLE NAME [CHILD]  the screen rectangle of the first element of that role and name
                                          (or of its child at that index): x, y, width and height (tab-separated)
    accessible-tree.py APP focus ROLE NAME  moves the keyboard to the first element of that role and name
    accessible-tree.py APP focused        the element with the keyboard focus: role, name, text and its index in its
                                          parent (tab-separated; -1 when its parent does not list it); a list's active
                                          descendant, focused while the field beside it has the keyboard, is passed
                                          over
    accessible-tree.py APP events SECONDS  prints "ready", then one line per focus, active-descendant, selection,
                                          caret, showing or state event of the application for that long: the event's
                                          type, its source's role and name, the role, name and states of the element
                                          it names, and the event's first detail (tab-separated)

APP is the application's name on the accessibility bus. Exits 2 when the application is not on the bus within ten
seconds, 3 when no element matches, 4 when the element refuses the focus.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

EVENTS = [
    "focus:",
    "object:active-descendant-changed",
    "object:selection-changed",
    "object:state-changed:focused",
    "object:state-changed:selected",
    "object:state-changed:checked",
    "object:state-changed:showing",
    "object:text-caret-moved",
]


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


def text_of(element):
    try:
        text = element.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, min(text.characterCount, 200)).replace("\t", " ").replace("\n", " ")


def states_of(element):
    return ",".join(sorted(pyatspi.stateToString(s) for s in element.getState().getStates()))


def listen(name, seconds):
    def described(element):
        return f"{element.getRoleName()}\t{(element.name or '').replace(chr(9), ' ')}"

    def heard(event):
        try:
            app = event.source.getApplication()
            if app is None or app.name != name:
                return
            named = event.any_data if isinstance(event.any_data, pyatspi.Accessible) else None
            detail = f"{described(named)}\t{states_of(named)}" if named is not None else "\t\t"
            print(f"{event.type}\t{described(event.source)}\t{detail}\t{event.detail1}", flush=True)
        except Exception:  # an element gone while it was read
            pass

    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(heard, kind)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()
    return 0


def main(argv):
    app = application(argv[1])
    if app is None:
        return 2
    if argv[2] == "dump":
        for depth, element in walk(app):
            states = states_of(element)
            name = (element.name or "").replace("\t", " ").replace("\n", " ")
            print(f"{depth}\t{element.getRoleName()}\t{name}\t{states}\t{key_binding(element)}\t{text_of(element)}")
        return 0
    if argv[2] == "events":
        return listen(argv[1], float(argv[3]))
    if argv[2] == "focused":
        for _, element in walk(app):
            state = element.getState()
            active_descendant = element.getRoleName() == "list item" and element.parent is not None \
                and not element.parent.getState().contains(pyatspi.STATE_FOCUSED)
            if state.contains(pyatspi.STATE_FOCUSED) and not active_descendant:
                try:
                    text = element.queryText()
                    content = text.getText(0, text.characterCount)
                except NotImplementedError:
                    content = ""
                print(f"{element.getRoleName()}\t{element.name or ''}\t{content}\t{element.getIndexInParent()}")
                return 0
        return 3
    if argv[2] == "focus":
        for _, element in walk(app):
            if element.getRoleName() == argv[3] and element.name == argv[4]:
                return 0 if element.queryComponent().grabFocus() else 4
        return 3
    if argv[2] == "extents":
        for _, element in walk(app):
            if element.getRoleName() == argv[3] and element.name == argv[4]:
                if len(argv) > 5:
                    element = element.getChildAtIndex(int(argv[5]))
                    if element is None:
                        return 3
                box = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print(f"{box.x}\t{box.y}\t{box.width}\t{box.height}")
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
