#!/usr/bin/env python3
"""The setup program under Wine, as a user meets it: installed silently over an older version
and then over itself, always leaving one installation, one Start menu shortcut and one entry
under Add or Remove Programs with the right values; the installed program starts from where
the shortcut points and ends on "Изход"; the silent uninstall removes every file it installed,
the shortcut and the entry, and nothing else.

  setup_test.py SETUP_EXE PACKAGE_FOLDER START_AND_EXIT_TEST MAKE_SETUP_SCRIPT MAKENSIS ICON
Needs WINEPREFIX (a prefix made for the run) and DISPLAY.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

PRODUCT = "Мерабор за мерни единици"
UNINSTALL_ROOTS = [r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall",
                   r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"]
SHELL_FOLDERS = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders"

ENV = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
           LANG="C.UTF-8", LC_ALL="C.UTF-8")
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
        if run("wine", "reg", "export", key, file, "/y", check_status=False).returncode != 0:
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


def unix_path(windows_path):
    return run("winepath", "-u", windows_path).stdout.strip()


def our_entries():
    """Every uninstall entry, per user or per machine, that names the program."""
    entries = []
    for root in UNINSTALL_ROOTS:
        for key, values in registry(root).items():
            if values.get("DisplayName") == PRODUCT:
                entries.append((key, values))
    return entries


def shortcut_target_and_icon(path):
    """The local target path and the icon location of a Windows shortcut (.lnk) file."""
    data = open(path, "rb").read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x01:  # a target ID list
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x02:  # link information
        size, header, _, _, base, _, _ = struct.unpack_from("<7I", data, at)
        if header >= 0x24:
            unicode_base = struct.unpack_from("<I", data, at + 0x1C)[0]
            end = data.index(b"\0\0", at + unicode_base)
            end += (end - (at + unicode_base)) % 2
            target = data[at + unicode_base:end].decode("utf-16-le")
        else:
            target = data[at + base:data.index(b"\0", at + base)].decode("latin-1")
        at += size
    is_unicode = flags & 0x80
    icon = None
    for bit in (0x04, 0x08, 0x10, 0x20, 0x40):  # name, path, folder, arguments, icon
        if not flags & bit:
            continue
        count = struct.unpack_from("<H", data, at)[0]
        at += 2
        length = count * 2 if is_unicode else count
        text = data[at:at + length].decode("utf-16-le" if is_unicode else "latin-1").rstrip("\0")
        at += length
        if bit == 0x40:
            icon = text
    return target, icon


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
    check(values.get("Publisher") == "Merabor developers", f"{stage}: Publisher {values}")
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


def main():
    setup, package, start_and_exit, make_setup, makensis, icon = sys.argv[1:7]
    expected = files_below(package)
    work = tempfile.mkdtemp()
    try:
        # An older version, with a file the present one no longer has.
        older_package = os.path.join(work, "older")
        shutil.copytree(package, older_package)
        open(os.path.join(older_package, "older-only.txt"), "w").write("1.00.0064\n")
        older_setup = os.path.join(work, "older-setup.exe")
        run("cmake", f"-DMAKENSIS={makensis}", f"-DFOLDER={older_package}", f"-DICON={icon}",
            "-DVERSION_TEXT=1.00.0064", "-DVERSION_NUMBER=1.0.0.64", f"-DOUTFILE={older_setup}",
            "-P", make_setup)

        check(not our_entries() and not start_menu_shortcuts(), "the prefix is not clean")
        run("wine", older_setup, "/S")
        check_one_installation("1.00.0064", files_below(older_package), "older version")

        run("wine", setup, "/S")
        check_one_installation("1.00.0065", expected, "over the older version")
        run("wine", setup, "/S")
        folder = check_one_installation("1.00.0065", expected, "over itself")
        if folder is None:
            sys.exit("no installation to go on with")

        shortcut = start_menu_shortcuts()[0]
        target, _ = shortcut_target_and_icon(shortcut)
        started = subprocess.run([start_and_exit, unix_path(target)], env=ENV)
        check(started.returncode == 0, "the installed program did not start and end as it should")

        # The uninstaller hands over to a copy of itself and returns: wait for its work.
        notes = os.path.join(folder, "user-notes.txt")
        open(notes, "w").write("the user's own file\n")
        run("wine", os.path.join(folder, "uninstall.exe"), "/S")
        # The entry goes last: once it has gone, the uninstaller has done its work.
        deadline = time.monotonic() + 120
        while our_entries() and time.monotonic() < deadline:
            time.sleep(1)
        check(not our_entries(), "the uninstall entry is still there")
        check(not start_menu_shortcuts(), "a Start menu shortcut is still there")
        check(files_below(folder) == ["user-notes.txt"],
              f"after the uninstall the folder holds {files_below(folder)}")
        os.remove(notes)
        os.rmdir(folder)
    finally:
        shutil.rmtree(work)

    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print("The setup program installs, upgrades and uninstalls cleanly")


if __name__ == "__main__":
    main()
