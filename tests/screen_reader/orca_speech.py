"""What the Orca screen reader says while a user works a window from the
keyboard: Orca is started with its speech going only to its debug log, the
program is started and given the keyboard, each key is pressed on the X
server, Orca is given time to fall quiet, and what it said between that key
and the next is checked.

Orca refuses to start while another Orca of the same user runs, and it looks
for one among the processes it can see. So the test's Orca runs in a process
namespace of its own, where it sees none, beside a stand-in for the user's
Orca that must still run, untouched, when the test ends: the user's own Orca
is never ended or replaced.

Shared by the tests of the Qt window and of the browser page, which show the
same form. Run them on an X server with their own session bus and the
desktop's accessibility switched on (with_accessibility_bus.sh under
xvfb-run); nothing is played.
"""
import contextlib
import os
import re
import shutil
import signal
import subprocess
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


def form_steps(start, row, line_move=None, announcement=None):
    """What the user does in the form, from its button, and what Orca must say
    before the next key, with the field of the row the step lands on, if any:
    start as the window opens, before any key, then the words of row(field,
    value) for each move onto a row; line_move(field, value) for a move by
    plain Up or Down, where it differs, and the calculation's announcement."""
    line_move = line_move or row
    announcement = [f"Количество витков: {TURNS}"] if announcement is None else announcement

    def onto(number, value=None, say=row):
        return say(FIELDS[number - 1], DEFAULTS[number - 1] if value is None else value), FIELDS[number - 1]

    def by_line(number):
        return onto(number, say=line_move)

    # Ctrl is held down around the key, as a person presses it.
    def control(key):
        return ["keydown", "ctrl", "key", key, "keyup", "ctrl"]

    tab_onto_first, first = onto(1)
    return [
        (["start"], start, None),
        (["key", "Tab"], ["Параметры."] + tab_onto_first, first),
        (["key", "Down"], *by_line(2)),
        (["key", "Down"], *by_line(3)),
        (["key", "Up"], *by_line(2)),
        (["key", "Page_Down"], *onto(6)),
        (control("Up"), *onto(1)),
        (control("Down"), *onto(6)),
        (["key", "shift+Tab"], ["Считать push button."], None),
        (["key", "space"], announcement, None),
        (["key", "Tab"], *onto(6, TURNS)),
        (control("Up"), *onto(1)),
        (["type", "abc"], [], None),
        (["key", "shift+Tab"], ["Считать push button."], None),
        (["key", "space"], ["'abc' is not a valid floating point value."], None),
        (["key", "Return"], ["Считать push button."], None),
    ]


