# What the test does and sees, the way a user or an assistive tool does: keys and
# pointer through the X server (xdotool sends XTest events to wherever the focus and
# the pointer are), the accessibility tree and its events through AT-SPI, and the
# clipboard through xclip. Nothing here reaches into the program's process.
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

Role = Atspi.Role
State = Atspi.StateType


# -- input through the X server -------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30)


def key(*names):
    """Presses and releases each key (xdotool key names: Tab, Return, alt+a, space)."""
    for name in names:
        xdotool("key", "--clearmodifiers", name)
        settle(0.05)


def type_text(text):
    """Types the text where the keyboard focus is."""
    xdotool("type", "--delay", "15", text)
    settle(0.05)


def centre(accessible):
    box = accessible.get_extents(Atspi.CoordType.SCREEN)
    return box.x + box.width // 2, box.y + box.height // 2


def click(accessible, button=1, at=None):
    """Moves the pointer onto the widget (its centre, or a point inside it) and clicks."""
    x, y = at or centre(accessible)
    xdotool("mousemove", "--sync", x, y)
    settle(0.05)
    xdotool("click", button)
    settle(0.1)


def double_click(accessible):
    x, y = centre(accessible)
    xdotool("mousemove", "--sync", x, y)
    xdotool("click", "--repeat", 2, "--delay", 80, 1)
    settle(0.1)


def drag(start, end, steps=12):
    """A real pointer drag: press at start, move in steps to end, release."""
    xdotool("mousemove", "--sync", *start)
    xdotool("mousedown", 1)
    settle(0.2)
    for step in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * step // steps
        y = start[1] + (end[1] - start[1]) * step // steps
        xdotool("mousemove", x, y)
        settle(0.05)
    settle(0.3)
    xdotool("mouseup", 1)
    settle(0.3)


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
    return result.stdout.decode(errors="replace")


# -- waiting ---------------------------------------------------------------------------

def settle(seconds=0.1):
    """Lets AT-SPI events arrive while time passes."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.01)


def wait_for(predicate, timeout=10.0, what="the condition"):
    deadline = time.monotonic() + timeout
    last_error = None
    value = None
    while time.monotonic() < deadline:
        try:
            value = predicate()
            if value:
                return value
        except GLib.Error as error:  # an object went away while it was read
            last_error = error
        settle(0.05)
    raise AssertionError(f"timed out after {timeout} s waiting for {what}"
                         + (f" ({last_error})" if last_error else ""))


# -- the accessibility tree ------------------------------------------------------------

def states(accessible):
    return set(accessible.get_state_set().get_states())


def has_state(accessible, state):
    return accessible.get_state_set().contains(state)


def descendants(accessible, max_depth=30):
    """Every object below the accessible, depth first, in the order a tree shows them."""
    stack = [(accessible, 0)]
    while stack:
        node, depth = stack.pop()
        if node is not accessible:
            yield node
        if depth >= max_depth:
            continue
        try:
            count = node.get_child_count()
            children = [node.get_child_at_index(i) for i in range(count)]
        except GLib.Error:
            continue
        for child in reversed(children):
            if child is not None:
                stack.append((child, depth + 1))


def find_all(root, role=None, name=None, showing=None):
    found = []
    for node in descendants(root):
        try:
            if role is not None and node.get_role() != role:
                continue
            if name is not None and node.get_name() != name:
                continue
            if showing is not None and has_state(node, State.SHOWING) != showing:
                continue
        except GLib.Error:
            continue
        found.append(node)
    return found


def find(root, role=None, name=None, showing=True, timeout=10.0):
    """The one object of that role and name (showing ones by default), waited for."""
    def lookup():
        matches = find_all(root, role, name, showing)
        return matches[0] if matches else None
    what = f"{role.value_nick if role is not None else 'an object'} named {name!r}"
    return wait_for(lookup, timeout, what)


def application(name="Quorvi", timeout=30.0):
    def lookup():
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            if app is not None and app.get_name() == name:
                return app
        return None
    return wait_for(lookup, timeout, f"the application {name!r} on the accessibility bus")


def focused(app):
    """The object that has the keyboard focus in the application."""
    for node in descendants(app):
        try:
            if has_state(node, State.FOCUSED) and has_state(node, State.SHOWING):
                if node.get_role() not in (Role.FRAME, Role.INTERNAL_FRAME, Role.WINDOW):
                    return node
        except GLib.Error:
            continue
    return None


def text_of(accessible):
    """The text an assistive tool reads from the object's Text interface."""
    if "Text" not in accessible.get_interfaces():
        return None
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def label(accessible):
    try:
        return f"{accessible.get_role_name()} {accessible.get_name()!r}"
    except GLib.Error:
        return "(gone)"


class EventLog:
    """Records AT-SPI events of the given types while the test runs."""

    def __init__(self, *event_types):
        self.events = []
        self._listener = Atspi.EventListener.new(self._record)
        self._types = event_types
        for event_type in event_types:
            self._listener.register(event_type)
        settle(0.2)

    def _record(self, event):
        try:
            source = event.source
            self.events.append({
                "type": event.type,
                "detail1": event.detail1,
                "value": event.any_data,
                "source_name": source.get_name() if source else None,
                "source_role": source.get_role() if source else None,
                "source": source,
            })
        except GLib.Error:
            self.events.append({"type": event.type, "value": event.any_data, "source": None,
                                "source_name": None, "source_role": None, "detail1": event.detail1})

    def clear(self):
        settle(0.1)
        self.events.clear()

    def close(self):
        for event_type in self._types:
            self._listener.deregister(event_type)
