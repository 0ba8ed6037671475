#!/usr/bin/python3
# A real screen reader: Orca runs on this desktop's accessibility bus with its debug
# output in a file; Home Loan is filled and computed by keyboard, and the answer must be
# spoken. Skipped where Orca is not installed.
import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import case, quorvi, screen  # noqa: E402


def spoken(debug_file):
    """The lines Orca sent to speech, from its debug output."""
    try:
        with open(debug_file, errors="replace") as log:
            return [line.strip() for line in log if "SPEECH OUTPUT" in line]
    except FileNotFoundError:
        return []


@unittest.skipUnless(shutil.which("orca"), "Orca is not installed (Debian package orca); skipped")
class OrcaTest(case.DesktopTest):
    def start_orca(self):
        self.debug_file = os.path.join(self.desktop.work, "orca-debug.out")
        prefs = os.path.join(self.desktop.home, "orca")
        os.makedirs(prefs, exist_ok=True)
        env = os.environ.copy()
        env.update({"HOME": self.desktop.home, "XDG_RUNTIME_DIR": self.desktop.work,
                    "XDG_CONFIG_HOME": os.path.join(self.desktop.home, ".config"),
                    "GSETTINGS_BACKEND": "memory", "LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8"})
        self.desktop._spawn("orca", ["orca", "--replace", "-u", prefs, "--debug-file", self.debug_file], env=env)
        screen.application("orca", timeout=60)
        # Orca is ready when it has read the focused window aloud once.
        screen.wait_for(lambda: spoken(self.debug_file), 60, "Orca to speak for the first time")
        screen.settle(2)  # its key handling is set up after its first words

    def test_answer_is_spoken_after_calculate(self):
        self.start_orca()
        # Opened with the mouse: with Orca listening for keys, a lone Alt does not reach
        # the menu bar (see the closing note of this suite); the answer is what is tested.
        quorvi.choose_with_mouse(self.app, "Home", "Home Loan")
        quorvi.child_window(self.app, "Home Loan")
        screen.wait_for(lambda: any("Payments per Year" in line for line in spoken(self.debug_file)), 20,
                        "Orca to speak the first field")
        for keys in [["Tab"], ["ctrl+a"], None, ["Tab"], ["Tab"], ["ctrl+a"], None, ["Tab"]]:
            if keys:
                screen.key(*keys)
            elif screen.focused(self.app).get_name() == "Number of Years":
                screen.type_text("30")
            else:
                screen.type_text("100000")
        screen.wait_for(lambda: screen.focused(self.app).get_name() == "Calculate", 5, "Tab to reach Calculate")
        before = len(spoken(self.debug_file))
        screen.key("space")
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and not any("733.76" in line for line in spoken(self.debug_file)[before:]):
            screen.settle(0.2)
        said = spoken(self.debug_file)[before:]
        self.assertTrue(any("733.76" in line for line in said), f"Orca did not speak 733.76; it said: {said}")


if __name__ == "__main__":
    case.main()
