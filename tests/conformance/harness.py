"""Screens, programs and their state for the conformance scenarios, on two targets.

The product is the Windows program under wine in a prefix made for the run; the layer is the native
program on our own layer, in its SDL windows. Both run on the same kind of Xvfb screen and get the
same real X input (xdotool). Their state is read back as Win32 reports it: on the product by
state_reader.exe running in the same prefix, on the layer by the layer's inspection endpoint. Both
answer the same generic questions about the windows on the screen; which window is which is decided
here, from the program's title. Waiting is always polling with a short interval and a bounded number
of tries.
"""

import contextlib
import ctypes
import fcntl
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests"))
import program_layout as layout  # noqa: E402  (the tests' shared table of the program)

POLL_INTERVAL = 0.05
POLL_TRIES = 120
EXIT_WAIT_SECONDS = 20
DIALOG_CLASS = "#32770"  # the class of the platform's message boxes
MENU_CLASS = "#32768"  # and of its pop-up menus, the system menu among them
CHECK_BOX_TYPES = {2, 3, 5, 6}  # BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE, BS_AUTO3STATE
LEFT, MIDDLE, RIGHT = 1, 2, 3  # X's mouse buttons, as xdotool names them

# The layer's system colours (platform/src/core/system.cpp), as the registry names them.
CLASSIC_COLOURS = {
    "Scrollbar": "192 192 192", "Background": "0 128 128", "ActiveTitle": "0 0 128",
    "InactiveTitle": "128 128 128", "Menu": "192 192 192", "Window": "255 255 255",
    "WindowFrame": "0 0 0", "MenuText": "0 0 0", "WindowText": "0 0 0",
    "TitleText": "255 255 255", "ActiveBorder": "192 192 192", "InactiveBorder": "192 192 192",
    "AppWorkSpace": "128 128 128", "Hilight": "0 0 128", "HilightText": "255 255 255",
    "ButtonFace": "192 192 192", "ButtonShadow": "128 128 128", "GrayText": "128 128 128",
    "ButtonText": "0 0 0", "InactiveTitleText": "192 192 192", "ButtonHilight": "255 255 255",
    "ButtonDkShadow": "0 0 0", "ButtonLight": "223 223 223", "InfoText": "0 0 0",
    "InfoWindow": "255 255 225", "ButtonAlternateFace": "180 180 180",
    "HotTrackingColor": "0 0 255", "GradientActiveTitle": "16 132 208",
    "GradientInactiveTitle": "192 192 192", "MenuHilight": "0 0 128", "MenuBar": "192 192 192",
}
SYMBOL_FONT = Path("/usr/share/wine/fonts/marlett.ttf")  # Debian's fonts-wine


def face_family():
    """The layer's face, named once in platform/CMakeLists.txt."""
    source = (ROOT / "platform" / "CMakeLists.txt").read_text()
    found = re.search(r'set\(LW_FACE_FAMILY "([^"]+)"\)', source)
    if not found:
        raise RuntimeError("LW_FACE_FAMILY not found in platform/CMakeLists.txt")
    return found.group(1)


class Failure(Exception):
    """A scenario saw something other than what it expected."""


# The wine loader and the mingw-w64 compiler for each machine a Windows program can be built for:
# the product is 32-bit (i686) and runs under wine32; the x86_64 build runs under wine64.
LOADERS = {0x014C: "/usr/lib/wine/wine", 0x8664: "/usr/lib/wine/wine64"}
COMPILERS = {0x014C: "i686-w64-mingw32-g++", 0x8664: "x86_64-w64-mingw32-g++"}


def pe_machine(path):
    """The machine field of a Windows program's file header."""
    with open(path, "rb") as exe:
        head = exe.read(4096)
    if head[:2] != b"MZ":
        raise ValueError(f"{path} is no Windows program")
    pe = struct.unpack_from("<I", head, 0x3C)[0]
    return struct.unpack_from("<H", head, pe + 4)[0]


def wine_loader():
    """The loader that boots prefixes and runs their tools: the 64-bit one, whose prefixes run both
    32-bit and 64-bit programs."""
    return LOADERS[0x8664]


def wineserver():
    return shutil.which("wineserver") or "/usr/lib/wine/wineserver"


