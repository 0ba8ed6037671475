# Quorvi as a user meets it: the menu bar reached with Alt and the arrow keys, windows
# found by their caption, fields and answers by the names a screen reader speaks.
from harness import screen
from harness.screen import Role, State

# The top-level entries of the menu bar from left to right, blank ones included.
MENU_BAR = ["File", "", "", "Home", "Geometry", "Trigonometry", "Mass", "Conversions", "Misc", "",
            "Window", "", "Help"]


def choose_from_menu(app, menu, entry):
    """Alt, then Right to the menu, Down to open it and Down to the entry, then Return.

    Checks at each stop, through AT-SPI, that the keyboard is where a user expects it.
    """
    menu_bar = screen.find(app, Role.MENU_BAR)
    top = screen.find(menu_bar, Role.MENU_ITEM, menu)
    def on_menu_bar():
        focus = screen.focused(app)
        return focus is not None and focus.get_role() in (Role.MENU_BAR, Role.MENU_ITEM)
    for attempt in range(3):
        screen.key("alt")
        try:
            screen.wait_for(on_menu_bar, 3, "Alt to put the keyboard on the menu bar")
            break
        except AssertionError:
            # A busy machine may lose the lone Alt's release; a second press is what a
            # user does too. The third failure is the program's.
            if attempt == 2:
                raise
    for _ in range(len(MENU_BAR)):
        if screen.has_state(top, State.SELECTED) or screen.has_state(top, State.FOCUSED):
            break
        screen.key("Right")
    screen.wait_for(lambda: screen.has_state(top, State.SELECTED) or screen.has_state(top, State.FOCUSED),
                    5, f"the menu {menu!r} to be chosen with the arrow keys")
    screen.key("Down")
    popup = screen.find(top, Role.POPUP_MENU, showing=None)
    items = [item for item in screen.find_all(popup, Role.MENU_ITEM, showing=None)]
    names = [item.get_name() for item in items]
    assert entry in names, f"{entry!r} is not in the menu {menu!r}: {names}"
    screen.key(*["Down"] * names.index(entry))
    target = items[names.index(entry)]
    screen.wait_for(lambda: screen.has_state(target, State.SELECTED) or screen.has_state(target, State.FOCUSED),
                    5, f"the entry {entry!r} to be chosen")
    screen.key("Return")


def child_window(app, caption, timeout=10.0):
    """The child window of the frame with this caption."""
    pane = screen.find(app, Role.LAYERED_PANE)

    def lookup():
        for index in range(pane.get_child_count()):
            window = pane.get_child_at_index(index)
            if window is not None and window.get_name() == caption and screen.has_state(window, State.SHOWING):
                return window
        return None
    return screen.wait_for(lookup, timeout, f"the window {caption!r}")


def top_level(app, caption, timeout=10.0):
    """A top-level window of the program (a dialog, the NumberPad, the Tape)."""
    def lookup():
        app.clear_cache()
        for index in range(app.get_child_count()):
            window = app.get_child_at_index(index)
            if window is not None and window.get_name() == caption and screen.has_state(window, State.SHOWING):
                return window
        return None
    return screen.wait_for(lookup, timeout, f"the top-level window {caption!r}")


def entry(window, name):
    """An entry field: an editable text object named by its caption."""
    field = screen.find(window, Role.TEXT, name)
    assert screen.has_state(field, State.EDITABLE), f"{name!r} is not editable"
    return field


def answer(window, name):
    """An answer box: a read-only text object named by its caption, its value as its text."""
    return screen.find(window, Role.TEXT, name, timeout=5)


def answer_text(window, name):
    return screen.text_of(answer(window, name))


def button(window, name):
    return screen.find(window, Role.PUSH_BUTTON, name)


def fill(field, text):
    """Clicks into the field, selects what it holds and types the text over it."""
    screen.click(field)
    screen.wait_for(lambda: screen.has_state(field, State.FOCUSED), 5, f"the focus in {screen.label(field)}")
    screen.key("ctrl+a")
    screen.type_text(text)
    screen.wait_for(lambda: screen.text_of(field) == text, 5,
                    f"{screen.label(field)} to hold {text!r} (holds {screen.text_of(field)!r})")


def close_all(app):
    choose_from_menu(app, "Window", "Close All")
    screen.settle(0.3)


def warning_box(app, timeout=10.0):
    """The warning message box, as an assistive tool meets it: an alert."""
    def lookup():
        for window in [app.get_child_at_index(i) for i in range(app.get_child_count())]:
            if window is None:
                continue
            if window.get_role() == Role.ALERT and screen.has_state(window, State.SHOWING):
                return window
            alerts = screen.find_all(window, Role.ALERT, showing=True)
            if alerts:
                return alerts[0]
        return None
    return screen.wait_for(lookup, timeout, "the warning box (role alert)")


def context_menu_item(app, target, name):
    """Right-clicks the target and returns the entry of the menu that opens.

    A pop-up menu is not a child of the application on the bus; like a screen reader,
    the test finds it through the focus event of its first entry (Down).
    """
    log = screen.EventLog("object:state-changed:focused", "object:state-changed:selected")
    try:
        screen.click(target, button=3)
        screen.settle(0.3)
        screen.key("Down")
        source = screen.wait_for(
            lambda: next((event["source"] for event in log.events
                          if event["detail1"] and event["source_role"] == Role.MENU_ITEM), None),
            5, "a menu entry to take the focus")
    finally:
        log.close()
    return screen.find(source.get_parent(), Role.MENU_ITEM, name, showing=None)


def click_control(window, name):
    """Clicks the button or the option of that caption."""
    for role in (Role.PUSH_BUTTON, Role.RADIO_BUTTON):
        matches = screen.find_all(window, role, name, showing=True)
        if matches:
            screen.click(matches[0])
            return matches[0]
    raise AssertionError(f"no button or option named {name!r} in {screen.label(window)}")


def run_worked_example(app, example):
    """Opens the window from the menu bar by keyboard, types its example and clicks."""
    choose_from_menu(app, example.menu, example.entry)
    window = child_window(app, example.caption)
    for name, text in example.typed:
        fill(entry(window, name), text)
    for name in example.clicks:
        click_control(window, name)
    return window


def choose_with_mouse(app, menu, entry):
    """Clicks the menu in the menu bar, then its entry."""
    menu_bar = screen.find(app, Role.MENU_BAR)
    top = screen.find(menu_bar, Role.MENU_ITEM, menu)
    screen.click(top)
    item = screen.find(top, Role.MENU_ITEM, entry, showing=None)
    screen.wait_for(lambda: screen.has_state(item, State.SHOWING), 5, f"the menu {menu!r} to open")
    screen.click(item)
