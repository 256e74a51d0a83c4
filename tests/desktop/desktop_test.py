#!/usr/bin/env python3
"""The program in real windows on an X server (Xvfb), driven by real X input.

Usage: desktop_test.py PATH/TO/lanxiu [unittest arguments]

Each test starts its own program on a shared Xvfb screen, finds its windows by
their titles, types and clicks with xdotool and reads check marks and caption
colours from screenshots taken with ImageMagick's `import`. A second screen
carries the X resources of a desktop scaled to 200 % or 300 %.
"""
import os
import re
import subprocess
import sys
import time
import unittest

PROGRAM = None
TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TESTS)
sys.path.insert(0, os.path.join(TESTS, "conformance"))
import program_layout as layout  # noqa: E402  (the tests' shared table of the program)
from harness import Screen as Xvfb  # noqa: E402  (the conformance suite's X screen)

SCREEN = (1280, 1024)
REPOSITORY = os.path.dirname(TESTS)
# The launcher's entry and the icon it shows for the program.
DESKTOP_ENTRY = os.path.join(REPOSITORY, "data", "app.desktop.in")
DESKTOP_ICON = os.path.join(REPOSITORY, "resources", "icons", "32x32.png")
CONVERT = "/usr/bin/convert"  # ImageMagick's own, whatever else is on PATH
# The classic fixed frame is 3 pixels wide and the caption 19 high, so the
# client area starts here inside the window.
CLIENT = (3, 22)
BOX_SIDE = 13  # the check mark's box
HIGHLIGHT = (0, 0, 128)  # a menu's highlighted item
WAIT = 5.0


def wait_for(what, condition, timeout=WAIT):
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


class Shot:
    """A screenshot: pixels as (r, g, b) by screen coordinates."""

    def __init__(self, xvfb):
        self.width, self.height, self.data = xvfb.pixels()

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def rows(self, origin, size):
        """The pixels of a rectangle, one bytes object a row."""
        (x, y), (width, height) = origin, size
        starts = (3 * ((y + row) * self.width + x) for row in range(height))
        return [self.data[start:start + 3 * width] for start in starts]


def enlarged(rows, scale):
    """Rows of pixels with every pixel made a square of scale x scale."""
    out = []
    for row in rows:
        wide = b"".join(row[i:i + 3] * scale for i in range(0, len(row), 3))
        out += [wide] * scale
    return out