@contextlib.contextmanager
def one_run_at_a_time(folder):
    """Holds the folder's lock for a whole run. Runs that share a folder share its wine prefix,
    and with it one wineserver: the windows, the focus and the foreground of one run would be the
    other's too, and each run's end would stop the other's wine. A second run waits."""
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / "run.lock", "w") as lock:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            print(f"waiting for the other run in {folder} to end", flush=True)
            fcntl.flock(lock, fcntl.LOCK_EX)
        yield


class Screen:
    """An Xvfb of a given size, on whatever display number is free, with Xvfb's `options`."""

    def __init__(self, width, height, *options):
        self.width, self.height = width, height
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", *options],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.grabber = None

    def pixels(self):
        """The whole screen now: (width, height, RGB bytes)."""
        if self.grabber is None:
            self.grabber = Grabber(self.display)
        return self.width, self.height, self.grabber.grab(self.width, self.height)

    def save(self, path):
        """The whole screen now as a picture file."""
        subprocess.run(["import", "-display", self.display, "-window", "root", str(path)],
                       check=False, stderr=subprocess.DEVNULL)

    def stop(self):
        if self.grabber is not None:
            self.grabber.close()
        self.process.terminate()
        self.process.wait(timeout=10)


class XImage(ctypes.Structure):
    """The head of Xlib's XImage, as far as reading its pixels needs."""
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + \
        [("data", ctypes.c_void_p)] + \
        [(name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order",
                                           "bitmap_pad", "depth", "bytes_per_line",
                                           "bits_per_pixel")]


class Grabber:
    """Reads the root window's pixels straight from the X server with XGetImage: a few
    milliseconds a screen, where a screenshot tool that is started each time takes tens."""

    ALL_PLANES, Z_PIXMAP = 0xFFFFFFFF, 2

    def __init__(self, display):
        x = self.x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = ctypes.c_void_p, [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.connection = x.XOpenDisplay(display.encode())
        if not self.connection:
            raise RuntimeError(f"cannot open display {display}")
        self.root = x.XDefaultRootWindow(self.connection)

    def grab(self, width, height):
        """RGB bytes of the screen's top-left width x height pixels (a 24-bit screen, whose
        pixels the server hands over as 32-bit words, blue first)."""
        image = self.x.XGetImage(self.connection, self.root, 0, 0, width, height,
                                 self.ALL_PLANES, self.Z_PIXMAP)
        try:
            head = image.contents
            if head.bits_per_pixel != 32 or head.byte_order != 0:
                raise RuntimeError(f"a screen of {head.bits_per_pixel}-bit pixels")
            words = ctypes.string_at(head.data, head.bytes_per_line * height)
        finally:
            self.x.XDestroyImage(image)
        rows = b"".join(words[y * head.bytes_per_line:y * head.bytes_per_line + width * 4]
                        for y in range(height)) if head.bytes_per_line != width * 4 else words
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]
        return bytes(rgb)

    def close(self):
        self.x.XCloseDisplay(self.connection)


def unescape(text):
    """The reader's escapes (\\\\, \\r, \\n, \\t) undone."""
    out, chars = [], iter(text)
    for c in chars:
        out.append({"r": "\r", "n": "\n", "t": "\t"}.get(next(chars, ""), "\\") if c == "\\" else c)
    return "".join(out)


class Window:
    """One `window=` record of a `windows` answer."""

    def __init__(self, record):
        (self.handle, self.parent, self.thread, self.process, id_, style, visible, enabled, check,
         rect, origin, client, self.cls, text) = record.split("\t")
        self.id, self.style = int(id_), int(style, 16)
        self.visible, self.enabled, self.check = visible == "1", enabled == "1", int(check)
        self.rect = tuple(int(n) for n in rect.split(","))
        self.client_origin = tuple(int(n) for n in origin.split(","))
        self.client = tuple(int(n) for n in client.split(","))
        self.text = unescape(text)

    def is_check_box(self):
        return self.cls.lower() == "button" and self.style & 0xF in CHECK_BOX_TYPES


class State(dict):
    """What the scenarios look at, as key=value pairs, composed from a `windows` answer."""

    def numbers(self, key):
        return tuple(int(n) for n in self.get(key, "").split(",") if n)


def join(numbers):
    return ",".join(str(n) for n in numbers)


