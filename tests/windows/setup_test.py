#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The setup program under Wine, as a user meets it: installed silently over an older version
(while that one runs: it is closed first) and then over itself, always leaving one installation,
one Start menu shortcut and one entry under Add or Remove Programs with the right values; the
installed program starts from where the shortcut points and ends on "Изход"; the silent
uninstall ends a running copy, even one with its message box open, and removes every file it
installed, the shortcut and the entry, and nothing else. A running copy is ended by the setup
whatever it is doing, and a window of another program that has the program's title is left
alone; not silent, the setup asks first, and stops with nothing changed when told to. Installed
into a folder whose name has a space and Cyrillic letters, all of it works the same. A folder
that holds another program is refused before anything is changed. An uninstaller of another
program found where the registry says the program was installed is never run, and a failing
uninstaller of its own stops the setup. The setup names the program's maker
as the program file does.

  setup_test.py SETUP_EXE PACKAGE_FOLDER MAKE_SETUP_SCRIPT MAKENSIS ICON VERSION_TEXT
                SHORTCUT_TARGET_EXE TITLED_WINDOW_EXE VERSION_TEXT_EXE
Needs DISPLAY and a Wine prefix made for the run (WINEPREFIX, see scripts/wine-run); refuses to
run in any other, and in one that already has the program.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

UNINSTALL_ROOTS = [r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall",
                   r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"]
SHELL_FOLDERS = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders"

HERE = os.path.dirname(os.path.abspath(__file__))
# The program's name: its window's title, the shortcut's and the uninstall entry's.
with open(os.path.join(HERE, "..", "..", "resources", "program-name"), encoding="utf-8") as f:
    PRODUCT = next(line.strip() for line in f if not line.startswith("#"))
# Every run of Wine goes through wine-run, which runs it only in a prefix made for the run.
WINE = os.path.join(HERE, "..", "..", "scripts", "wine-run")
START_AND_EXIT = os.path.join(HERE, "start_and_exit_test.sh")
PROGRAM_WINDOW = os.path.join(HERE, "..", "program_window.sh")
# The program's maker, as the program file names it (tests/windows/resources_test.cpp).
PUBLISHER = "Разработчиците на Мерабор"
# Given on the command line.
SETUP = PACKAGE = MAKE_SETUP = MAKENSIS = ICON = VERSION = None
SHORTCUT_TARGET = TITLED_WINDOW = VERSION_TEXT = None  # the test's own helper programs
OLDER = ("0.90.0001", "0.9.0.1")  # an older version: as users read it, and in four numbers
UNINSTALL_KEY = UNINSTALL_ROOTS[0] + r"\Merabor"

ENV = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
ENV.pop("WINEPATH", None)


def run(*command, check_status=True):
    result = subprocess.run(command, env=ENV, capture_output=True, text=True, timeout=300)
    if check_status and result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} ended with {result.returncode}:\n"
                           f"{result.stdout}{result.stderr}")
    return result


def registry(key):
    """Every key at and below `key`, each with its values, as Wine's registry exports them; an
    export is the one faithful reading of texts outside the console's code page."""
    with tempfile.TemporaryDirectory() as folder:
        file = os.path.join(folder, "export.reg")
        if run(WINE, "reg", "export", key, file, "/y", check_status=False).returncode != 0:
            return {}
        text = Path(file).read_text(encoding="utf-16")
    keys = {}
    values = None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            values = keys.setdefault(line[1:-1], {})
        elif values is not None and line.startswith('"'):
            name, _, value = line[1:].partition('"=')
            if value.startswith('"'):
                value = re.sub(r"\\(.)", r"\1", value[1:-1])
            values[name] = value
    return keys


def unix_path(windows):
    return run(WINE, "winepath", "-u", windows).stdout.strip()


def windows_path(unix):
    return run(WINE, "winepath", "-w", unix).stdout.strip()


def our_entries():
    """Every uninstall entry, per user or per machine, that names the program."""
    entries = []
    for root in UNINSTALL_ROOTS:
        for key, values in registry(root).items():
            if values.get("DisplayName") == PRODUCT:
                entries.append((key, values))
    return entries


