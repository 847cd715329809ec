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
Needs DISPLAY and a Wine prefix made for the run (WINEPREFIX, see cmake/wine-run); refuses to
run in any other, and in one that already has the program.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

UNINSTALL_ROOTS = [r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall",
                   r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"]
SHELL_FOLDERS = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders"

HERE = os.path.dirname(os.path.abspath(__file__))
# The program's name: its window's title, the shortcut's and the uninstall entry's.
with open(os.path.join(HERE, "..", "..", "resources", "program-name"), encoding="utf-8") as f:
    PRODUCT = next(line.strip() for line in f if not line.startswith("#"))
# Every run of Wine goes through wine-run, which runs it only in a prefix made for the run.
WINE = os.path.join(HERE, "..", "..", "cmake", "wine-run")
START_AND_EXIT = os.path.join(HERE, "start_and_exit_test.sh")
PROGRAM_WINDOW = os.path.join(HERE, "..", "program_window.sh")
# The program's maker, as the program file names it (tests/windows/resources_test.cpp).
PUBLISHER = "Разработчиците на Мерабор"
SHORTCUT_TARGET = None  # shortcut_target.exe, given on the command line
TITLED_WINDOW = None  # titled_window.exe, given on the command line
VERSION_TEXT = None  # version_text.exe, given on the command line
OLDER = ("0.90.0001", "0.9.0.1")  # an older version: as users read it, and in four numbers
UNINSTALL_KEY = UNINSTALL_ROOTS[0] + r"\Merabor"

ENV = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
ENV.pop("WINEPATH", None)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)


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
        text = open(file, encoding="utf-16").read()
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


def check_one_installation(version, expected_files, stage):
    entries = our_entries()
    check(len(entries) == 1, f"{stage}: {len(entries)} uninstall entries instead of one")
    if not entries:
        return None
    key, values = entries[0]
    check(key.startswith("HKEY_CURRENT_USER\\"), f"{stage}: the entry is not per user: {key}")
    location = values.get("InstallLocation", "")
    check(values.get("DisplayVersion") == version,
          f"{stage}: DisplayVersion {values.get('DisplayVersion')!r}, not {version!r}")
    check(values.get("Publisher") == PUBLISHER, f"{stage}: Publisher {values.get('Publisher')!r}")
    check(values.get("DisplayIcon") == f'"{location}\\merabor.exe",0',
          f"{stage}: DisplayIcon {values.get('DisplayIcon')!r}")
    check(values.get("UninstallString") == f'"{location}\\uninstall.exe"',
          f"{stage}: UninstallString {values.get('UninstallString')!r}")
    check(values.get("QuietUninstallString") == f'"{location}\\uninstall.exe" /S',
          f"{stage}: QuietUninstallString {values.get('QuietUninstallString')!r}")
    folder = unix_path(location)
    check(files_below(folder) == sorted(expected_files + ["uninstall.exe"]),
          f"{stage}: installed files {files_below(folder)}")

    shortcuts = start_menu_shortcuts()
    check(len(shortcuts) == 1, f"{stage}: {len(shortcuts)} Start menu shortcuts instead of one")
    if shortcuts:
        check(os.path.basename(shortcuts[0]) == PRODUCT + ".lnk",
              f"{stage}: the shortcut is named {os.path.basename(shortcuts[0])!r}")
        target, icon = shortcut_target_and_icon(shortcuts[0])
        check(target and target.lower() == f"{location}\\merabor.exe".lower(),
              f"{stage}: the shortcut leads to {target!r}")
        check(icon and icon.lower() == f"{location}\\merabor.exe".lower(),
              f"{stage}: the shortcut's icon is {icon!r}")
    return folder


