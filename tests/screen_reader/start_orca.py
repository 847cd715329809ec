# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the Orca screen reader from its Python module, with its settings kept in the folder given.

    python3 start_orca.py SETTINGS_FOLDER

Orca's own launcher is not used: it looks for every Orca process of the user and may stop them.
Speech goes wherever SPEECHD_ADDRESS points; braille, sounds and key echo are off, so that what is
recorded is what Orca says about the program.
"""

import sys

from orca import orca

SETTINGS = {
    "enableSpeech": True,
    "enableBraille": False,
    "enableSound": False,
    "enableKeyEcho": False,
}


def settings_manager():
    if hasattr(orca, "getSettingsManager"):
        return orca.getSettingsManager()
    from orca import settings_manager as module  # newer Orca releases

    return module.get_manager() if hasattr(module, "get_manager") else module.getManager()


def main():
    manager = settings_manager()
    manager.activate(sys.argv[1], SETTINGS)
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
