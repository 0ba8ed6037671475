#!/usr/bin/python3
# Drag and drop with a real pointer: digits clicked on the NumberPad, its text selected
# and dragged into a Home Loan field; an answer dragged into an entry field.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import case, quorvi, screen  # noqa: E402
from harness.catalog import window_for  # noqa: E402
from harness.screen import Role  # noqa: E402


def empty(field):
    screen.click(field)
    screen.key("ctrl+a", "Delete")
    screen.wait_for(lambda: screen.text_of(field) == "", 5, f"{screen.label(field)} to be empty")


class DragAndDropTest(case.DesktopTest):
    def test_number_pad_text_dragged_into_a_field(self):
        quorvi.choose_from_menu(self.app, "Home", "Home Loan")
        window = quorvi.child_window(self.app, "Home Loan")
        principle = quorvi.entry(window, "Principle")
        empty(principle)
        quorvi.choose_from_menu(self.app, "File", "NumberPad")
        pad = quorvi.top_level(self.app, "Brellwick")
        for digit in ["1", "2", ".", "5"]:
            screen.click(screen.find(pad, Role.PUSH_BUTTON, digit))
        display = screen.find(pad, Role.TEXT)
        screen.wait_for(lambda: screen.text_of(display) == "12.5", 5,
                        f"the pad to show 12.5 (shows {screen.text_of(display)!r})")
        screen.click(display)
        screen.key("ctrl+a")  # selects the number
        screen.drag(screen.centre(display), screen.centre(principle))
        screen.wait_for(lambda: screen.text_of(principle) == "12.5", 5,
                        f"the drop to put 12.5 into Principle (holds {screen.text_of(principle)!r})")

    def test_answer_dragged_into_a_field(self):
        window = quorvi.run_worked_example(self.app, window_for("Home Loan"))
        payment = quorvi.answer(window, "Monthly Payment")
        screen.wait_for(lambda: quorvi.answer_text(window, "Monthly Payment") == "$733.76", 5, "the answer")
        years = quorvi.entry(window, "Number of Years")
        empty(years)
        screen.drag(screen.centre(payment), screen.centre(years))
        screen.wait_for(lambda: screen.text_of(years) == "733.76", 5,
                        f"the drop to put 733.76 into Number of Years (holds {screen.text_of(years)!r})")


if __name__ == "__main__":
    case.main()
