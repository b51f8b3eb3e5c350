#!/usr/bin/env python3
"""What the Orca screen reader says while a user works the window from the
keyboard: the steps and the machinery are orca_speech's, shared with the
page's test.

Run it on an X server with its own session bus and the desktop's
accessibility switched on (with_accessibility_bus.sh under xvfb-run):
    screen_reader_test.py PROGRAM
"""
import sys

from orca_speech import form_steps, run


def row(field, value):
    """What moving onto a row must say: its field and its value."""
    return [f"{field} text.", f"{value} selected."]


if __name__ == "__main__":
    sys.exit(run([sys.argv[1]], form_steps(["Считать push button."], row)))