def start_program(exe):
    """Starts an installed merabor.exe from its folder and waits for its window."""
    program = subprocess.Popen([WINE, "./merabor.exe"], cwd=os.path.dirname(exe), env=ENV,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = subprocess.run(["bash", "-c", '. "$0"; program_window "$1" 60', PROGRAM_WINDOW,
                             str(program.pid)], env=ENV, capture_output=True, text=True).stdout
    check(window.strip() != "", f"{exe} did not show its window")
    return program


def open_abbreviations(program, what):
    """Opens the program's message box of abbreviations, which holds its window until closed."""
    script = '. "$0"; open_abbreviations "$1" "$(program_window "$1" 5)"'
    opened = subprocess.run(["bash", "-c", script, PROGRAM_WINDOW, str(program.pid)], env=ENV,
                            capture_output=True, text=True)
    check(opened.returncode == 0, f"{what}: the message box did not open: {opened.stderr}")


def start_lookalike():
    """Shows a window of another program, titled as the program's window is."""
    lookalike = subprocess.Popen([WINE, TITLED_WINDOW, PRODUCT], env=ENV,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = subprocess.run(["bash", "-c", '. "$0"; program_window "$1" 60', PROGRAM_WINDOW,
                             str(lookalike.pid)], env=ENV, capture_output=True, text=True).stdout
    check(window.strip() != "", "the window of another program did not appear")
    return lookalike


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
        keyboard (the display has no window manager to give it)."""
        boxes = [window for window in subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
            env=ENV, capture_output=True, text=True).stdout.split() if window not in self.window]
        check(len(boxes) == 1, f"not one message box in front but {len(boxes)}")
        for box in boxes:
            subprocess.run(["xdotool", "mousemove", "--window", box, "20", "20", "click", "1"],
                           env=ENV)
            self.keys(key)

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


def refusal_on_folder_page(setup, folder, work):
    """Runs the setup as a user does, with `folder` given on its folder page, and goes on with
    Enter from the welcome page and from the folder page, which must refuse the folder in a
    message box. Returns the message's text, or None if no message box came; the setup is then
    ended."""
    shown = ShownSetup(setup, work, "/D=" + windows_path(folder))
    text = None
    if shown.shown:
        shown.keys("Return", "Return")
        text = shown.message()
    shown.end()
    return text


def asked_over_running_copy(setup, folder, answer, work):
    """Runs the setup as a user does over the installation in `folder` while a copy of it runs
    with its message box open, goes on with Enter from the welcome and the folder page, and
    answers the question that the copy is open with `answer` (Return: "Добре", Escape:
    "Отказ"). Returns what the question said, the running copy, and the setup, still running."""
    running = start_program(os.path.join(folder, "merabor.exe"))
    open_abbreviations(running, f"asked over a running copy, answered with {answer}")
    shown = ShownSetup(setup, work)
    said = None
    if shown.shown:
        shown.keys("Return", "Return")
        said = shown.message()
        if said is not None:
            shown.answer(answer)
    return said, running, shown


def contents_below(folder):
    """Every file below `folder` with its bytes."""
    return {name: open(os.path.join(folder, name), "rb").read() for name in files_below(folder)}


def ended(program, what):
    try:
        program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
        check(False, f"{what}: the running program was not closed")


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


def refused_over(stand_in_product, exit_code, setup, makensis, work):
    """Points the registry at a folder holding a stand-in uninstaller and runs the setup: it must
    stop without installing. Returns whether the stand-in ran."""
    folder = os.path.join(work, "registered")
    os.makedirs(folder)
    stand_in = os.path.join(folder, "uninstall.exe")
    make_uninstaller(stand_in, stand_in_product, exit_code, makensis, work)
    before = open(stand_in, "rb").read()
    run(WINE, "reg", "add", UNINSTALL_KEY, "/v", "InstallLocation", "/d", windows_path(folder),
        "/f")
    result = run(WINE, setup, "/S", check_status=False)
    check(result.returncode != 0, f"over {stand_in_product!r}: the setup reported success")
    check(not os.path.exists(os.path.join(folder, "merabor.exe")),
          f"over {stand_in_product!r}: the program was installed")
    check(open(stand_in, "rb").read() == before,
          f"over {stand_in_product!r}: the uninstaller there was replaced")
    ran = os.path.exists(os.path.join(folder, "ran.txt"))
    run(WINE, "reg", "delete", UNINSTALL_KEY, "/f")
    shutil.rmtree(folder)
    return ran


def check_version_block(setup, version):
    """The setup's version block, which Windows shows as the file's properties."""
    expected = {"ProductName": PRODUCT, "CompanyName": PUBLISHER,
                "LegalCopyright": "© " + PUBLISHER, "FileVersion": version}
    for field, text in expected.items():
        shown = run(WINE, VERSION_TEXT, windows_path(setup), field, check_status=False)
        check(shown.stdout.strip() == text,
              f"the setup's {field} is {shown.stdout.strip()!r}, not {text!r}{shown.stderr}")


def main():
    global SHORTCUT_TARGET, TITLED_WINDOW, VERSION_TEXT
    (setup, package, make_setup, makensis, icon, version, SHORTCUT_TARGET, TITLED_WINDOW,
     VERSION_TEXT) = sys.argv[1:10]
    # Wine must run in a prefix made for the run (wine-run refuses any other), without the
    # program in it.
    run(WINE, "cmd", "/c", "exit")
    if our_entries() or start_menu_shortcuts():
        sys.exit("The Wine prefix already has the program installed; a clean one is needed")
    expected = files_below(package)
    check_version_block(setup, version)
    work = tempfile.mkdtemp()
    try:
        # An older version, with a file the present one no longer has.
        older_package = os.path.join(work, "older")
        shutil.copytree(package, older_package)
        open(os.path.join(older_package, "older-only.txt"), "w").write(OLDER[0] + "\n")
        older_setup = os.path.join(work, "older-setup.exe")
        run("cmake", f"-DMAKENSIS={makensis}", f"-DFOLDER={older_package}", f"-DICON={icon}",
            f"-DVERSION_TEXT={OLDER[0]}", f"-DVERSION_NUMBER={OLDER[1]}",
            f"-DPUBLISHER={PUBLISHER}",
            f"-DOUTFILE={older_setup}", "-P", make_setup)

        # Installed while a copy of the program runs from a folder of its own (unpacked from the
        # zip, say): the setup closes every running copy first.
        running = start_program(os.path.join(older_package, "merabor.exe"))
        run(WINE, older_setup, "/S")
        ended(running, "installed while a copy ran")
        folder = check_one_installation(OLDER[0], files_below(older_package), "older version")
        if folder is None:
            sys.exit("no installation to go on with")

        # Installed over the older version while it runs: the running copy is closed first.
        running = start_program(os.path.join(folder, "merabor.exe"))
        run(WINE, setup, "/S")
        ended(running, "over the running older version")
        check_one_installation(version, expected, "over the older version")
        run(WINE, setup, "/S")
        folder = check_one_installation(version, expected, "over itself")

        # A folder that holds another program, with files named as the program's are: refused,
        # with exit code 2, before anything is changed; the installation and its running copy
        # stay as they were.
        other = os.path.join(work, "Чужда-програма")
        for name in ("LICENSE.txt", os.path.join("licences", "NOTICE.txt"), "чужда.exe"):
            os.makedirs(os.path.dirname(os.path.join(other, name)), exist_ok=True)
            open(os.path.join(other, name), "w").write(f"another program's {name}\n")
        other_before = contents_below(other)
        running = start_program(os.path.join(folder, "merabor.exe"))
        refused = run(WINE, setup, "/S", "/D=" + windows_path(other), check_status=False)
        check(refused.returncode == 2,
              f"into another program's folder: exit code {refused.returncode}, not 2")
        check(contents_below(other) == other_before,
              f"another program's folder now holds {files_below(other)}")
        check(running.poll() is None, "into another program's folder: the running copy ended")
        check_one_installation(version, expected, "refused another program's folder")
        # Chosen on the folder page, it is refused, and the setup says why.
        reason = (f"В „{windows_path(other)}“ има файлове, които не са на „{PRODUCT}“. Тя се "
                  "инсталира само в празна папка или в папката, в която вече е инсталирана")
        said = refusal_on_folder_page(setup, other, work)
        check(said_in_part(said, reason),
              f"on the folder page, another program's folder was refused with {said!r}")
        check(contents_below(other) == other_before and running.poll() is None,
              "on the folder page, another program's folder or the running copy was changed")

        # Over a copy whose message box is open, which holds its window, and beside a window of
        # another program with the same title: the copy is ended all the same, the window of
        # the other program stays, and the setup finishes.
        open_abbreviations(running, "over a copy with its message box open")
        lookalike = start_lookalike()
        over_box = run(WINE, setup, "/S", check_status=False)
        check(over_box.returncode == 0,
              f"over a copy with its message box open: exit code {over_box.returncode}")
        ended(running, "over a copy with its message box open")
        check(lookalike.poll() is None, "the window of another program with the title was closed")
        lookalike.kill()
        lookalike.wait()
        check_one_installation(version, expected, "over a copy with its message box open")

        # Not silent, the setup asks before it ends a copy with its message box open. "Отказ"
        # stops it, with exit code 1 once closed: the copy runs on and the installation is as it
        # was. "Добре" ends the copy, and the setup finishes; Enter on its last page closes it
        # and starts the program.
        question = (f"„{PRODUCT}“ е отворена. Натиснете „Добре“, за да бъде затворена и работата "
                    "да продължи, или „Отказ“, за да спрете.")
        installed = contents_below(folder)
        said, running, shown = asked_over_running_copy(setup, folder, "Escape", work)
        check(said_in_part(said, question), f"not silent, over a running copy, it said {said!r}")
        stopped = shown.exit_code()
        check(stopped == 1, f"answered \"Отказ\", the setup ended with {stopped}, not 1")
        shown.end()
        check(running.poll() is None, "answered \"Отказ\", the setup ended the running copy")
        check(contents_below(folder) == installed,
              "answered \"Отказ\", the setup changed the installation")
        check_one_installation(version, expected, "answered \"Отказ\"")
        running.kill()
        running.wait()
        said, running, shown = asked_over_running_copy(setup, folder, "Return", work)
        check(said_in_part(said, question), f"not silent, over a running copy, it said {said!r}")
        ended(running, "answered \"Добре\"")
        finished = shown.exit_code()
        check(finished == 0, f"answered \"Добре\", the setup ended with {finished}, not 0")
        shown.end()
        check_one_installation(version, expected, "answered \"Добре\"")
        started = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible",
                                  "--name", f"^{PRODUCT}$"],
                                 env=ENV, capture_output=True, text=True).stdout.split()
        check(len(started) == 1, "the setup's last page did not start the installed program")
        for window in started:
            pid = subprocess.run(["xdotool", "getwindowpid", window], env=ENV,
                                 capture_output=True, text=True).stdout.strip()
            if pid:
                os.kill(int(pid), 9)

        shortcut = start_menu_shortcuts()[0]
        target, _ = shortcut_target_and_icon(shortcut)
        started = subprocess.run([START_AND_EXIT, unix_path(target)], env=ENV)
        check(started.returncode == 0, "the installed program did not start and end as it should")

        # Uninstalled while it runs with its message box open: ended first; a file of the
        # user's stays.
        notes = os.path.join(folder, "user-notes.txt")
        open(notes, "w").write("the user's own file\n")
        running = start_program(os.path.join(folder, "merabor.exe"))
        open_abbreviations(running, "uninstalled while running")
        uninstall(folder)
        ended(running, "uninstalled while running")
        check(not our_entries(), "the uninstall entry is still there")
        check(not start_menu_shortcuts(), "a Start menu shortcut is still there")
        check(files_below(folder) == ["user-notes.txt"],
              f"after the uninstall the folder holds {files_below(folder)}")
        os.remove(notes)
        os.rmdir(folder)

        # A folder of the user's choice, named with a space and Cyrillic letters.
        chosen = run(WINE, "cmd", "/c", "echo %USERPROFILE%").stdout.strip()
        chosen += "\\Моите програми\\Мерабор за мерни единици"
        # As a user types it at a command prompt: /D= last and unquoted, which cmd passes on
        # as typed (Wine would quote an argument with a space).
        run(WINE, "cmd", "/c", f"{windows_path(setup)} /S /D={chosen}")
        folder = check_one_installation(version, expected, "in a folder of the user's choice")
        if folder is not None:
            check(os.path.normcase(folder) == os.path.normcase(unix_path(chosen)),
                  f"installed in {folder}, not in {chosen}")
            target, _ = shortcut_target_and_icon(start_menu_shortcuts()[0])
            started = subprocess.run([START_AND_EXIT, unix_path(target)], env=ENV)
            check(started.returncode == 0, "the program did not start from the chosen folder")
            uninstall(folder)
            check(not our_entries() and not start_menu_shortcuts() and not os.path.exists(folder),
                  "the installation in the chosen folder was not removed whole")

        # Where the registry says the program is, another program's uninstaller is never run,
        # and a failing one of its own stops the setup.
        check(not refused_over("Друга програма", 0, setup, makensis, work),
              "the uninstaller of another program was run")
        check(refused_over(PRODUCT, 3, setup, makensis, work),
              "the program's own uninstaller was not run")
    finally:
        shutil.rmtree(work)

    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print("The setup program installs, upgrades and uninstalls cleanly")


if __name__ == "__main__":
    main()