class ProgramTest(unittest.TestCase):
    """A test that starts the program on the class's X screen and drives it as a person would."""
    scale = 1  # the desktop's, by which the program's pixels are enlarged

    @classmethod
    def start_screen(cls, size, *options):
        cls.xvfb = Xvfb(*size, *options)
        cls.addClassCleanup(cls.xvfb.stop)
        cls.env = dict(os.environ, DISPLAY=cls.xvfb.display)
        for setting in ("WAYLAND_DISPLAY", "LW_SCRIPT", "GDK_SCALE"):
            cls.env.pop(setting, None)

    def start(self, **settings):
        self.helpers = []
        self.program = subprocess.Popen([PROGRAM], env=dict(self.env, **settings),
                                        cwd=os.path.dirname(PROGRAM))
        self.addCleanup(self.end_processes)
        self.main = wait_for("the main window", lambda: self.find(layout.TITLE, self.program.pid))
        self.origin = self.geometry(self.main)[0]

    def end_processes(self):
        for p in self.helpers + [self.program]:
            if p.poll() is None:
                p.kill()
                p.wait()

    # The X side.
    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env,
                              capture_output=True, text=True, timeout=WAIT).stdout.split()

    def find(self, title, pid=None):
        """A visible window with this title, of the process `pid` when given."""
        owner = ["--pid", pid] if pid else []
        found = self.xdotool("search", "--onlyvisible", *owner, "--name", "^%s$" % title)
        return found[0] if found else None

    def geometry(self, window):
        out = subprocess.run(["xwininfo", "-id", window], env=self.env, check=True,
                             capture_output=True, text=True).stdout
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        number = lambda key: int(values[key])
        return ((number("Absolute upper-left X"), number("Absolute upper-left Y")),
                (number("Width"), number("Height")))

    def screen(self):
        # Let the program present what the last input changed.
        time.sleep(0.3)
        return Shot(self.xvfb)

    def xprop(self, window, *args):
        return subprocess.run(["xprop", "-id", window, "-notype"] + list(args), env=self.env,
                              check=True, capture_output=True, text=True).stdout

    def window_to_screen(self, x, y):
        """The top-left screen pixel of the window's pixel (x, y)."""
        return (self.origin[0] + self.scale * x, self.origin[1] + self.scale * y)

    def client_to_screen(self, x, y):
        return self.window_to_screen(CLIENT[0] + x, CLIENT[1] + y)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def keys(self, *names):
        for name in names:
            self.xdotool("key", name)

    # What the program shows.
    def checks(self):
        """Whether each check box shows a check mark: dark pixels inside its box."""
        shot = self.screen()
        marks = []
        for control in layout.CHECK_BOXES:
            x, y, _, height = layout.CONTROL_RECTS[control]
            top = y + (height - BOX_SIDE) // 2
            dark = sum(1 for dy in range(2, BOX_SIDE - 2) for dx in range(2, BOX_SIDE - 2)
                       if sum(shot.pixel(*self.client_to_screen(x + dx, top + dy))) < 200)
            marks.append(dark >= 5)
        return marks

    def caption_active(self):
        """The active caption is blue, an inactive one grey."""
        r, g, b = self.screen().pixel(*self.window_to_screen(layout.OUTER_SIZE[0] // 2, 10))
        return b > r + 40

    def click_check_box(self, number):
        x, y, _, height = layout.CONTROL_RECTS[layout.CHECK_BOXES[number - 1]]
        self.click(*self.client_to_screen(x + 6, y + height // 2))


class DesktopTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        cls.start_screen(SCREEN)

    def setUp(self):
        self.start()

    def test_main_window_has_its_size_centred_on_the_screen(self):
        origin, size = self.geometry(self.main)
        width, height = layout.OUTER_SIZE
        self.assertEqual(size, (width, height))
        self.assertEqual(origin, ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2))
        self.assertTrue(self.caption_active())

    def test_tab_space_and_clicks_check_the_boxes(self):
        steps = [
            ([], [False, False, False, False]),
            (["space"], [True, False, False, False]),
            (["Tab", "space"], [True, True, False, False]),
            (["shift+Tab", "space"], [False, True, False, False]),
            ("click 3", [False, True, True, False]),
            (["space"], [False, True, False, False]),  # the click moved the focus there
            ("click 4", [False, True, False, True]),
        ]
        for action, expected in steps:
            if isinstance(action, str):
                self.click_check_box(int(action.split()[1]))
            else:
                self.keys(*action)
            self.assertEqual(self.checks(), expected, "after %s" % action)

    def test_button_opens_the_box_and_escape_closes_box_then_program(self):
        left, top, width, height = layout.CONTROL_RECTS[layout.BUTTON]
        self.click(*self.client_to_screen(left + width // 2, top + height // 2))
        box = wait_for("the box", lambda: self.find(layout.BOX_CAPTION))
        (x, y), (w, h) = self.geometry(box)
        main = self.geometry(self.main)
        self.assertTrue(main[0][0] < x and x + w < main[0][0] + main[1][0], "box over the main window")
        # A click on the main window leaves the box above it and active.
        self.click(*self.client_to_screen(300, 20))
        self.assertFalse(self.caption_active())
        self.keys("Escape")
        wait_for("the box to close", lambda: not self.find(layout.BOX_CAPTION))
        self.assertIsNone(self.program.poll())
        self.assertTrue(self.caption_active())
        self.keys("Escape")
        self.assertEqual(self.program.wait(timeout=WAIT), 0)

    def test_focus_returns_to_the_same_check_box_after_another_program(self):
        self.keys("Tab")
        other = subprocess.Popen(["xmessage", "-geometry", "+0+0", "another program"],
                                 env=self.env, stderr=subprocess.DEVNULL)
        self.helpers.append(other)
        xmessage = wait_for("the other program", lambda: self.find("xmessage"))
        self.xdotool("windowfocus", xmessage)
        wait_for("the caption to turn inactive", lambda: not self.caption_active())
        self.xdotool("windowfocus", self.main)
        wait_for("the caption to turn active", self.caption_active)
        self.keys("space")
        self.assertEqual(self.checks(), [False, True, False, False])

    def test_caption_drag_moves_the_window(self):
        start = (self.origin[0] + 200, self.origin[1] + 10)
        self.xdotool("mousemove", *start, "mousedown", 1)
        for step in range(1, 6):
            self.xdotool("mousemove", start[0] + 20 * step, start[1] + 10 * step)
        self.xdotool("mouseup", 1)
        moved = (self.origin[0] + 100, self.origin[1] + 50)
        try:
            wait_for("the window to move", lambda: self.geometry(self.main)[0] == moved)
        except AssertionError:
            self.assertEqual(self.geometry(self.main)[0], moved)

    def test_a_menu_ended_by_a_press_held_off_the_window_stays_shown_until_the_next_click(self):
        """A press on the close button ends the open system menu, and released off the window its
        release is lost, the menu having had the pointer; the button's loop then waits for the
        mouse alone, so the screen keeps the menu's picture where it was until the next click, as
        the platform's does."""
        windows = lambda: self.xdotool("search", "--onlyvisible", "--pid", self.program.pid, "")
        without_menu = windows()
        self.keys("alt+space")
        item = self.window_to_screen(CLIENT[0] + 20, CLIENT[1] + 12)  # the first, highlighted
        wait_for("the menu", lambda: self.screen().pixel(*item) == HIGHLIGHT)
        close = self.window_to_screen(layout.OUTER_SIZE[0] - 12, 11)
        self.xdotool("mousemove", *close, "mousedown", 1)
        self.xdotool("mousemove", close[0] + 100, close[1], "mouseup", 1)
        wait_for("the menu's window gone", lambda: windows() == without_menu)
        self.assertEqual(self.screen().pixel(*item), HIGHLIGHT)
        self.click(*self.client_to_screen(300, 300))
        wait_for("the banner shown again", lambda: self.screen().pixel(*item) != HIGHLIGHT)

    def test_idle_program_uses_no_processor_time(self):
        time.sleep(1)

        def cpu_ticks():
            with open("/proc/%d/stat" % self.program.pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])  # utime + stime

        before = cpu_ticks()
        time.sleep(5)
        used = cpu_ticks() - before
        self.assertLessEqual(used, 3, "clock ticks used in 5 idle seconds")

    def test_launcher_and_window_are_one_item_with_one_icon(self):
        # A task bar joins a window to the launcher whose StartupWMClass is the window's class.
        with open(DESKTOP_ENTRY, encoding="utf-8") as lines:
            entry = dict(line.rstrip("\n").split("=", 1) for line in lines if "=" in line)
        wm_class = re.findall(r'"([^"]*)"', self.xprop(self.main, "WM_CLASS"))
        self.assertEqual(wm_class, [entry["StartupWMClass"]] * 2)
        # The window's own icon is the launcher's picture, pixel for pixel.
        icon = self.xprop(self.main, "-f", "_NET_WM_ICON", "32c", " = $0+", "_NET_WM_ICON")
        width, height, *argb = (int(n) for n in icon.split("=")[1].split(","))
        rgb = subprocess.run([CONVERT, DESKTOP_ICON, "-depth", "8", "rgb:-"], check=True,
                             capture_output=True).stdout
        expected = [0xFF000000 | r << 16 | g << 8 | b for r, g, b in zip(*[iter(rgb)] * 3)]
        self.assertEqual((width, height), (32, 32))
        self.assertEqual(argb, expected)


class ScaledDesktopTest(ProgramTest):
    """A desktop scaled to a whole factor: the window enlarged pixel for pixel, the pointer mapped
    back, as the platform does for a program that knows nothing of the screen's density."""
    SCREEN = (1920, 1600)  # room for the window three times enlarged
    HIGH_DPI = "Xft.dpi: 192\n"

    @classmethod
    def setUpClass(cls):
        # Without -noreset the server forgets the resources when xrdb, its last client, leaves.
        cls.start_screen(cls.SCREEN, "-noreset")

    def start_on_desktop(self, resources, scale, **settings):
        subprocess.run(["xrdb", "-nocpp", "-load"], input=resources, text=True, env=self.env,
                       check=True)
        self.scale = scale
        self.start(**settings)

    def window_pixels(self):
        size = tuple(self.scale * n for n in layout.OUTER_SIZE)
        return self.screen().rows(self.origin, size)

    def test_window_size_follows_the_desktop_scale(self):
        cases = [
            ("Xft.dpi: 192\n", {}, 2),
            ("Xft.dpi: 288\n", {}, 3),
            ("Xft.dpi: 144\n", {}, 1),
            ("Xft.dpi: 96\n", {}, 1),
            ("", {"GDK_SCALE": "2"}, 2),
            ("Xft.dpi: 192\n", {"GDK_SCALE": "1"}, 1),
            ("", {"GDK_SCALE": "two"}, 1),
        ]
        for resources, settings, scale in cases:
            with self.subTest(resources=resources, settings=settings):
                self.start_on_desktop(resources, scale, **settings)
                # Centred on the screen as the program sees it: the desktop's, made smaller.
                seen = [n // scale for n in self.SCREEN]
                centred = [(s - n) // 2 * scale for s, n in zip(seen, layout.OUTER_SIZE)]
                size = [n * scale for n in layout.OUTER_SIZE]
                self.assertEqual(self.geometry(self.main), (tuple(centred), tuple(size)))
                self.end_processes()

    def test_click_lands_on_the_check_box_at_its_scaled_place(self):
        self.start_on_desktop(self.HIGH_DPI, 2)
        self.click_check_box(3)
        self.assertEqual(self.checks(), [False, False, True, False])
        self.keys("space")  # the click gave it the focus
        self.assertEqual(self.checks(), [False, False, False, False])

    def test_scaled_window_is_the_plain_one_enlarged(self):
        self.start_on_desktop(self.HIGH_DPI, 1, GDK_SCALE="1")
        plain = self.window_pixels()
        self.end_processes()
        for scale in (2, 3):
            with self.subTest(scale=scale):
                self.start_on_desktop("Xft.dpi: %d\n" % (96 * scale), scale)
                shown, expected = self.window_pixels(), enlarged(plain, scale)
                differing = sum(a != b for a, b in zip(shown, expected))
                self.assertEqual(differing, 0,
                                 "rows of the %dx window unlike the plain one's" % scale)
                self.end_processes()


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
