# A private desktop for one end-to-end test: an X server (Xvfb), a window manager
# (openbox), a session D-Bus with the accessibility bus and its registry, and the
# program under test with a temporary HOME and a fixed locale. Everything is started
# in its own process group and stopped by that group's id when the test ends, pass or
# fail; nothing is shared with other tests or with the user's desktop.
#
# Data flow: Desktop.start() fills os.environ with DISPLAY and the bus addresses of the
# private session, so that the AT-SPI client library, xdotool and xclip of this test
# process talk to this desktop only. It must run before gi's Atspi is first used.
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def _wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.05)
    raise TimeoutError(f"timed out after {timeout} s waiting for {what}")


class Desktop:
    """One Xvfb display with openbox, a session bus and the AT-SPI registry."""

    def __init__(self, program, locale="en_US.UTF-8", size="1280x1024x24"):
        self.program = os.path.abspath(program)
        self.locale = locale
        self.size = size
        self.work = tempfile.mkdtemp(prefix="quorvi-e2e-")
        self.home = os.path.join(self.work, "home")
        os.makedirs(self.home)
        self._processes = []  # (name, Popen), stopped in reverse order
        self.app = None
        self.display = None

    # -- processes --------------------------------------------------------------

    def _spawn(self, name, args, env=None, **kwargs):
        log = open(os.path.join(self.work, name + ".log"), "wb")
        process = subprocess.Popen(args, env=env or os.environ.copy(), stdout=kwargs.pop("stdout", log),
                                   stderr=log, start_new_session=True, **kwargs)
        log.close()
        self._processes.append((name, process))
        return process

    def _stop(self, name, process):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            except ProcessLookupError:
                pass
        else:
            # Children the leader left behind in its group (an activated service).
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass

    def start(self):
        try:
            self._start_display()
            self._start_session_bus()
            self._start_accessibility()
            self._spawn("openbox", ["openbox", "--sm-disable"])
            _wait_for(self._window_manager_running, 10, "openbox")
        except Exception:
            self.stop()
            raise
        return self

    def _start_display(self):
        read_end, write_end = os.pipe()
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise RuntimeError("Xvfb did not report a display")
        self.display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.display
        os.environ.pop("WAYLAND_DISPLAY", None)

    def _start_session_bus(self):
        bus = self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def _start_accessibility(self):
        # The bus launcher starts the accessibility bus and publishes its address on
        # the session bus and on the root window; the registry joins that bus.
        self._spawn("atspi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        _wait_for(lambda: self._accessibility_address() is not None, 10, "the accessibility bus")
        self._spawn("atspi-registry", ["/usr/libexec/at-spi2-registryd"])
        # What a screen reader does when it starts: switch accessibility on, so that
        # toolkits of programs started from now on expose their widgets on the bus.
        self._dbus_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                        "('org.a11y.Status', 'IsEnabled', <true>)")
        _wait_for(self._registry_running, 10, "the AT-SPI registry")

    def _dbus_call(self, destination, path, interface, method, arguments):
        from gi.repository import Gio, GLib
        bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        try:
            return bus.call_sync(destination, path, interface, method, GLib.Variant.parse(None, arguments),
                                 None, Gio.DBusCallFlags.NONE, 5000, None)
        finally:
            bus.close_sync(None)

    def _accessibility_address(self):
        try:
            reply = self._dbus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", "()")
            return reply.unpack()[0] or None
        except Exception:
            return None

    def _registry_running(self):
        from gi.repository import Gio, GLib
        address = self._accessibility_address()
        try:
            bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
                Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", ("org.a11y.atspi.Registry",)),
                                  None, Gio.DBusCallFlags.NONE, 2000, None)
            bus.close_sync(None)
            return reply.unpack()[0]
        except Exception:
            return False

    def _window_manager_running(self):
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
        return "window id" in result.stdout

    # -- the program under test ---------------------------------------------------

    def start_program(self, *args, extra_env=None):
        env = os.environ.copy()
        for key in list(env):
            if key.startswith(("LC_", "QT_", "LANG")):
                del env[key]
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": self.work,
            "LANG": self.locale,
            "LC_ALL": self.locale,
            "QT_QPA_PLATFORM": "xcb",
            # No click sound device on a test machine.
            "QT_LOGGING_RULES": "qt.multimedia*=false",
        })
        env.update(extra_env or {})
        self.app = self._spawn("quorvi", [self.program, *args], env=env)
        return self.app

    def stop_program(self):
        for index, (name, process) in enumerate(self._processes):
            if process is self.app:
                self._stop(name, process)
                del self._processes[index]
                break
        self.app = None

    def program_log(self):
        path = os.path.join(self.work, "quorvi.log")
        with open(path, "rb") as log:
            return log.read().decode(errors="replace")

    # -- evidence -----------------------------------------------------------------

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       capture_output=True, timeout=20)
        return path

    def stop(self):
        for name, process in reversed(self._processes):
            self._stop(name, process)
        self._processes.clear()
        if os.environ.get("QUORVI_E2E_KEEP"):
            print(f"kept {self.work}", file=sys.stderr)
        else:
            shutil.rmtree(self.work, ignore_errors=True)
