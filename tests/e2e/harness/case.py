# The frame of every end-to-end test file: one private desktop per file (per CTest
# test), the program started afresh for each test method with a new HOME, and the
# whole desktop stopped at the end. The program under test is the first argument
# (CTest passes the built one), or QUORVI_PROGRAM, so that the suite can also be run
# against another build: tests/e2e/<file>.py /path/to/quorvi [unittest options].
import os
import sys
import unittest

from harness.desktop import Desktop

PROGRAM = os.environ.get("QUORVI_PROGRAM")
ARTIFACTS = os.environ.get("QUORVI_E2E_ARTIFACTS")


class DesktopTest(unittest.TestCase):
    locale = "en_US.UTF-8"
    desktop = None

    @classmethod
    def setUpClass(cls):
        if not PROGRAM or not os.access(PROGRAM, os.X_OK):
            raise FileNotFoundError(f"no program to test: {PROGRAM!r}")
        cls.desktop = Desktop(PROGRAM, locale=cls.locale).start()
        # Only now may the AT-SPI client library start: it finds this desktop's buses.
        global screen
        from harness import screen

    @classmethod
    def tearDownClass(cls):
        if cls.desktop:
            cls.desktop.stop()

    def setUp(self):
        self.start_program()
        self.addCleanup(self._stop_program)

    def start_program(self):
        self.desktop.start_program()
        from harness import screen
        self.app = screen.application()
        self.frame = screen.find(self.app, screen.Role.FRAME, timeout=30)
        screen.wait_for(lambda: screen.has_state(self.frame, screen.State.ACTIVE), 30,
                        "the frame to be the active window")

    def restart_program(self):
        """A fresh start after a failed case, so that the next one is not hurt by it."""
        self.desktop.stop_program()
        self.start_program()

    def _stop_program(self):
        result = self._outcome.result
        failed = any(test is self or getattr(test, "test_case", None) is self
                     for test, _ in result.failures + result.errors)
        if failed:
            name = self.id().rsplit(".", 1)[-1]
            folder = ARTIFACTS or self.desktop.work
            os.makedirs(folder, exist_ok=True)
            shot = self.desktop.screenshot(os.path.join(folder, f"{name}.png"))
            print(f"\nscreenshot of the failure: {shot}", file=sys.stderr)
        self.desktop.stop_program()
        log = self.desktop.program_log() if failed else ""
        if log.strip():
            print(f"program output:\n{log[-3000:]}", file=sys.stderr)


def main():
    global PROGRAM
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
