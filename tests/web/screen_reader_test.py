#!/usr/bin/env python3
"""What the Orca screen reader says while a user works the page from the
keyboard in Chromium, as the Qt window's test hears the window: the page is
served from the built site on 127.0.0.1 and opened in Debian's Chromium, in a
window of its own on the X server, with its accessibility switched on.

Run it as the Qt window's test is run (with_accessibility_bus.sh under
xvfb-run):
    screen_reader_test.py SITE
"""
import functools
import http.server
import json
import os
import sys
import tempfile
import threading

from orca_speech import form_steps, run


# The page takes the focus for its button as it loads, which Orca does not
# announce: with its speech on, it reads the page from there.
START = []


def row(field, value):
    """What moving onto a row must say: its field and its value, selected."""
    return [f"{field} entry {value} selected."]


def line_move(field, value):
    """Plain Up and Down in a text field of a page are caret moves to Orca,
    which takes the field that has the caret without announcing it and reads
    its text: the value, and no other row's field."""
    return [value]


# Orca presents a live region as a message, which it does not speak with its
# speech off; what the region says is checked in Chromium's tree.
ANNOUNCEMENT = []


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile WebAssembly as it streams in only when it comes as such.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def main(site):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(SiteHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        with tempfile.TemporaryDirectory(prefix="screen-reader-chromium-") as profile:
            # Chromium would offer to translate the Russian page, in a bubble Orca reads.
            os.makedirs(os.path.join(profile, "Default"))
            with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
                json.dump({"translate": {"enabled": False}}, preferences)
            return run(["/usr/bin/chromium", "--force-renderer-accessibility", "--no-sandbox", "--no-first-run",
                        f"--user-data-dir={profile}", "--disable-gpu", "--password-store=basic",
                        "--disable-background-networking", "--disable-component-update", "--disable-sync",
                        "--window-size=800,760",
                        f"--app=http://127.0.0.1:{server.server_port}/vintrel.html"], form_steps(START, row, line_move, ANNOUNCEMENT))
    finally:
        server.shutdown()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
