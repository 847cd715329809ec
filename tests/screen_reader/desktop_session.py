# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for a screen reader test: a virtual X display, a D-Bus session bus, an AT-SPI
bus, the Orca screen reader speaking into a stand-in speech server, and the program under test.

Everything lives in one temporary folder. On leaving the `with` block, also when a check fails or
the test is interrupted, each process started is stopped and session_janitor.py stops whatever
they started in turn and removes the folder; it does so too if the test is killed outright.
Processes orphaned on the way are this process's to reap.
"""

import ctypes
import os
import subprocess
import sys
import tempfile
import time

import speech_log_server
from session_janitor import SESSION_VARIABLE

HERE = os.path.dirname(os.path.abspath(__file__))
LIBEXEC = "/usr/libexec"  # where Debian keeps the AT-SPI bus launcher
_PR_SET_CHILD_SUBREAPER = 36
# Sanitizer settings the test run may give the program.
PASSED_TO_PROGRAM = ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")


class SetupError(Exception):
    """The desktop could not be brought up, or a tool driving it failed."""


class DesktopSession:
    def __init__(self, program, language="bg_BG.UTF-8", timeout=60):
        self.program = program
        self.language = language
        self.timeout = timeout  # for each part of the desktop to come up
        self.folder = None
        self.env = None
        self.speech = None  # what Orca says: a speech_log_server.SpeechLog
        self._server = None
        self._janitor = None
        self._processes = []  # (name, Popen), in the order started

    # -- the session ---------------------------------------------------------------------------

    def __enter__(self):
        # Processes whose parent ends before them come to this one, which reaps them at the end.
        ctypes.CDLL(None).prctl(_PR_SET_CHILD_SUBREAPER, 1)
        self.folder = tempfile.mkdtemp(prefix="merabor-screen-reader-")
        self._janitor = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "session_janitor.py"), str(os.getpid()),
             self.folder], stdin=subprocess.DEVNULL)
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start(self):
        runtime = self._subfolder("run")
        os.chmod(runtime, 0o700)
        self.env = {
            SESSION_VARIABLE: self.folder,
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self._subfolder("home"),
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": self._subfolder("config"),
            "XDG_DATA_HOME": self._subfolder("data"),
            "XDG_CACHE_HOME": self._subfolder("cache"),
            # Nothing is written to the settings of whoever runs the test.
            "GSETTINGS_BACKEND": "memory",
            "PYTHONDONTWRITEBYTECODE": "1",
            "LANG": self.language,
        }

        display = self._start_with_fd_report(
            "Xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp"])
        self.env["DISPLAY"] = f":{display}"

        bus = os.path.join(self.folder, "session-bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_with_fd_report(
            "dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--address=unix:path={bus}", "--print-address={fd}"])

        # The AT-SPI bus, with accessibility and the screen reader marked as on, as a desktop
        # has them for a user of a screen reader. The bus starts its registry, at-spi2-registryd,
        # when it is first asked for.
        self._spawn("at-spi-bus-launcher",
                    [os.path.join(LIBEXEC, "at-spi-bus-launcher"), "--launch-immediately",
                     "--a11y=1", "--screen-reader=1"])
        self._wait_until(self._accessibility_bus_is_up, "the AT-SPI bus did not come up")

        self._server, self.speech = speech_log_server.start(
            self.folder, os.path.join(self.folder, "speech.log"))
        self.env["SPEECHD_ADDRESS"] = self._server.address

        start = self.speech.mark()
        self._spawn("orca", [sys.executable, os.path.join(HERE, "start_orca.py"),
                             self._subfolder("orca-settings")])
        # Orca greets the user once it listens to the desktop.
        if self.speech.wait_for(start, bool, self.timeout) is None:
            raise SetupError(f"Orca said nothing after starting: {self.log_of('orca')}")

    def close(self):
        for _, process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
        deadline = time.monotonic() + 10
        for _, process in reversed(self._processes):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._processes = []
        if self._server:
            self._server.close()
            self._server = None
        if self.speech:
            self.speech.close()
        if self._janitor:
            self._janitor.terminate()  # its cue to clear up the rest
            self._janitor.wait()
            self._janitor = None
        self.folder = None
        while True:
            try:
                if os.waitpid(-1, os.WNOHANG)[0] == 0:
                    break
            except ChildProcessError:
                break

    # -- the program ---------------------------------------------------------------------------

    def start_program(self):
        """Starts the program and gives its window the keyboard; returns the window's id."""
        env = dict(self.env)
        env["LC_ALL"] = self.language
        env.update({name: os.environ[name] for name in PASSED_TO_PROGRAM if name in os.environ})
        process = self._spawn("program", [self.program], env=env)
        window = self._wait_until(lambda: self._program_window(process),
                                  "the program's window did not appear")
        # There is no window manager: the window is given the keyboard directly.
        self.run(["xdotool", "windowfocus", "--sync", window])
        return window

    def program_is_running(self):
        return any(name == "program" and process.poll() is None
                   for name, process in self._processes)

    def keys(self, *names):
        """Presses and releases each key in turn, as xdotool names them (Tab, Down, space...)."""
        self.run(["xdotool", "key", "--delay", "60", *names])

    def chord(self, modifier, key, times=1):
        """Presses key `times` times in quick succession while modifier is held down."""
        self.run(["xdotool", "keydown", modifier])
        try:
            self.run(["xdotool", "key", "--delay", "80", *([key] * times)])
        finally:
            self.run(["xdotool", "keyup", modifier])

    def type_text(self, text):
        self.run(["xdotool", "type", "--delay", "60", text])

    def run(self, command):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                timeout=self.timeout)
        if result.returncode != 0:
            raise SetupError(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def log_of(self, name, last=4000):
        """The end of what a process started under `name` wrote: its `last` characters, or all
        of it when `last` is None."""
        try:
            with open(os.path.join(self.folder, f"{name}.log"), encoding="utf-8",
                      errors="replace") as log:
                text = log.read()
        except (OSError, TypeError):
            return ""
        return text if last is None else text[-last:]

    def keys_were_disturbed(self):
        """Whether the program's toolkit lost track of the keys it passes to the screen reader.

        Qt holds each key back until the screen reader has said whether the key was its own, and
        waits 100 ms for that answer. On a machine too busy for Orca to answer in time, Qt writes
        this warning and lets every key it holds through at once; the answers that come later are
        then matched to the wrong keys, so a key may reach the program twice, out of turn or not
        at all. What Orca says after that is not the program's doing.
        """
        return "QSpiApplication::keyEventError" in self.log_of("program", last=None)

    # -- helpers -------------------------------------------------------------------------------

    def _subfolder(self, name):
        path = os.path.join(self.folder, name)
        os.makedirs(path, exist_ok=True)
        return path

    def _spawn(self, name, command, env=None, **options):
        with open(os.path.join(self.folder, f"{name}.log"), "ab") as log:
            process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT, **options)
        self._processes.append((name, process))
        return process

    def _start_with_fd_report(self, name, command):
        """Starts a server that writes where it listens to a file descriptor; returns that."""
        reader, writer = os.pipe()
        try:
            command = [part.replace("{fd}", str(writer)) for part in command]
            self._spawn(name, command, pass_fds=(writer,))
        finally:
            os.close(writer)
        with os.fdopen(reader) as report:
            line = report.readline().strip()
        if not line:
            raise SetupError(f"{name} did not start: {self.log_of(name)}")
        return line

    def _wait_until(self, probe, failure):
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            result = probe()
            if result:
                return result
            time.sleep(0.2)
        raise SetupError(failure)

    def _accessibility_bus_is_up(self):
        # Asked whether the launcher holds its name; a call to the name itself would have the
        # session bus start a second launcher while the first is still coming up.
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=self.env, capture_output=True, text=True, timeout=self.timeout)
        return result.returncode == 0 and "boolean true" in result.stdout

    def _program_window(self, process):
        if process.poll() is not None:
            raise SetupError(f"the program ended at once: {self.log_of('program')}")
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                env=self.env, capture_output=True, text=True, timeout=self.timeout)
        windows = result.stdout.split()
        return windows[0] if windows else None