def compose_state(answer, title=layout.TITLE):
    """The visible top-level window titled `title` (the main window), its controls, the message box
    and menu open in its program (the box anywhere, when there is no main window), and how many
    such main windows there are."""
    windows = [Window(record) for record in answer.get("window", [])]
    top_levels = [w for w in windows if w.parent == "0"]
    mains = [w for w in top_levels if w.text == title and w.visible]
    main = mains[0] if mains else None  # the topmost, with several programs running
    state = State(acp=answer.get("acp", ""), mains=str(len(mains)))
    box = next((w for w in top_levels if w.cls == DIALOG_CLASS and w.visible
                and (main is None or w.process == main.process)), None)
    describe_box(state, box, windows)
    if main is None:
        state["main"] = "none"
        state["windows"] = " | ".join(f"{w.text} ({w.cls})" for w in top_levels)
        return state
    inside = descendants(main, windows)

    def describe(handle):
        if handle in (None, "0"):
            return "none"
        if handle == main.handle:
            return "main"
        if box and (handle == box.handle or handle in {w.handle for w in descendants(box, windows)}):
            return "box"
        window = next((w for w in inside if w.handle == handle), None)
        if window and window.parent == main.handle:
            return str(window.id)
        return "other:" + (window.cls if window else handle)

    menu = next((w for w in top_levels if w.cls == MENU_CLASS and w.visible
                 and w.process == main.process), None)
    if menu:
        state["menu_rect"] = join(menu.rect)
    if f"mode.{main.thread}" in answer:  # the platform's reader tells menu mode and move loops
        state["mode"] = answer[f"mode.{main.thread}"]
    state.update(main="found", handle=main.handle, process=main.process, title=main.text,
                 rect=join(main.rect), menu=str(int(menu is not None)),
                 client=join(main.client), client_origin=join(main.client_origin),
                 enabled=str(int(main.enabled)), focus=describe(answer.get(f"focus.{main.thread}")),
                 active=describe(answer.get("active", "0")), cwd=answer.get(f"cwd.{main.process}"),
                 checks=join(w.check for w in sorted(inside, key=lambda w: w.id)
                             if w.is_check_box() and w.parent == main.handle))
    for window in inside:
        state[f"text.{window.id}"] = window.text
    return state


def descendants(window, windows):
    found, parents = [], {window.handle}
    for candidate in windows:  # a parent's record comes before its children's
        if candidate.parent in parents:
            found.append(candidate)
            parents.add(candidate.handle)
    return found


