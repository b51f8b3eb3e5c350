#!/usr/bin/env python3
"""What the Orca screen reader says while a user works the window from the
keyboard: each key is pressed on the X server, Orca is given time to fall
quiet, and what it said between that key and the next is checked.

Run it on an X server with its own session bus and the desktop's
accessibility switched on (with_accessibility_bus.sh under xvfb-run):
    screen_reader_test.py PROGRAM
Orca's speech goes to its debug log only; nothing is played.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "Vintrel by Kelo"
FIELDS = [
    "Рабочая частота, кГц",
    "Сечение магнитопровода (Ae), мм^2",
    "Амплитуда индукции магнитного поля (Bs), мТл",
    "Напряжение питания, В",
    "К. заполнения",
    "Количество витков",
]
DEFAULTS = ["100", "51", "300", "12", "0.5", "предстоит посчитать"]
TURNS = "3.92156862745098"


def row(number, value=None):
    """What moving onto a row must say: its field and its value."""
    value = DEFAULTS[number - 1] if value is None else value
    return [f"{FIELDS[number - 1]} text.", f"{value} selected."]


# (what the user does, what Orca must say before the next key). Saying the
# name of any field that is not expected fails the step: a stale name is worse
# than none.
STEPS = [
    (["key", "Tab"], ["Параметры."] + row(1)),
    (["key", "Down"], row(2)),
    (["key", "Down"], row(3)),
    (["key", "Up"], row(2)),
    (["key", "Page_Down"], row(6)),
    (["key", "ctrl+Up"], row(1)),
    (["key", "ctrl+Down"], row(6)),
    (["key", "shift+Tab"], ["Считать push button."]),
    (["key", "space"], [f"Количество витков: {TURNS}"]),
    (["key", "Tab"], row(6, TURNS)),
    (["key", "ctrl+Up"], row(1)),
    (["type", "abc"], []),
    (["key", "shift+Tab"], ["Считать push button."]),
    (["key", "space"], ["'abc' is not a valid floating point value."]),
    (["key", "Return"], ["Считать push button."]),
]


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wait_until_quiet(pid, quiet_for=1.0, at_most=15.0):
    """Waits until the process has used no processor time for quiet_for seconds."""
    start = time.monotonic()
    last, since = cpu_ticks(pid), time.monotonic()
    while time.monotonic() - start < at_most:
        time.sleep(0.1)
        now = cpu_ticks(pid)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet_for:
            return
    raise SystemExit(f"Orca did not fall quiet within {at_most} s")


def clock():
    """Now, as Orca's log lines give the time."""
    now = time.time()
    return time.strftime("%H:%M:%S", time.localtime(now)) + f".{int(now % 1 * 1e6):06d}"


def spoken(log):
    """(time, utterance) for every utterance in Orca's debug log."""
    pattern = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)' ?\{")
    with open(log, encoding="utf-8", errors="replace") as lines:
        return [(m.group(1), m.group(2).strip()) for m in map(pattern.match, lines) if m]


def main(program):
    scratch = tempfile.mkdtemp(prefix="screen-reader-")
    log = os.path.join(scratch, "orca.log")
    environment = dict(os.environ, HOME=scratch, XDG_RUNTIME_DIR=scratch, XDG_CONFIG_HOME=scratch,
                       LC_ALL="C.UTF-8", LANG="C.UTF-8")
    orca = subprocess.Popen(["orca", "--user-prefs", scratch, "--disable", "speech", "--disable", "braille",
                             "--debug-file", log], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = None
    try:
        time.sleep(2)
        wait_until_quiet(orca.pid)
        times = [clock()]
        app = subprocess.Popen([program], env=environment)
        window = subprocess.run(["xdotool", "search", "--sync", "--name", TITLE], env=environment,
                                capture_output=True, text=True, timeout=30).stdout.split()[0]
        # There is no window manager to give the window the keyboard.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=environment, check=True, timeout=30)
        wait_until_quiet(orca.pid)
        for action, _ in STEPS:
            times.append(clock())
            subprocess.run(["xdotool"] + action, env=environment, check=True, timeout=30)
            wait_until_quiet(orca.pid)
        times.append(clock())
    finally:
        if app:
            app.kill()
        orca.send_signal(signal.SIGTERM)  # it writes out the rest of its log as it ends
        try:
            orca.wait(timeout=15)
        except subprocess.TimeoutExpired:
            orca.kill()

    utterances = spoken(log)
    failures = 0
    checks = [(["start"], ["Считать push button."])] + STEPS
    for (action, expected), begin, end in zip(checks, times, times[1:]):
        said = [text for at, text in utterances if begin <= at < end]
        heard = " | ".join(said)
        missing = [phrase for phrase in expected if not any(phrase in text for text in said)]
        stale = [field for field in FIELDS
                 if any(field in text for text in said) and not any(field in phrase for phrase in expected)]
        ok = not missing and not stale
        failures += not ok
        print(f"{'ok  ' if ok else 'FAIL'} {' '.join(action):16} {heard}")
        for phrase in missing:
            print(f"     not said: {phrase}")
        for field in stale:
            print(f"     said a field not moved to: {field}")
    print(f"{len(checks) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
