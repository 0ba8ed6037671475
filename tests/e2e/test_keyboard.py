#!/usr/bin/python3
# The keyboard alone: options chosen with Tab, the arrow keys and Space in every option
# window; Area's tabs changed from the keyboard while Tab stays inside the window.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import case, quorvi, screen  # noqa: E402
from harness.catalog import CATALOG, window_for  # noqa: E402
from harness.screen import Role, State  # noqa: E402


def inside(node, window):
    while node is not None:
        if node == window:
            return True
        node = node.get_parent()
    return False


class KeyboardTest(case.DesktopTest):
    def test_options_with_arrows_and_space(self):
        for example in [example for example in CATALOG if example.options]:
            with self.subTest(window=example.entry):
                try:
                    quorvi.choose_from_menu(self.app, example.menu, example.entry)
                    window = quorvi.child_window(self.app, example.caption)
                    for name, text in example.typed:
                        quorvi.fill(quorvi.entry(window, name), text)
                    wanted = example.clicks[0]
                    for _ in range(10):
                        screen.key("Tab")
                        if screen.focused(self.app).get_role() == Role.RADIO_BUTTON:
                            break
                    for _ in range(len(example.options)):
                        if screen.focused(self.app).get_name() == wanted:
                            break
                        screen.key("Down")
                    self.assertEqual(screen.focused(self.app).get_name(), wanted,
                                     "the arrow keys do not reach the option")
                    screen.key("space")
                    option = screen.find(window, Role.RADIO_BUTTON, wanted)
                    screen.wait_for(lambda: screen.has_state(option, State.CHECKED), 5, f"{wanted!r} to be checked")
                    for name, text in example.answers.items():
                        screen.wait_for(lambda: quorvi.answer_text(window, name) == text, 5,
                                        f"{name} to read {text!r}")
                    quorvi.close_all(self.app)
                except Exception:
                    self.restart_program()
                    raise

    def test_area_tabs_from_the_keyboard(self):
        example = window_for("Area")
        quorvi.choose_from_menu(self.app, example.menu, example.entry)
        window = quorvi.child_window(self.app, example.caption)
        tab_list = screen.find(window, Role.PAGE_TAB_LIST)

        def selected():
            return [tab.get_name() for tab in screen.find_all(tab_list, Role.PAGE_TAB, showing=None)
                    if screen.has_state(tab, State.SELECTED)]
        for keys, tab in [("ctrl+Prior", "Sphere"), ("ctrl+Next", "Cylinder"), ("ctrl+Next", "Rectangle"),
                          ("Right", "Triangle"), ("Left", "Rectangle")]:
            screen.key(keys)
            screen.wait_for(lambda: selected() == [tab], 5, f"{keys} to choose {tab} (chosen: {selected()})")
        screen.find(window, Role.TEXT, "Length")
        for _ in range(12):
            screen.key("Tab")
            focus = screen.focused(self.app)
            self.assertTrue(focus is not None and inside(focus, window),
                            f"Tab left the Area window for {screen.label(focus)}")


if __name__ == "__main__":
    case.main()