def shortcut_target_and_icon(path):
    """Where a Windows shortcut (.lnk) leads and its icon's file, as the system's shell reads
    them (by shortcut_target.exe)."""
    result = run(WINE, SHORTCUT_TARGET, windows_path(path), check_status=False)
    lines = result.stdout.splitlines()
    return (lines[0], lines[1]) if result.returncode == 0 and len(lines) == 2 else (None, None)


def start_menu_shortcuts():
    """Every shortcut in the user's and the machine's Start menu that leads to merabor.exe."""
    found = []
    for key, name in ((SHELL_FOLDERS, "Programs"),
                      (SHELL_FOLDERS.replace("HKCU", "HKLM"), "Common Programs")):
        folder = next(iter(registry(key).values()), {}).get(name)
        if not folder:
            continue
        for directory, _, files in os.walk(unix_path(folder)):
            for file in files:
                if file.lower().endswith(".lnk"):
                    path = os.path.join(directory, file)
                    target, _ = shortcut_target_and_icon(path)
                    if target and target.lower().endswith("merabor.exe"):
                        found.append(path)
    return found


def files_below(folder):
    return sorted(os.path.relpath(os.path.join(d, f), folder)
                  for d, _, files in os.walk(folder) for f in files)


def wine_text(traced):
    """A text as Wine's trace writes it (debugstr_w): letters outside ASCII as \\xxxx in hex."""
    return re.sub(r"\\([0-9a-f]{4}|\\)",
                  lambda m: "\\" if m.group(1) == "\\" else chr(int(m.group(1), 16)), traced)


class ShownSetup:
    """The setup run as a user runs it, not silent, with the texts of its message boxes traced
    (Wine's trace cuts long texts). Keys go to whatever window of it is in front."""

    def __init__(self, setup, work, *arguments):
        self.trace = os.path.join(work, "message-boxes.log")
        with open(self.trace, "w") as log:
            self.process = subprocess.Popen([WINE, setup, *arguments],
                                            env=dict(ENV, WINEDEBUG="-all,+msgbox"),
                                            stdout=subprocess.DEVNULL, stderr=log)
        self.window = subprocess.run(
            ["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--pid",
             str(self.process.pid), "--name", f"^Инсталиране на {PRODUCT}$"],
            env=ENV, capture_output=True, text=True).stdout.split()[:1]
        self.shown = self.window != []

    def keys(self, *names):
        """Presses each key after a pause, in which the page before it comes up."""
        for name in names:
            time.sleep(2)
            subprocess.run(["xdotool", "key", name], env=ENV)

    def message(self, timeout=20):
        """The text of the first message box shown, once it is shown, or None."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with open(self.trace, encoding="utf-8", errors="replace") as log:
                found = re.search(r'MSGBOX_OnInit L"(.*?)"', log.read())
            if found:
                return wine_text(found.group(1))
            time.sleep(0.5)
        return None

    def answer(self, key):
        """Answers the message box in front with `key`, once a click on it has given it the
        keyboard (the display has no window manager to give it). Returns how many message
        boxes were in front, each answered."""
        boxes = [window for window in subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
            env=ENV, capture_output=True, text=True).stdout.split() if window not in self.window]
        for box in boxes:
            subprocess.run(["xdotool", "mousemove", "--window", box, "20", "20", "click", "1"],
                           env=ENV)
            self.keys(key)
        return len(boxes)

    def exit_code(self, timeout=60):
        """Presses Enter on each page until the setup ends, and returns its exit code. A click
        on the page's corner first gives the setup's window the keyboard back."""
        deadline = time.monotonic() + timeout
        while self.process.poll() is None and time.monotonic() < deadline:
            for window in self.window:
                subprocess.run(["xdotool", "mousemove", "--window", window, "5", "5", "click",
                                "1"], env=ENV)
            self.keys("Return")
        return self.process.poll()

    def end(self):
        self.process.kill()
        self.process.wait()


def said_in_part(said, text):
    """Whether a message box said `text`, as far as Wine's trace, which cuts it, shows."""
    return said is not None and len(said) >= 40 and (text.startswith(said)
                                                     or said.startswith(text))


def contents_below(folder):
    """Every file below `folder` with its bytes."""
    return {name: Path(folder, name).read_bytes() for name in files_below(folder)}