def describe_box(state, box, windows):
    """The box's caption, text, buttons, and the part of its client area left of its text, where
    its icon would be."""
    if box is None:
        state["box"] = "none"
        return
    parts = descendants(box, windows)
    texts = [w for w in parts if w.cls.lower() == "static" and w.text]
    buttons = [w for w in parts if w.cls.lower() == "button" and w.visible]
    state.update(box="open", box_title=box.text, box_text=texts[-1].text if texts else "",
                 box_enabled=str(int(box.enabled)), box_buttons=join(w.id for w in buttons),
                 box_handle=box.handle, box_rect=join(box.rect))
    if buttons:
        left, top, right, bottom = buttons[0].rect
        state["box_button"] = join(((left + right) // 2, (top + bottom) // 2))
    x, y = box.client_origin
    text_rect = texts[-1].rect if texts else (x, y, x, y)
    state["box_text_rect"] = join(text_rect)
    state["box_icon_area"] = join((x, y, text_rect[0], y + box.client[1]))


def parse_answer(lines):
    """key=value lines into a dict; `window` lines gather into a list."""
    answer = {"window": []}
    for line in lines:
        key, _, value = line.partition("=")
        if key == "window":
            answer["window"].append(value)
        else:
            answer[key] = value
    return answer


def read_answers(readline, count):
    """`count` answers, each closed by a line `end`, read with readline()."""
    answers, lines = [], []
    while len(answers) < count:
        line = readline()
        if not line:
            raise ConnectionError("the answers ended early")
        line = line.decode("utf-8", "replace").rstrip("\n")
        if line == "end":
            answers.append(parse_answer(lines))
            lines = []
        else:
            lines.append(line)
    return answers


class ReaderInspector:
    """The state reader under wine, started once and asked over its standard input."""

    def __init__(self, loader, reader, env):
        self.process = subprocess.Popen([loader, str(reader)], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def ask(self, *questions):
        self.process.stdin.write("".join(q + "\n" for q in questions).encode())
        self.process.stdin.flush()
        try:
            return read_answers(self.process.stdout.readline, len(questions))
        except ConnectionError:
            raise Failure("the state reader ended")

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Endpoint:
    """The inspection endpoint of one native program: a Unix socket that exists while it runs."""

    def __init__(self, path):
        self.path, self.connection, self.process = path, None, ""

    def ask(self, *questions):
        """The answers, or None once the program has gone."""
        try:
            if self.connection is None:
                self.connection = socket.socket(socket.AF_UNIX)
                self.connection.connect(str(self.path))
                self.reply = self.connection.makefile("rb")
            self.connection.sendall("".join(q + "\n" for q in questions).encode())
            return read_answers(self.reply.readline, len(questions))
        except OSError:
            self.close()
            return None

    def close(self):
        if self.connection is not None:
            self.connection.close()
            self.connection = None


class SocketInspector:
    """The layer's inspection endpoints of every native program the session started, asked as one
    desktop: the platform's state reader sees the windows of all programs, each layer program only
    its own. A `windows` answer puts theirs together, the latest program first (its windows are
    on top); a question about one window goes to the program whose handle it is (the layer writes
    its handles with the process number before them)."""

    def __init__(self, folder):
        self.folder, self.endpoints, self.started = Path(folder), {}, 0
        shutil.rmtree(self.folder, ignore_errors=True)  # an earlier session's programs
        self.folder.mkdir(parents=True)

    def next_socket(self):
        self.started += 1
        return self.folder / f"program-{self.started}.sock"

    def live_endpoints(self):
        paths = sorted(self.folder.glob("program-*.sock"), key=lambda p: -p.stat().st_mtime)
        return [self.endpoints.setdefault(path, Endpoint(path)) for path in paths]

    def ask(self, *questions):
        return [self.ask_one(question) for question in questions]

    def ask_one(self, question):
        words = question.split()
        merged = parse_answer([])
        for endpoint in self.live_endpoints():
            if words[0] != "windows" and not words[1].startswith(endpoint.process + "."):
                continue
            answer = endpoint.ask(question)
            if answer is None:  # the program has ended
                del self.endpoints[endpoint.path]
                endpoint.path.unlink(missing_ok=True)
                continue
            answer = answer[0]
            if words[0] == "windows":
                endpoint.process = next(
                    (k.split(".", 1)[1] for k in answer if k.startswith("cwd.")), "")
            merged["window"] += answer.pop("window")
            if merged.get("active", "0") != "0":
                answer.pop("active", None)
            merged.update(answer)
        return merged

    def close(self):
        for endpoint in self.endpoints.values():
            endpoint.close()


class Product:
    """The Windows program under wine, in the suite's prefix; each place is a folder of drive C."""

    name = "product"

    def __init__(self, prefix, exe, reader, builds=()):
        self.prefix, self.exe, self.reader = prefix, exe, reader
        self.loader = LOADERS[pe_machine(exe)]
        self.builds = dict(builds)  # other builds of the program by name: the fault build
        self.desktop_holder = None

    def runs_under(self, locale):
        return True

    def install(self, places, build=None):
        """The program copied into each folder of drive C ("" is the root); what to start there."""
        paths = {}
        for key, folder in places.items():
            target = self.prefix.drive_c() / folder
            target.mkdir(parents=True, exist_ok=True)
            shutil.copy2(self.builds[build] if build else self.exe, target / "lanxiu.exe")
            paths[key] = "C:\\" + (folder + "\\" if folder else "") + "lanxiu.exe"
        return paths

    def workdir(self):
        folder = self.prefix.drive_c() / "work"
        folder.mkdir(parents=True, exist_ok=True)
        return folder

    def environment(self, screen, locale):
        return self.prefix.environment(screen, locale)

    def command(self, path):
        return [self.loader, path]

    def inspector(self, env):
        return ReaderInspector(self.loader, self.reader, env)

    def program_environment(self, inspector):
        return {}

    def hold_desktop(self, screen):
        """Keeps a process on wine's desktop from the first program to the end of the screen.

        Wine closes a desktop a few seconds after its last process has gone, and one made again
        while the old one closes can be left with X windows of a process that has ended: the next
        program that confines the pointer (a caption drag does) then dies of an X error. A reader
        that has asked once stays on the desktop, so it never closes while the suite runs.
        """
        if self.desktop_holder is None:
            self.desktop_holder = self.inspector(self.prefix.environment(screen, "C.UTF-8"))
            self.desktop_holder.ask("windows")

    def stop(self, screen):
        if self.desktop_holder is not None:
            self.desktop_holder.close()
            self.desktop_holder = None
        self.prefix.stop_wine(screen)


class Layer:
    """The native program on our layer, in its SDL windows. Its drive C is a folder of the run (the
    layer's LW_DRIVE_C), so its paths read as the product's do."""

    name = "layer"
    builds = {}

    def __init__(self, exe, drive):
        self.exe, self.drive = Path(exe), Path(drive)
        self.module = next(self.exe.parent.glob("liblw_sdl*.so"))

    def runs_under(self, locale):
        """The layer is a system with one ANSI code page, 936: its programs' texts are GBK
        everywhere, so it has no English session to run."""
        return locale.startswith("zh_CN")

    def install(self, places, build=None):
        """The program (and the desktop module beside it) linked into each folder of drive C, under
        the product's file name, so that its path reads as the product's. The layer's own fault
        injection needs no other build."""
        paths = {}
        for key, folder in places.items():
            target = self.drive / folder
            target.mkdir(parents=True, exist_ok=True)
            for source, name in ((self.exe, "lanxiu.exe"), (self.module, self.module.name)):
                link = target / name
                if link.exists():
                    link.unlink()
                try:
                    os.link(source, link)
                except OSError:
                    shutil.copy2(source, link)
            paths[key] = str(target / "lanxiu.exe")
        return paths

    def workdir(self):
        folder = self.drive / "work"
        folder.mkdir(parents=True, exist_ok=True)
        return folder

    def environment(self, screen, locale):
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "LW_SCRIPT", "LW_SHOT", "LW_SCREEN")}
        env.update(DISPLAY=screen.display, LANG=locale, LC_ALL=locale, LW_DRIVE_C=str(self.drive))
        return env

    def command(self, path):
        return [path]

    def inspector(self, env):
        return SocketInspector(self.drive.parent / "endpoints")

    def program_environment(self, inspector):
        """Each program answers on a socket of its own."""
        return {"LW_INSPECT": inspector.next_socket()}

    def hold_desktop(self, screen):
        pass

    def stop(self, screen):
        pass


class Prefix:
    """A wine prefix made fresh for one run of the suite."""

    def __init__(self, path):
        self.path = Path(path)

    def environment(self, screen, locale):
        env = dict(os.environ)
        env.update(WINEPREFIX=str(self.path), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                   DISPLAY=screen.display, LANG=locale, LC_ALL=locale)
        return env

    def create(self, screen, locale="en_US.UTF-8"):
        """Boots a new prefix and turns off the X11 driver's window-manager integration.

        The locale at boot decides the prefix's defaults, the caption and message fonts among them.

        Without a window manager, a decorated and managed window stalls for about two seconds
        each time it is hidden; with both settings off, wine places its windows itself.
        """
        if self.path.exists():
            self.stop_wine(screen)  # left running by a run that was cut short
            shutil.rmtree(self.path)
        self.path.parent.mkdir(parents=True, exist_ok=True)
        env = self.environment(screen, locale)
        started = time.monotonic()
        subprocess.run([wine_loader(), "wineboot", "-i"], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name in ("Decorated", "Managed"):
            subprocess.run([wine_loader(), "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v",
                            name, "/t", "REG_SZ", "/d", "N", "/f"], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # No desktop is left closing behind the last of these (see Product.hold_desktop).
        self.stop_wine(screen)
        return time.monotonic() - started

    def drive_c(self):
        return self.path / "drive_c"

    def look_like_the_layer(self, screen, locale):
        """Gives the prefix the layer's colours and face, and the symbol font the layer draws
        with, so that the two screens can be compared pixel for pixel."""
        lines = ["REGEDIT4", "", r"[HKEY_CURRENT_USER\Control Panel\Colors]"]
        lines += [f'"{name}"="{value}"' for name, value in CLASSIC_COLOURS.items()]
        # The default GUI font resolves to SimSun on a Chinese system; the layer's face instead.
        lines += ["", r"[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]",
                  f'"SimSun"="{face_family()}"', ""]
        reg = self.path / "like-the-layer.reg"
        reg.write_text("\r\n".join(lines), encoding="utf-8")
        subprocess.run([wine_loader(), "regedit", "/S", str(reg)],
                       env=self.environment(screen, locale), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.copy2(SYMBOL_FONT, self.drive_c() / "windows" / "Fonts" / SYMBOL_FONT.name)

    def stop_wine(self, screen):
        """Ends the wine processes of this prefix and waits for its wineserver to go."""
        env = self.environment(screen, "C.UTF-8")
        subprocess.run([wineserver(), "-k"], env=env, stderr=subprocess.DEVNULL)
        subprocess.run([wineserver(), "-w"], env=env, timeout=30)


class Session:
    """One target, screen and locale; starts programs, drives them and reads their state."""

    def __init__(self, target, screen, locale):
        self.target, self.screen, self.locale = target, screen, locale
        self.env = target.environment(screen, locale)
        self.workdir = target.workdir()
        target.hold_desktop(screen)
        self.inspector = target.inspector(self.env)
        self.failure_screen = None  # where the screen goes when a running program fails

    def save_failure_screen(self):
        if self.failure_screen:
            self.screen.save(self.failure_screen)

    def close(self):
        self.inspector.close()

    # State.

    def ask(self, *questions):
        return self.inspector.ask(*questions)

    def state(self):
        return compose_state(self.ask("windows")[0])

    def hits(self, handle, points):
        """What the window says lies at each screen point (WM_NCHITTEST)."""
        answers = self.ask(*(f"hit {handle} {x} {y}" for x, y in points))
        return [int(answer.get("hit", -1)) for answer in answers]

    def wait_for(self, what, holds, tries=POLL_TRIES):
        """Polls until holds(state) is true; fails with the last state seen."""
        for _ in range(tries):
            state = self.state()
            if holds(state):
                return state
            time.sleep(POLL_INTERVAL)
        raise Failure(f"{what} never happened; last seen: "
                      + ", ".join(f"{k}={v!r}" for k, v in state.items()))

    # Programs.

    def start(self, path, **variables):
        """The program started from a working folder on drive C other than its own, with these
        environment variables added; what it writes on stderr is kept for a failure to show."""
        variables.update(self.target.program_environment(self.inspector))
        env = dict(self.env, **{k: str(v) for k, v in variables.items()})
        errors = tempfile.TemporaryFile()
        return Program(subprocess.Popen(
            self.target.command(path), env=env, cwd=self.workdir, stdout=subprocess.DEVNULL,
            stderr=errors, start_new_session=True), errors)

    @contextlib.contextmanager
    def running(self, path, **variables):
        """The program, once its window is up with the focus in it; ended at the close of the block
        if still running."""
        program = self.start(path, **variables)
        try:
            self.wait_for("the main window appearing",
                          lambda s: s.get("main") == "found" and s.get("focus") != "none",
                          tries=POLL_TRIES * 4)
            yield program
        except Failure as failure:
            self.save_failure_screen()
            if program.running():
                raise
            raise Failure(f"{failure} (the program had ended, exit code {program.exit_code()}; "
                          f"its last words: {program.last_words()!r})")
        finally:
            program.end()

    # Real X input.

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *(str(a) for a in arguments)], env=self.env, check=True)

    def keys(self, *names):
        self.xdotool("key", *names)

    def click(self, x, y, button=LEFT):
        self.xdotool("mousemove", x, y, "click", button)

    def double_click(self, x, y, button=LEFT):
        """Two clicks 80 ms apart: a double click on both targets."""
        self.xdotool("mousemove", x, y, "click", "--repeat", 2, "--delay", 80, button)

    def press(self, x, y, button=LEFT):
        self.xdotool("mousemove", x, y, "mousedown", button)

    def release(self, x, y, button=LEFT):
        self.xdotool("mousemove", x, y, "mouseup", button)


class Program:
    """The program under test, as the process the runner started."""

    def __init__(self, process, errors):
        self.process, self.errors = process, errors

    def last_words(self, lines=12):
        """The end of what the program wrote on stderr."""
        self.errors.seek(0)
        return "\n".join(self.errors.read().decode("utf-8", "replace").splitlines()[-lines:])

    def exit_code(self):
        try:
            return self.process.wait(timeout=EXIT_WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"the process did not end within {EXIT_WAIT_SECONDS} s")

    def running(self):
        return self.process.poll() is None

    def end(self):
        if self.running():
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        self.errors.close()
