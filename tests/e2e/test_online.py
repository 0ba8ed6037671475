#!/usr/bin/python3
# The Online window: an address typed into its address box and Enter open the page,
# whose title becomes the window's caption; Back and Forward on the toolbar.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import case, quorvi, screen  # noqa: E402
from harness.screen import Role  # noqa: E402

PAGE = "<!DOCTYPE html><html><head><title>{title}</title></head><body><p>{title}</p></body></html>"


class OnlineTest(case.DesktopTest):
    def setUp(self):
        super().setUp()
        self.pages = {}
        for name, title in [("first", "First test page"), ("second", "Second test page")]:
            path = os.path.join(self.desktop.work, name + ".html")
            with open(path, "w") as page:
                page.write(PAGE.format(title=title))
            self.pages[name] = ("file://" + path, title)

    def browser(self):
        pane = screen.find(self.app, Role.LAYERED_PANE)
        return screen.wait_for(lambda: next((pane.get_child_at_index(i) for i in range(pane.get_child_count())
                                             if pane.get_child_at_index(i).get_name() not in ("ButtonBar",)), None),
                               20, "the browser window")

    def go(self, window, name):
        address, title = self.pages[name]
        box = screen.find(window, Role.TEXT, timeout=20)
        screen.click(box)
        screen.key("ctrl+a")
        screen.type_text(address)
        screen.key("Return")
        screen.wait_for(lambda: window.get_name() == title, 20,
                        f"Enter in the address box to open {title!r} (caption {window.get_name()!r})")

    def test_address_enter_back_and_forward(self):
        quorvi.choose_from_menu(self.app, "Help", "Online")
        window = self.browser()
        self.go(window, "first")
        self.go(window, "second")
        for button, page in [("Back", "first"), ("Forward", "second")]:
            screen.click(screen.find(window, Role.PUSH_BUTTON, button))
            title = self.pages[page][1]
            screen.wait_for(lambda: window.get_name() == title, 20, f"{button} to show {title!r}")


if __name__ == "__main__":
    case.main()
