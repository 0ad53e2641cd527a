"""Reads the field grid of the running program through the accessibility tree
(AT-SPI), as a screen reader does, and checks what it says of one key.

    read_accessible.py APPLICATION KEY EXPECTED_DESCRIPTION
    read_accessible.py APPLICATION --grid EXPECTED_DESCRIPTION
    read_accessible.py APPLICATION --history NUMBER EXPECTED_LINE

The key's cell and its value cell must both carry EXPECTED_DESCRIPTION as
their accessible description ("" for none); with --grid, the grid itself
(the line of an empty grid). With --history, the history dialog's list: its
entry NUMBER (1 the newest) must read, as its name and as its description,
the whole entry, among whose lines is EXPECTED_LINE (a change)."""
import sys
import time

import pyatspi


def find_application(name):
    for _ in range(100):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    sys.exit(f"no accessible application named {name!r}")


def find_role(node, role):
    if node.getRoleName() == role:
        return node
    for index in range(node.childCount):
        found = find_role(node.getChildAtIndex(index), role)
        if found is not None:
            return found
    return None


def find_table(node):
    return find_role(node, "table")


def read_history(application, number, expected_line):
    # The dialog may still be coming up.
    history = None
    for _ in range(50):
        history = find_role(application, "list")
        if history is not None and history.childCount > 0:
            break
        time.sleep(0.1)
    if history is None:
        sys.exit("the program shows no history list")
    entries = [history.getChildAtIndex(i) for i in range(history.childCount)]
    entries = [entry for entry in entries if entry.getRoleName() == "list item"]
    if len(entries) < number:
        sys.exit(f"the history lists {len(entries)} entries, not entry {number}")
    entry = entries[number - 1]
    lines = [line.strip() for line in entry.name.split("\n")]
    if expected_line not in lines:
        sys.exit(f"entry {number} reads {entry.name!r}, without {expected_line!r}")
    if entry.description != entry.name:
        sys.exit(f"entry {number}'s description reads {entry.description!r}, not its entry")
    print(f"history entry {number}: {entry.name!r}")


def main():
    application_name, key, expected = sys.argv[1:4]
    if key == "--history":
        read_history(find_application(application_name), int(expected), sys.argv[4])
        return
    table = find_table(find_application(application_name))
    if table is None:
        sys.exit("the program shows no table")
    if key == "--grid":
        if table.description != expected:
            sys.exit(f"the grid's description reads {table.description!r}, not {expected!r}")
        print(f"grid: {expected!r}")
        return
    cells = [table.getChildAtIndex(i) for i in range(table.childCount)]
    cells = [cell for cell in cells if cell.getRoleName() == "table cell"]
    for position, cell in enumerate(cells):
        if cell.name != key:
            continue
        # Key, mark, info, value: the value cell is the fourth of the row.
        value = cells[position + 3]
        said = (cell.description, value.description)
        if said != (expected, expected):
            sys.exit(f"{key}: the descriptions read {said!r}, not {expected!r}")
        print(f"{key}: {expected!r}")
        return
    sys.exit(f"no cell named {key!r}")


main()
