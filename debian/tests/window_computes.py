"""The installed window starts on the X server it is given, and Enter on its
button puts the defaults' turn count into the table, as a screen reader
reads it through the desktop's accessibility bus; it ends cleanly. window-computes runs it
under xvfb-run and dbus-run-session."""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TITLE = "Vintrel by Kelo"
TURN_COUNT = "3.92156862745098"


def texts(node, depth=0):
    """Every name and text in the accessible tree under node."""
    if node is None or depth > 20:
        return
    yield node.get_name() or ""
    text = node.get_text_iface()
    if text is not None:
        yield Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
    for index in range(node.get_child_count()):
        yield from texts(node.get_child_at_index(index), depth + 1)


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def wait_for(what, condition, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAILED: {what}")


def main():
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
    program = subprocess.Popen(["/usr/bin/vintrel"], env=dict(os.environ, LC_ALL="C.UTF-8"))
    try:
        window = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                                 f"^{TITLE}$"], check=True, capture_output=True, text=True).stdout.split()[0]
        app = wait_for("the window is not on the accessibility bus", lambda: application(program.pid))
        wait_for("the table is not on the accessibility bus", lambda: "Считать" in texts(app))
        if TURN_COUNT in texts(app):
            sys.exit("FAILED: the turn count is shown before the button is pressed")
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "Return"], check=True)
        wait_for(f"row 6 does not show {TURN_COUNT}", lambda: TURN_COUNT in texts(app))
        # Without a window manager to close it, it ends as a session's end ends it.
        program.terminate()
        code = program.wait(timeout=20)
        if code != 0:
            sys.exit(f"FAILED: the window ended with exit code {code}")
    finally:
        if program.poll() is None:
            program.kill()
    print(f"the window computed {TURN_COUNT}")


if __name__ == "__main__":
    main()