def uninstall(folder):
    """Runs the uninstaller silently. It hands over to a copy of itself and returns; the entry
    goes last, so once it has gone the uninstaller has done its work."""
    run(WINE, os.path.join(folder, "uninstall.exe"), "/S")
    deadline = time.monotonic() + 120
    while our_entries() and time.monotonic() < deadline:
        time.sleep(1)


def make_uninstaller(path, product, exit_code, makensis, work):
    """A stand-in uninstaller: its version block names `product`; run, it writes ran.txt beside
    itself and ends with `exit_code`."""
    script = os.path.join(work, "stand-in.nsi")
    with open(script, "w", encoding="utf-8-sig") as file:
        file.write(f"""Unicode true
Name "stand-in"
OutFile "{path}"
RequestExecutionLevel user
SilentInstall silent
VIProductVersion "1.0.0.0"
VIAddVersionKey /LANG=1026 "ProductName" "{product}"
VIAddVersionKey /LANG=1026 "FileVersion" "1.0.0.0"
Section
    FileOpen $0 "$EXEDIR\\ran.txt" w
    FileWrite $0 "ran"
    FileClose $0
    SetErrorLevel {exit_code}
SectionEnd
""")
    run(makensis, "-V2", script)


def kill(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def ends_by_itself(program):
    """Whether a running program ends within 30 s; it is ended if not."""
    try:
        program.wait(timeout=30)
        return True
    except subprocess.TimeoutExpired:
        kill(program)
        return False


class SetupTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Wine must run in a prefix made for the run (wine-run refuses any other), without the
        # program in it.
        run(WINE, "cmd", "/c", "exit")
        if our_entries() or start_menu_shortcuts():
            raise AssertionError("The Wine prefix already has the program installed; a clean "
                                 "one is needed")
        cls.expected = files_below(PACKAGE)

    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.work)

    # -- what the test does as a user would, each step checked as it goes -----------------------

    def start_program(self, exe):
        """Starts an installed merabor.exe from its folder and waits for its window."""
        program = subprocess.Popen([WINE, "./merabor.exe"], cwd=os.path.dirname(exe), env=ENV,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(kill, program)
        window = subprocess.run(["bash", "-c", '. "$0"; program_window "$1" 60', PROGRAM_WINDOW,
                                 str(program.pid)], env=ENV, capture_output=True,
                                text=True).stdout
        self.assertNotEqual(window.strip(), "", f"{exe} did not show its window")
        return program

    def open_abbreviations(self, program, what):
        """Opens the program's message box of abbreviations, which holds its window until
        closed."""
        script = '. "$0"; open_abbreviations "$1" "$(program_window "$1" 5)"'
        opened = subprocess.run(["bash", "-c", script, PROGRAM_WINDOW, str(program.pid)],
                                env=ENV, capture_output=True, text=True)
        self.assertEqual(opened.returncode, 0,
                         f"{what}: the message box did not open: {opened.stderr}")

    def start_lookalike(self):
        """Shows a window of another program, titled as the program's window is."""
        lookalike = subprocess.Popen([WINE, TITLED_WINDOW, PRODUCT], env=ENV,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(kill, lookalike)
        window = subprocess.run(["bash", "-c", '. "$0"; program_window "$1" 60', PROGRAM_WINDOW,
                                 str(lookalike.pid)], env=ENV, capture_output=True,
                                text=True).stdout
        self.assertNotEqual(window.strip(), "", "the window of another program did not appear")
        return lookalike

    def shown_setup(self, *arguments):
        shown = ShownSetup(SETUP, self.work, *arguments)
        self.addCleanup(shown.end)
        return shown

    def ended(self, program, what):
        self.assertTrue(ends_by_itself(program), f"{what}: the running program was not closed")

    def check_one_installation(self, version, expected_files, stage):
        """One uninstall entry, per user, with the right values; the files installed; one Start
        menu shortcut, named as the program, leading to it and showing its icon. Returns the
        folder it is installed in."""
        entries = our_entries()
        self.assertEqual(len(entries), 1, f"{stage}: uninstall entries")
        key, values = entries[0]
        location = values.get("InstallLocation", "")
        self.assertTrue(key.startswith("HKEY_CURRENT_USER\\"),
                        f"{stage}: the entry is not per user: {key}")
        for name, expected in (("DisplayVersion", version), ("Publisher", PUBLISHER),
                               ("DisplayIcon", f'"{location}\\merabor.exe",0'),
                               ("UninstallString", f'"{location}\\uninstall.exe"'),
                               ("QuietUninstallString", f'"{location}\\uninstall.exe" /S')):
            with self.subTest(stage=stage, value=name):
                self.assertEqual(values.get(name), expected)
        folder = unix_path(location)
        with self.subTest(stage=stage, what="installed files"):
            self.assertEqual(files_below(folder), sorted(expected_files + ["uninstall.exe"]))

        shortcuts = start_menu_shortcuts()
        self.assertEqual(len(shortcuts), 1, f"{stage}: Start menu shortcuts")
        target, icon = shortcut_target_and_icon(shortcuts[0])
        for what, found, expected in (
                ("the shortcut's name", os.path.basename(shortcuts[0]), PRODUCT + ".lnk"),
                ("where it leads", (target or "").lower(), f"{location}\\merabor.exe".lower()),
                ("its icon", (icon or "").lower(), f"{location}\\merabor.exe".lower())):
            with self.subTest(stage=stage, what=what):
                self.assertEqual(found, expected)
        return folder

    def refusal_on_folder_page(self, folder):
        """Runs the setup as a user does, with `folder` given on its folder page, and goes on
        with Enter from the welcome page and from the folder page, which must refuse the folder
        in a message box. Returns the message's text, or None if no message box came; the setup
        is then ended."""
        shown = self.shown_setup("/D=" + windows_path(folder))
        text = None
        if shown.shown:
            shown.keys("Return", "Return")
            text = shown.message()
        shown.end()
        return text

    def asked_over_running_copy(self, folder, answer):
        """Runs the setup as a user does over the installation in `folder` while a copy of it
        runs with its message box open, goes on with Enter from the welcome and the folder page,
        and answers the question that the copy is open with `answer` (Return: "Добре", Escape:
        "Отказ"). Returns what the question said, the running copy, and the setup, still
        running."""
        running = self.start_program(os.path.join(folder, "merabor.exe"))
        self.open_abbreviations(running, f"asked over a running copy, answered with {answer}")
        shown = self.shown_setup()
        said = None
        if shown.shown:
            shown.keys("Return", "Return")
            said = shown.message()
            if said is not None:
                self.assertEqual(shown.answer(answer), 1, "message boxes in front")
        return said, running, shown

    def refused_over(self, stand_in_product, exit_code):
        """Points the registry at a folder holding a stand-in uninstaller and runs the setup: it
        must stop without installing. Returns whether the stand-in ran."""
        folder = tempfile.mkdtemp(dir=self.work)
        stand_in = os.path.join(folder, "uninstall.exe")
        make_uninstaller(stand_in, stand_in_product, exit_code, MAKENSIS, self.work)
        before = Path(stand_in).read_bytes()
        run(WINE, "reg", "add", UNINSTALL_KEY, "/v", "InstallLocation", "/d",
            windows_path(folder), "/f")
        try:
            result = run(WINE, SETUP, "/S", check_status=False)
        finally:
            run(WINE, "reg", "delete", UNINSTALL_KEY, "/f")
        self.assertNotEqual(result.returncode, 0, "the setup reported success")
        self.assertFalse(os.path.exists(os.path.join(folder, "merabor.exe")),
                         "the program was installed")
        self.assertEqual(Path(stand_in).read_bytes(), before,
                         "the uninstaller there was replaced")
        return os.path.exists(os.path.join(folder, "ran.txt"))

    # -- the tests ---------------------------------------------------------------------------

    def test_the_setups_version_block_names_the_program_and_its_maker(self):
        """The version block, which Windows shows as the file's properties."""
        for field, text in (("ProductName", PRODUCT), ("CompanyName", PUBLISHER),
                            ("LegalCopyright", "© " + PUBLISHER), ("FileVersion", VERSION)):
            with self.subTest(field=field):
                shown = run(WINE, VERSION_TEXT, windows_path(SETUP), field, check_status=False)
                self.assertEqual(shown.stdout.strip(), text, shown.stderr)

    def test_an_uninstaller_where_the_registry_points_runs_only_if_it_is_the_programs(self):
        """Where the registry says the program is, another program's uninstaller is never run,
        and a failing one of its own stops the setup."""
        for product, exit_code, runs in (("Друга програма", 0, False), (PRODUCT, 3, True)):
            with self.subTest(product=product, exit_code=exit_code):
                self.assertEqual(self.refused_over(product, exit_code), runs,
                                 "whether the uninstaller found there ran")

    def test_installs_upgrades_and_uninstalls_as_a_user_meets_it(self):
        expected = self.expected
        work = self.work
        # An older version, with a file the present one no longer has.
        older_package = os.path.join(work, "older")
        shutil.copytree(PACKAGE, older_package)
        Path(older_package, "older-only.txt").write_text(OLDER[0] + "\n")
        older_setup = os.path.join(work, "older-setup.exe")
        run("cmake", f"-DMAKENSIS={MAKENSIS}", f"-DFOLDER={older_package}", f"-DICON={ICON}",
            f"-DVERSION_TEXT={OLDER[0]}", f"-DVERSION_NUMBER={OLDER[1]}",
            f"-DPUBLISHER={PUBLISHER}",
            f"-DOUTFILE={older_setup}", "-P", MAKE_SETUP)

        # Installed while a copy of the program runs from a folder of its own (unpacked from the
        # zip, say): the setup closes every running copy first.
        running = self.start_program(os.path.join(older_package, "merabor.exe"))
        run(WINE, older_setup, "/S")
        self.ended(running, "installed while a copy ran")
        folder = self.check_one_installation(OLDER[0], files_below(older_package),
                                             "older version")

        # Installed over the older version while it runs: the running copy is closed first.
        running = self.start_program(os.path.join(folder, "merabor.exe"))
        run(WINE, SETUP, "/S")
        self.ended(running, "over the running older version")
        self.check_one_installation(VERSION, expected, "over the older version")
        run(WINE, SETUP, "/S")
        folder = self.check_one_installation(VERSION, expected, "over itself")

        # A folder that holds another program, with files named as the program's are: refused,
        # with exit code 2, before anything is changed; the installation and its running copy
        # stay as they were.
        other = os.path.join(work, "Чужда-програма")
        for name in ("LICENSE.txt", os.path.join("licences", "NOTICE.txt"), "чужда.exe"):
            os.makedirs(os.path.dirname(os.path.join(other, name)), exist_ok=True)
            Path(other, name).write_text(f"another program's {name}\n")
        other_before = contents_below(other)
        running = self.start_program(os.path.join(folder, "merabor.exe"))
        refused = run(WINE, SETUP, "/S", "/D=" + windows_path(other), check_status=False)
        with self.subTest(stage="into another program's folder"):
            self.assertEqual(refused.returncode, 2, "exit code")
            self.assertEqual(contents_below(other), other_before, "its folder was changed")
            self.assertIsNone(running.poll(), "the running copy ended")
        self.check_one_installation(VERSION, expected, "refused another program's folder")
        # Chosen on the folder page, it is refused, and the setup says why.
        reason = (f"В „{windows_path(other)}“ има файлове, които не са на „{PRODUCT}“. Тя се "
                  "инсталира само в празна папка или в папката, в която вече е инсталирана")
        said = self.refusal_on_folder_page(other)
        with self.subTest(stage="another program's folder chosen on the folder page"):
            self.assertTrue(said_in_part(said, reason), f"refused with {said!r}")
            self.assertEqual(contents_below(other), other_before, "its folder was changed")
            self.assertIsNone(running.poll(), "the running copy ended")

        # Over a copy whose message box is open, which holds its window, and beside a window of
        # another program with the same title: the copy is ended all the same, the window of
        # the other program stays, and the setup finishes.
        self.open_abbreviations(running, "over a copy with its message box open")
        lookalike = self.start_lookalike()
        over_box = run(WINE, SETUP, "/S", check_status=False)
        self.assertEqual(over_box.returncode, 0,
                         "over a copy with its message box open: the setup's exit code")
        self.ended(running, "over a copy with its message box open")
        self.assertIsNone(lookalike.poll(),
                          "the window of another program with the title was closed")
        kill(lookalike)
        self.check_one_installation(VERSION, expected, "over a copy with its message box open")

        # Not silent, the setup asks before it ends a copy with its message box open. "Отказ"
        # stops it, with exit code 1 once closed: the copy runs on and the installation is as it
        # was. "Добре" ends the copy, and the setup finishes; Enter on its last page closes it
        # and starts the program.
        question = (f"„{PRODUCT}“ е отворена. Натиснете „Добре“, за да бъде затворена и работата "
                    "да продължи, или „Отказ“, за да спрете.")
        installed = contents_below(folder)
        said, running, shown = self.asked_over_running_copy(folder, "Escape")
        stopped = shown.exit_code()
        shown.end()
        with self.subTest(stage="answered \"Отказ\""):
            self.assertTrue(said_in_part(said, question), f"over a running copy it said {said!r}")
            self.assertEqual(stopped, 1, "the setup's exit code")
            self.assertIsNone(running.poll(), "the setup ended the running copy")
            self.assertEqual(contents_below(folder), installed,
                             "the setup changed the installation")
        self.check_one_installation(VERSION, expected, "answered \"Отказ\"")
        kill(running)
        said, running, shown = self.asked_over_running_copy(folder, "Return")
        copy_ended = ends_by_itself(running)
        finished = shown.exit_code()
        shown.end()
        with self.subTest(stage="answered \"Добре\""):
            self.assertTrue(said_in_part(said, question), f"over a running copy it said {said!r}")
            self.assertTrue(copy_ended, "the running copy was not closed")
            self.assertEqual(finished, 0, "the setup's exit code")
        self.check_one_installation(VERSION, expected, "answered \"Добре\"")
        started = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible",
                                  "--name", f"^{PRODUCT}$"],
                                 env=ENV, capture_output=True, text=True).stdout.split()
        for window in started:
            pid = subprocess.run(["xdotool", "getwindowpid", window], env=ENV,
                                 capture_output=True, text=True).stdout.strip()
            if pid:
                os.kill(int(pid), 9)
        self.assertEqual(len(started), 1,
                         "the setup's last page did not start the installed program once")

        target, _ = shortcut_target_and_icon(start_menu_shortcuts()[0])
        started = subprocess.run([START_AND_EXIT, unix_path(target)], env=ENV)
        self.assertEqual(started.returncode, 0,
                         "the installed program did not start and end as it should")

        # Uninstalled while it runs with its message box open: ended first; a file of the
        # user's stays.
        notes = os.path.join(folder, "user-notes.txt")
        Path(notes).write_text("the user's own file\n")
        running = self.start_program(os.path.join(folder, "merabor.exe"))
        self.open_abbreviations(running, "uninstalled while running")
        uninstall(folder)
        self.ended(running, "uninstalled while running")
        self.assertEqual(our_entries(), [], "the uninstall entry is still there")
        self.assertEqual(start_menu_shortcuts(), [], "a Start menu shortcut is still there")
        self.assertEqual(files_below(folder), ["user-notes.txt"], "after the uninstall")
        os.remove(notes)
        os.rmdir(folder)

        # A folder of the user's choice, named with a space and Cyrillic letters.
        chosen = run(WINE, "cmd", "/c", "echo %USERPROFILE%").stdout.strip()
        chosen += "\\Моите програми\\Мерабор за мерни единици"
        # As a user types it at a command prompt: /D= last and unquoted, which cmd passes on
        # as typed (Wine would quote an argument with a space).
        run(WINE, "cmd", "/c", f"{windows_path(SETUP)} /S /D={chosen}")
        folder = self.check_one_installation(VERSION, expected, "in a folder of the user's choice")
        self.assertEqual(os.path.normcase(folder), os.path.normcase(unix_path(chosen)),
                         "installed elsewhere than in the folder chosen")
        target, _ = shortcut_target_and_icon(start_menu_shortcuts()[0])
        started = subprocess.run([START_AND_EXIT, unix_path(target)], env=ENV)
        self.assertEqual(started.returncode, 0, "the program did not start from the chosen folder")
        uninstall(folder)
        self.assertFalse(our_entries() or start_menu_shortcuts() or os.path.exists(folder),
                         "the installation in the chosen folder was not removed whole")


if __name__ == "__main__":
    (SETUP, PACKAGE, MAKE_SETUP, MAKENSIS, ICON, VERSION, SHORTCUT_TARGET, TITLED_WINDOW,
     VERSION_TEXT) = sys.argv[1:10]
    unittest.main(argv=sys.argv[:1])
