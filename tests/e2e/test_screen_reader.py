#!/usr/bin/python3
# A screen reader's view of every calculator window, read from the accessibility bus:
# every entry field, answer box, button, option and tab is named by its caption and has
# the right role; entry fields are editable text, answers read-only text reachable with
# Tab; buttons and links have an action that works; after a computation one event
# announces the new answers. Also the panels' entries and Area's tab list.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import case, quorvi, screen  # noqa: E402
from harness.catalog import CATALOG, window_for  # noqa: E402
from harness.screen import Role, State  # noqa: E402

NAMED_ROLES = (Role.TEXT, Role.PUSH_BUTTON, Role.RADIO_BUTTON, Role.CHECK_BOX, Role.PAGE_TAB, Role.LINK)


def action_names(accessible):
    if "Action" not in accessible.get_interfaces():
        return []
    return [screen.Atspi.Action.get_action_name(accessible, i)
            for i in range(screen.Atspi.Action.get_n_actions(accessible))]


def press(accessible):
    """Activates the object through its Action interface, as assistive tools do."""
    names = action_names(accessible)
    for wanted in ("Press", "press", "click", "Jump", "jump", "Toggle", "toggle"):
        if wanted in names:
            return screen.Atspi.Action.do_action(accessible, names.index(wanted))
    raise AssertionError(f"{screen.label(accessible)} has no press action, only {names}")


class ScreenReaderTest(case.DesktopTest):
    def open(self, example):
        quorvi.choose_from_menu(self.app, example.menu, example.entry)
        return quorvi.child_window(self.app, example.caption)

    def test_every_control_is_named_with_its_role(self):
        for example in CATALOG:
            with self.subTest(window=example.entry):
                try:
                    window = self.open(example)
                    unnamed = [screen.label(node) for node in screen.descendants(window)
                               if node.get_role() in NAMED_ROLES and screen.has_state(node, State.SHOWING)
                               and not (node.get_name() or "").strip()]
                    self.assertEqual(unnamed, [], "controls without a name")
                    for name, _ in example.typed:
                        field = quorvi.entry(window, name)
                        self.assertTrue(screen.has_state(field, State.FOCUSABLE), name)
                    for name in example.answers:
                        box = quorvi.answer(window, name)
                        self.assertTrue(screen.has_state(box, State.FOCUSABLE),
                                        f"the answer {name!r} cannot take the focus")
                        if not example.answers_in_entries:
                            self.assertTrue(not screen.has_state(box, State.EDITABLE)
                                            or screen.has_state(box, State.READ_ONLY),
                                            f"the answer {name!r} is editable")
                    for name in example.options:
                        screen.find(window, Role.RADIO_BUTTON, name)
                    # A button that waits for an answer (Home Loan's Schedule...) is disabled
                    # until then, and a disabled button offers no action.
                    for button in screen.find_all(window, Role.PUSH_BUTTON, showing=True):
                        if screen.has_state(button, State.ENABLED):
                            self.assertIn("Press", action_names(button), screen.label(button))
                    quorvi.close_all(self.app)
                except Exception:
                    self.restart_program()
                    raise

    def test_answers_are_announced_and_reachable_with_tab(self):
        for example in CATALOG:
            if not example.answers:
                continue
            with self.subTest(window=example.entry):
                try:
                    window = self.open(example)
                    for name, text in example.typed:
                        quorvi.fill(quorvi.entry(window, name), text)
                    log = screen.EventLog("object:state-changed:showing", "object:announcement",
                                          "object:property-change:accessible-name")
                    try:
                        for name in example.clicks:
                            control = screen.find(window, None, name)
                            press(control)
                        expected = [text for text in example.answers.values()]
                        announced = screen.wait_for(
                            lambda: next((e for e in log.events
                                          if e["source_role"] == Role.NOTIFICATION and e["detail1"]
                                          and all(text in (e["source_name"] or "") for text in expected)),
                                         None), 5,
                            f"an announcement carrying {expected}; "
                            f"events seen: {[(e['type'], e['source_name']) for e in log.events]}")
                        self.assertTrue(announced)
                    finally:
                        log.close()
                    # Tab reaches every answer, and the focused answer reads its value.
                    reached = {}
                    for _ in range(40):
                        screen.key("Tab")
                        node = screen.focused(self.app)
                        if node is not None and node.get_name() in example.answers:
                            reached[node.get_name()] = screen.text_of(node)
                        if len(reached) == len(example.answers):
                            break
                    self.assertEqual(reached, example.answers)
                    quorvi.close_all(self.app)
                except Exception:
                    self.restart_program()
                    raise

    def test_panel_entries_are_buttons_that_press(self):
        pane = screen.find(self.app, Role.LAYERED_PANE)
        bar = screen.find(pane, None, "ButtonBar", showing=None)
        self.assertTrue(screen.has_state(bar, State.SHOWING), "the root panel is in front but not 'showing'")
        entries = [node for node in screen.descendants(bar)
                   if node.get_role() in (Role.PUSH_BUTTON, Role.LINK, Role.LABEL)
                   and screen.has_state(node, State.SHOWING)]
        self.assertTrue(entries)
        for node in entries:
            self.assertIn(node.get_role(), (Role.PUSH_BUTTON, Role.LINK), f"{screen.label(node)} is not a button")
            self.assertTrue(screen.has_state(node, State.FOCUSABLE), screen.label(node))
        home = screen.find(bar, None, "Home")
        press(home)
        entry = screen.wait_for(lambda: next((node for node in screen.find_all(pane, None, "Auto Costs", showing=None)
                                              if node.get_role() in (Role.PUSH_BUTTON, Role.LINK)), None),
                                10, "the Home panel to show its Auto Costs entry as a button or link")
        press(entry)
        quorvi.child_window(self.app, "Cost of Driving Your Car")

    def test_auto_costs_help_link(self):
        window = self.open(window_for("Auto Costs"))
        link = screen.find(window, None, "Years Owned Help")
        self.assertIn(link.get_role(), (Role.LINK, Role.PUSH_BUTTON))
        self.assertTrue(screen.has_state(link, State.FOCUSABLE), "the (Help) link cannot take the focus")
        press(link)
        dialog = quorvi.top_level(self.app, "Years Owned Help")
        screen.key("Escape")
        screen.wait_for(lambda: not screen.has_state(dialog, State.SHOWING), 5, "Escape to close the help")
        quorvi.fill(quorvi.entry(window, "Years Owned"), "5")
        screen.key("F1")
        quorvi.top_level(self.app, "Years Owned Help")

    def test_area_tabs_are_one_list_with_one_selected(self):
        window = self.open(window_for("Area"))
        lists = screen.find_all(window, Role.PAGE_TAB_LIST, showing=True)
        self.assertEqual(len(lists), 1, [screen.label(node) for node in lists])
        tabs = screen.find_all(lists[0], Role.PAGE_TAB, showing=None)
        self.assertEqual([tab.get_name() for tab in tabs],
                         ["Rectangle", "Triangle", "Circle", "Cone", "Sphere", "Cylinder"])
        self.assertEqual([tab.get_name() for tab in tabs if screen.has_state(tab, State.SELECTED)], ["Cylinder"])
        focus = screen.focused(self.app)
        self.assertTrue(focus is not None and screen.has_state(focus, State.SHOWING),
                        "the focus is not on a visible control at opening")


if __name__ == "__main__":
    case.main()
