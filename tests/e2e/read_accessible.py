"""Reads the field grid of the running program through the accessibility tree
(AT-SPI), as a screen reader does, and checks what it says of one key.

    read_accessible.py APPLICATION KEY EXPECTED_DESCRIPTION
    read_accessible.py APPLICATION --grid EXPECTED_DESCRIPTION

The key's cell and its value cell must both carry EXPECTED_DESCRIPTION as
their accessible description ("" for none); with --grid, the grid itself
(the line of an empty grid)."""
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


def find_table(node):
    if node.getRoleName() == "table":
        return node
    for index in range(node.childCount):
        found = find_table(node.getChildAtIndex(index))
        if found is not None:
            return found
    return None


def main():
    application_name, key, expected = sys.argv[1:4]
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
