#!/usr/bin/python3
# One journey of a German user: the program in German (its catalog follows the locale),
# Home Loan ("Darlehen") reached through the menu "Haushalt", its worked example typed
# with decimal commas and computed with the window's own defaults; answers in the
# German money form.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import case, quorvi, screen  # noqa: E402


class GermanTest(case.DesktopTest):
    locale = "de_DE.UTF-8"

    def test_home_loan_with_german_settings(self):
        quorvi.choose_from_menu(self.app, "Haushalt", "Darlehen")
        window = quorvi.child_window(self.app, "Darlehen")
        quorvi.fill(quorvi.entry(window, "Laufzeit in Jahren"), "30")
        quorvi.fill(quorvi.entry(window, "Zinssatz"), "8,0")
        quorvi.fill(quorvi.entry(window, "Darlehensbetrag"), "100000")
        screen.click(quorvi.button(window, "Berechnen"))
        screen.wait_for(lambda: quorvi.answer_text(window, "Monatliche Rate") == "733,76 €", 5,
                        "Monthly Payment to read 733,76 €")
        self.assertEqual(quorvi.answer_text(window, "Gesamtbetrag"), "264.155,25 €")
        quorvi.fill(quorvi.entry(window, "Zinssatz"), "6,5")
        screen.click(quorvi.button(window, "Berechnen"))
        screen.wait_for(lambda: quorvi.answer_text(window, "Monatliche Rate") == "632,07 €", 5,
                        "Monthly Payment at 6,5 % to read 632,07 €")

    def test_home_loan_computes_with_its_defaults(self):
        quorvi.choose_from_menu(self.app, "Haushalt", "Darlehen")
        window = quorvi.child_window(self.app, "Darlehen")
        # The window's own default interest must read back under these settings.
        self.assertEqual(screen.text_of(quorvi.entry(window, "Zinssatz")), "8,0")
        quorvi.fill(quorvi.entry(window, "Laufzeit in Jahren"), "30")
        quorvi.fill(quorvi.entry(window, "Darlehensbetrag"), "100000")
        screen.click(quorvi.button(window, "Berechnen"))
        screen.wait_for(lambda: quorvi.answer_text(window, "Monatliche Rate") == "733,76 €", 5,
                        "Monthly Payment to read 733,76 €")


if __name__ == "__main__":
    case.main()