def cpu_ticks(pid):
    """The processor time the process has used; None once it has ended."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
    except FileNotFoundError:
        return None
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


def forked_child(launcher, output):
    """The process id, as seen from here, of the one child that launcher forks;
    if launcher ends first, the test fails at once with what it printed."""
    children = f"/proc/{launcher.pid}/task/{launcher.pid}/children"
    deadline = time.monotonic() + 30
    while launcher.poll() is None and time.monotonic() < deadline:
        with open(children) as listed:
            pids = listed.read().split()
        if pids:
            return int(pids[0])
        time.sleep(0.05)
    fail("could not be started in a process namespace of its own", launcher, output)


def fail(what, launcher, output):
    """Fails the test at once, saying why with what Orca or its launcher printed."""
    output.seek(0)
    raise SystemExit(f"Orca {what} (exit status {launcher.poll()}): {output.read().strip()}")


@contextlib.contextmanager
def orca_alone(scratch, environment):
    """Starts Orca, its speech going only to its debug log, in a process
    namespace of its own, and yields its process id once it is running and
    quiet; ends it on leaving. Out of root the namespace needs a user
    namespace too, mapping the user to itself: D-Bus admits a client by the
    user id it gives."""
    user = [] if os.geteuid() == 0 else ["--user", "--map-current-user"]
    # --kill-child: should the launcher be killed, Orca goes with it.
    with open(os.path.join(scratch, "orca.out"), "w+") as output:
        launcher = subprocess.Popen(["unshare", *user, "--pid", "--fork", "--mount-proc", "--kill-child",
                                     "orca", "--user-prefs", scratch, "--disable", "speech", "--disable",
                                     "braille", "--debug-file", os.path.join(scratch, "orca.log")],
                                    env=environment, stdout=output, stderr=subprocess.STDOUT)
        pid = forked_child(launcher, output)
        try:
            time.sleep(2)
            wait_until_quiet(pid)
            if launcher.poll() is not None:
                fail("ended as it started", launcher, output)
            yield pid
            if launcher.poll() is not None:
                fail("ended before the last step was heard", launcher, output)
        finally:
            end(pid, launcher)


def end(pid, launcher):
    """Ends Orca, which writes out the rest of its log on SIGTERM. It is the
    first process of its namespace, which only SIGKILL and the signals it
    handles reach; the launcher ignores SIGTERM and waits for it."""
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        if launcher.poll() is not None:
            return
        with contextlib.suppress(ProcessLookupError):
            os.kill(pid, signal_number)
        with contextlib.suppress(subprocess.TimeoutExpired):
            launcher.wait(timeout=15)


def hear(command, actions, scratch):
    """Starts Orca, then command, gives the window titled TITLE the keyboard
    and does each action with xdotool. Returns what Orca said from the start
    to the first action, and after each action until the next: a list of
    utterances for each. scratch is an empty folder for Orca's and the
    program's settings and Orca's log."""
    environment = dict(os.environ, HOME=scratch, XDG_RUNTIME_DIR=scratch, XDG_CONFIG_HOME=scratch,
                       LC_ALL="C.UTF-8", LANG="C.UTF-8")
    app = None
    with orca_alone(scratch, environment) as orca:
        try:
            times = [clock()]
            # In a session of its own, so that the program's helper processes end with it.
            app = subprocess.Popen(command, env=environment, start_new_session=True,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            window = subprocess.run(["xdotool", "search", "--sync", "--name", TITLE], env=environment,
                                    capture_output=True, text=True, timeout=30).stdout.split()[0]
            # There is no window manager to give the window the keyboard.
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=environment, check=True, timeout=30)
            wait_until_quiet(orca)
            for action in actions:
                times.append(clock())
                subprocess.run(["xdotool"] + action, env=environment, check=True, timeout=30)
                wait_until_quiet(orca)
            times.append(clock())
        finally:
            if app:
                os.killpg(app.pid, signal.SIGKILL)
                app.wait()
    utterances = spoken(os.path.join(scratch, "orca.log"))
    return [[text for at, text in utterances if begin <= at < end] for begin, end in zip(times, times[1:])]


def check(steps, heard):
    """Prints each step with what Orca said and returns the number of steps
    that failed. steps are (what the user did, phrases Orca must say, the
    field of the row it lands on); saying the name of any other field that no
    phrase holds fails the step too: a stale name is worse than none, and a
    move must name only the row it lands on."""
    failures = 0
    for (action, expected, landed), said in zip(steps, heard):
        missing = [phrase for phrase in expected if not any(phrase in text for text in said)]
        stale = [field for field in FIELDS if field != landed and any(field in text for text in said)
                 and not any(field in phrase for phrase in expected)]
        ok = not missing and not stale
        failures += not ok
        print(f"{'ok  ' if ok else 'FAIL'} {' '.join(action):16} {' | '.join(said)}")
        for phrase in missing:
            print(f"     not said: {phrase}")
        for field in stale:
            print(f"     said a field not moved to: {field}")
    print(f"{len(steps) - failures} passed, {failures} failed")
    return failures


@contextlib.contextmanager
def users_orca(folder):
    """A process that Orca takes for another Orca of this user, as it takes
    the user's own: this user's, named orca. Yields a check that fails unless
    it still runs, as it was, once the test's Orca has come and gone."""
    os.mkdir(folder)
    name = os.path.join(folder, "orca")
    os.symlink(shutil.which("sleep"), name)
    process = subprocess.Popen([name, "infinity"])
    try:
        yield lambda: check_untouched(process)
    finally:
        process.kill()
        process.wait()


def check_untouched(process):
    """Prints whether the process still runs or sleeps as it did, neither
    ended nor stopped, and returns it."""
    with open(f"/proc/{process.pid}/stat") as stat:
        state = stat.read().rsplit(")", 1)[1].split()[0]
    ok = process.poll() is None and state in ("S", "R")
    print(f"{'ok  ' if ok else 'FAIL'} the user's Orca still runs, untouched (state {state})")
    return ok


def run(command, steps):
    """Hears command worked through steps, the first of them the start, with
    no action, beside a stand-in for the user's Orca; 0 if Orca said what
    each step expects and the user's Orca still runs, else 1."""
    with tempfile.TemporaryDirectory(prefix="screen-reader-", ignore_cleanup_errors=True) as scratch:
        with users_orca(os.path.join(scratch, "users-orca")) as untouched:
            heard = hear(command, [action for action, _, _ in steps[1:]], scratch)
            failures = check(steps, heard)
            failures += not untouched()
    return 1 if failures else 0
