#!/usr/bin/python3
# Home Loan as a user meets it: opened from the menu bar by keyboard, filled by clicking
# into each field and typing, the Tab order walked, Calculate pressed with the mouse and
# with Space; the answers, the answer menu, the tape and the warning box read back as
# an assistive tool and the clipboard show them.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import case, quorvi, screen  # noqa: E402
from harness.screen import Role, State  # noqa: E402

FIELDS = [("Payments per Year", "12"), ("Number of Years", "30"), ("Interest", "8.0"),
          ("Principle", "100000")]
ANSWERS = {"Number of Payments": "360", "Monthly Payment": "$733.76", "Total Interest": "$164,155.25",
           "Total Due": "$264,155.25"}


class HomeLoanTest(case.DesktopTest):
    def open_home_loan(self):
        quorvi.choose_from_menu(self.app, "Home", "Home Loan")
        window = quorvi.child_window(self.app, "Home Loan")
        for name, text in FIELDS:
            quorvi.fill(quorvi.entry(window, name), text)
        return window

    def assert_answers(self, window):
        for name, text in ANSWERS.items():
            screen.wait_for(lambda: quorvi.answer_text(window, name) == text, 5,
                            f"{name} to read {text!r}")

    def test_typed_and_calculated_with_the_mouse(self):
        window = self.open_home_loan()
        screen.click(quorvi.button(window, "Calculate"))
        self.assert_answers(window)
        # The computation writes the principle back in the money form.
        self.assertEqual(screen.text_of(quorvi.entry(window, "Principle")), "$100,000.00")

    def test_tab_order_and_space_on_calculate(self):
        window = self.open_home_loan()
        screen.click(quorvi.entry(window, "Payments per Year"))
        order = []
        for _ in range(len(FIELDS)):
            screen.key("Tab")
            screen.settle(0.1)
            order.append(screen.label(screen.focused(self.app)))
        self.assertEqual(order, ["text 'Number of Years'", "text 'Interest'", "text 'Principle'",
                                 "push button 'Calculate'"])
        screen.key("space")
        self.assert_answers(window)

    def test_copy_plain_number_from_the_answer_menu(self):
        window = self.open_home_loan()
        screen.click(quorvi.button(window, "Calculate"))
        self.assert_answers(window)
        screen.click(quorvi.context_menu_item(self.app, quorvi.answer(window, "Monthly Payment"),
                                              "Copy plain number"))
        screen.wait_for(lambda: screen.clipboard() == "733.76", 5,
                        f"the clipboard to hold 733.76 (holds {screen.clipboard()!r})")

    def test_tape_lists_the_last_calculation(self):
        window = self.open_home_loan()
        screen.click(quorvi.button(window, "Calculate"))
        screen.key("ctrl+t")
        tape = quorvi.top_level(self.app, "Tape")
        screen.wait_for(lambda: any("733.76" in (node.get_name() or "") + (screen.text_of(node) or "")
                                    for node in screen.descendants(tape)), 5,
                        "the tape to list the Home Loan answer $733.76")
        screen.key("Escape")
        screen.wait_for(lambda: not screen.has_state(tape, State.SHOWING), 5, "Escape to close the Tape window")

    def test_bad_entry_gives_an_alert_and_the_focus_back(self):
        quorvi.choose_from_menu(self.app, "Home", "Home Loan")
        window = quorvi.child_window(self.app, "Home Loan")
        quorvi.fill(quorvi.entry(window, "Number of Years"), "30")
        quorvi.fill(quorvi.entry(window, "Interest"), "eight")
        quorvi.fill(quorvi.entry(window, "Principle"), "100000")
        screen.click(quorvi.button(window, "Calculate"))
        alert = quorvi.warning_box(self.app)
        texts = [node.get_name() or "" for node in screen.descendants(alert)] + [alert.get_name() or "",
                                                                                 alert.get_description() or ""]
        self.assertTrue(any("Interest" in text for text in texts),
                        f"the alert does not name the field at fault: {texts}")
        screen.key("Return")
        screen.wait_for(lambda: not screen.has_state(alert, State.SHOWING), 5, "Enter to close the warning box")
        interest = quorvi.entry(window, "Interest")
        screen.wait_for(lambda: screen.has_state(interest, State.FOCUSED), 5,
                        f"the focus back in Interest (it is on {screen.label(screen.focused(self.app))})")


if __name__ == "__main__":
    case.main()
