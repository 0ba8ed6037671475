#!/usr/bin/python3
# Every calculator window of the catalog: opened from the menu bar with Alt and the
# arrow keys, its worked example typed and clicked, its answers read through AT-SPI.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import case, quorvi, screen  # noqa: E402
from harness.catalog import CATALOG  # noqa: E402


class CatalogTest(case.DesktopTest):
    def test_every_worked_example(self):
        for example in CATALOG:
            with self.subTest(window=example.entry):
                try:
                    window = quorvi.run_worked_example(self.app, example)
                    for name, text in example.answers.items():
                        screen.wait_for(lambda: quorvi.answer_text(window, name) == text, 5,
                                        f"{example.entry}: {name} to read {text!r}")
                    quorvi.close_all(self.app)
                except Exception:
                    self.restart_program()
                    raise


if __name__ == "__main__":
    case.main()
