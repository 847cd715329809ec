# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears from the program: Orca reads it, the keys drive it, and every text Orca
would speak is checked for what matters (the units, the list's purpose, the checked states),
not for Orca's exact sentences, which change from one Orca release and language to another.

    python3 screen_reader_test.py PROGRAM [--results-announced]

Runs on a private desktop (see desktop_session.py) under a Bulgarian locale. Each step waits, up
to a generous limit, for Orca to say what is expected, and each key is pressed only once Orca has
fallen silent; nothing depends on how fast anything is. When the machine is so busy that the
program's toolkit loses keys on their way past Orca (see DesktopSession.keys_were_disturbed), a
failed run proves nothing about the program: the run is said to be disturbed and is made again,
on a fresh desktop, up to RUNS times.

With --results-announced (the program is built with Qt 6.8 or newer, which can ask a screen reader
to announce a message), Orca must say the results as soon as "Изчисли" is pressed. Qt 6.4 has no
such way, so there the results are checked only where the user finds them: in the result boxes.
"""

import json
import os
import re
import signal
import subprocess
import sys
import traceback

sys.dont_write_bytecode = True  # nothing is written next to the sources
from desktop_session import DesktopSession, SetupError  # noqa: E402

STEP_TIMEOUT = 30  # seconds for Orca to say something expected
QUIET = 0.2  # seconds of silence from Orca before the next key
WHOLE_TIMEOUT = 480  # seconds for the whole test, below the time CTest allows it
RUNS = 3  # runs at most, when the keys of the earlier ones were disturbed
PURPOSE = "Мерна единица"
# The program's name, which is its window's title.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                       "program-name"), encoding="utf-8") as f:
    PROGRAM_NAME = next(line.strip() for line in f if not line.startswith("#"))
# What a separator row, which shows dashes, is said as.
SEPARATOR = "разделител"
# The first ten rows of the unit list as they are said, as the Down key reaches them from no unit.
FIRST_ROWS = ["Ват", "Киловат", "Мегават", "К.С", SEPARATOR, "Инч", "Милиметри", "Сантиметри",
              "Метри", "Километър"]


class Failure(Exception):
    pass


def contains(spoken, phrase):
    """Whether phrase is said as whole words in any of the texts spoken."""
    pattern = re.compile(r"(?<!\w)" + re.escape(phrase) + r"(?!\w)")
    return any(pattern.search(text) for text in spoken)


class ScreenReaderTest:
    def __init__(self, session, results_announced):
        self.s = session
        self.results_announced = results_announced
        self.speech = session.speech
        self.not_checked, self.checked = self.orca_state_words()

    def orca_state_words(self):
        """Orca's own words for a check box's two states, in the language it speaks."""
        script = ("import json; from orca import object_properties as p; "
                  "print(json.dumps(p.CHECK_BOX_INDICATORS_SPEECH[:2]))")
        words = subprocess.run([sys.executable, "-c", script], env=self.s.env, check=True,
                               capture_output=True, text=True).stdout
        return json.loads(words)

    # -- one step: do something, then wait for what Orca must say about it ---------------------

    def expect(self, action, what, condition):
        """Runs action and waits until the texts Orca speaks from then on satisfy condition."""
        self.speech.wait_for_quiet(QUIET, STEP_TIMEOUT)
        mark = self.speech.mark()
        action()
        spoken = self.speech.wait_for(mark, condition, STEP_TIMEOUT)
        if spoken is None:
            raise Failure(f"{what}\n  Orca said: {self.speech.since(mark)}")
        print(f"ok   {what}: {spoken}")
        return spoken

    def says(self, action, what, *phrases):
        return self.expect(action, what, lambda spoken: all(contains(spoken, p) for p in phrases))

    def says_state(self, action, what, name, checked):
        on, off = self.checked, self.not_checked

        def heard(spoken):
            if name and not contains(spoken, name):
                return False
            # The phrase for one state may hold the other's ("not checked", "checked").
            return contains(spoken, off) if not checked else (contains(spoken, on)
                                                              and not contains(spoken, off))
        return self.expect(action, f"{what} ({on if checked else off})", heard)

    def key(self, *names):
        return lambda: self.s.keys(*names)

    # -- what the user does ----------------------------------------------------------------------

    def run(self):
        self.says(self.s.start_program, "the window opens on the value box",
                  PROGRAM_NAME, "Стойност")

        # The unit list: its purpose when reached, then each unit the Down key chooses.
        self.says(self.key("Tab"), "Tab to the list says its purpose", PURPOSE)
        for unit in FIRST_ROWS:
            self.says(self.key("Down"), f"Down says {unit}", unit)
        self.says(self.key("shift+Tab"), "back to the value box", "Стойност")
        self.says(self.key("Tab"), "the list says its unit and still its purpose",
                  "Километър", PURPOSE)

        # The status bar's panel shows the unit; Orca reads the status bar on a double press of
        # Orca+Enter on the keypad. A press that Orca takes as single only gives the title, so
        # the double press is tried again until the status bar is read.
        self.read_status_bar("the status bar reads the unit", "Километър")

        # The scroll bar, reached backwards from the value box, says the unit it points at.
        self.says(self.key("shift+Tab"), "back to the value box", "Стойност")
        self.says(self.key("shift+Tab"), "the scroll bar says its unit", "Километър")
        self.says(self.key("Down"), "Down on the scroll bar says a separator", SEPARATOR)
        self.says(self.key("Down"), "Down on the scroll bar says Милиграм", "Милиграм")
        self.says(self.key("Up", "Up"), "Up twice on the scroll bar says Километър", "Километър")
        self.says(self.key("Up"), "Up on the scroll bar says Метри", "Метри")
        self.read_status_bar("the status bar follows the scroll bar", "Метри")
        self.says(self.key("Tab", "Tab"), "the list follows the scroll bar", "Метри", PURPOSE)

        # Results: entered, calculated and read in the first result box. Киловат is two rows
        # up; 2,5 киловата are 2500 вата.
        self.says(self.key("Home"), "Home on the list says Ват", "Ват")
        self.expect(self.key("alt+Down"), "Alt+Down opens the list", bool)
        self.says(self.key("Down"), "Down in the open list says Киловат", "Киловат")
        self.says(self.key("Down"), "Down in the open list says Мегават", "Мегават")
        self.says(self.key("Up"), "Up in the open list says Киловат", "Киловат")
        self.says(self.key("Return"), "Return chooses it: the list says it and its purpose",
                  "Киловат", PURPOSE)
        self.says(self.key("shift+Tab"), "back to the value box", "Стойност")
        self.s.type_text("2,5")
        self.says(self.key("Tab", "Tab", "Tab", "Tab"), "Tab to Изчисли", "Изчисли")
        if self.results_announced:
            def in_order(spoken):
                return any(0 <= text.find("2500 ват") < text.find("3,4 К.С") for text in spoken)
            self.expect(self.key("space"),
                        "Изчисли has the results said, in the order of the boxes", in_order)
        else:
            self.s.keys("space")
        self.says(self.key("shift+Tab", "shift+Tab"), "the first result box holds the result",
                  "Резултат 1", "2500 ват")

        # The check box and the menu entry say both states, each time.
        self.says_state(self.key("Tab"), "the check box", "Автоматично изчисляване",
                        checked=False)
        self.says_state(self.key("space"), "space on the check box", "", checked=True)
        self.says_state(self.key("space"), "space on the check box", "", checked=False)
        self.says(self.key("alt"), "Alt opens the menu bar", "Програма")
        self.says(self.key("Down"), "Down opens the menu", "Основни съкращения в програмата")
        self.says_state(self.key("Down"), "the menu entry", "Автоматично изчисляване",
                        checked=False)
        self.says(self.key("Return"), "choosing it closes the menu", "Автоматично изчисляване")
        self.says_state(self.key("shift+Tab", "Tab"), "the check box follows the menu",
                        "Автоматично изчисляване", checked=True)
        self.says(self.key("alt"), "Alt opens the menu bar again", "Програма")
        self.says(self.key("Down"), "Down opens the menu", "Основни съкращения в програмата")
        self.says_state(self.key("Down"), "the menu entry", "Автоматично изчисляване",
                        checked=True)
        self.says(self.key("Escape", "Escape"), "Escape leaves the menu",
                  "Автоматично изчисляване")

    def read_status_bar(self, what, unit, tries=5):
        """Has Orca read the status bar (its name is the program's) and waits for the unit."""

        def heard(spoken):
            return contains(spoken, "Лента на състоянието") and contains(spoken, unit)

        for attempt in range(1, tries + 1):
            self.speech.wait_for_quiet(QUIET, STEP_TIMEOUT)
            mark = self.speech.mark()
            self.s.chord("Insert", "KP_Enter", times=2)
            spoken = self.speech.wait_for(mark, heard, STEP_TIMEOUT if attempt == tries else 5)
            if spoken is not None:
                print(f"ok   {what}: {spoken}")
                return
        raise Failure(f"{what}: Orca did not say {unit}\n  Orca said: {self.speech.since(mark)}")


class Interrupted(Exception):
    pass


def interrupt(signum, _frame):
    raise Interrupted(signal.Signals(signum).name)


def run_once(program, results_announced, last_run):
    """One run on a fresh desktop: 0 when Orca said everything, 1 when it did not, None when it
    did not and the program's keys were disturbed, so that another run may tell."""
    with DesktopSession(program) as session:
        try:
            ScreenReaderTest(session, results_announced).run()
            return 0
        except Failure as failure:
            print(f"FAIL {failure}")
            print("Everything Orca said:")
            for text in session.speech.since(0):
                print(f"     {text}")
            if not session.program_is_running():
                print(f"The program ended: {session.log_of('program')}")
            if session.keys_were_disturbed():
                print("The machine was too busy: the toolkit lost track of the keys it passes "
                      "to Orca, so this run says nothing about the program.")
                return 1 if last_run else None
            return 1


def main():
    program = os.path.abspath(sys.argv[1])
    results_announced = "--results-announced" in sys.argv[2:]
    # Stopped from outside, or out of time: everything is still cleaned up on the way out.
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGALRM):
        signal.signal(signum, interrupt)
    signal.alarm(WHOLE_TIMEOUT)
    try:
        for run in range(1, RUNS + 1):
            if run > 1:
                print(f"-- run {run} of at most {RUNS}, on a fresh desktop")
            result = run_once(program, results_announced, last_run=run == RUNS)
            if result is not None:
                break
        if result:
            return result
    except SetupError as error:
        print(f"FAIL setting up the desktop: {error}")
        return 1
    except Interrupted as reason:
        print(f"FAIL interrupted by {reason}")
        return 1
    except Exception:
        traceback.print_exc()
        return 1
    print("Orca said everything it should")
    return 0


if __name__ == "__main__":
    sys.exit(main())
