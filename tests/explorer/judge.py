"""What the explorer holds against each step: the two sides alike (their states and their screens,
pixel for pixel, outside the listed departures) and, on each side alone, what the program
promises whatever the platform (the invariants), so that a fault of the application itself, the
same on both sides, shows too.
"""

from program_layout import BUTTON, CHECK_BOXES
from vocabulary import CONTROL_TARGETS, MENU_CLOSE

# The parts of the state that the two sides must agree on; the handles, process numbers and
# the reader's own view of menu mode (which only the platform's side gives) are not compared.
COMPARED = ("main", "mains", "title", "rect", "client", "client_origin", "enabled", "focus",
            "active", "checks", "menu", "box", "box_title", "box_text", "box_enabled",
            "box_buttons", "box_rect", "cwd", "acp")

# GetGUIThreadInfo's flags.
IN_MOVE_SIZE, IN_MENU_MODE = 0x2, 0x4

# Where the layer's screen may differ from the platform's, each anchored to a window of the
# platform's state (left, top from its top-left corner; a negative top counts from its bottom; a
# width of None is the window's whole width), with the most pixels that may differ and why.
DEPARTURES = [
    ("menu_rect", (0, -32, None, 32),
     "the platform's system menu has an entry of its own under Close (after a separator), which "
     "the layer does not copy: the layer's menu ends 29 rows higher, and its bottom frame lies "
     "where the platform's shows that separator"),
]


def departure_rects(state, anchors=None):
    """The departures' rectangles on the screen, anchored to the windows of a state, or to the
    rectangles given for some anchors instead."""
    rects = []
    for anchor, (x, y, width, height), reason in DEPARTURES:
        placed = (anchors or {}).get(anchor) or (state.get(anchor) and state.numbers(anchor))
        if not placed:
            continue
        left, top, right, bottom = placed
        origin_y = bottom + y if y < 0 else top + y
        rects.append(((left + x, origin_y, right if width is None else left + x + width,
                       origin_y + height), reason))
    return rects


def state_differences(reference, other):
    """The compared keys on which two observations disagree, with both values; only whether the
    program runs when one has ended."""
    if reference.running != other.running:
        return [f"running: {reference.running} / {other.running}"]
    found = []
    keys = [k for k in COMPARED if k in reference.state or k in other.state]
    keys += sorted(k for k in set(reference.state) | set(other.state) if k.startswith("text."))
    for key in keys:
        a, b = reference.state.get(key), other.state.get(key)
        if a != b:
            found.append(f"{key}: {a!r} / {b!r}")
    if reference.exit_code != other.exit_code:
        found.append(f"exit code: {reference.exit_code} / {other.exit_code}")
    return found


class MenuGhost:
    """The platform may leave a closed menu's pixels on the screen until it repaints there (a
    press on the close button that ends the menu waits for the mouse alone, and so repaints
    nothing, until its release), its own entry included: its departure stays where the menu was
    while the platform's screen still shows that entry there."""

    def __init__(self):
        self.rect, self.pixels = None, None

    def anchors(self, reference, width):
        """The menu's rectangle to anchor its departure to after this observation."""
        if reference.state.get("menu_rect"):
            self.rect = reference.state.numbers("menu_rect")
            self.pixels = self.strip(reference, width)
        elif self.rect and self.strip(reference, width) != self.pixels:
            self.rect = None
        return {"menu_rect": self.rect} if self.rect else {}

    def strip(self, observation, width):
        rects = [rect for rect, _ in departure_rects(observation.state, {"menu_rect": self.rect})]
        left, top, right, bottom = rects[0]
        return [observation.pixels[(y * width + left) * 3:(y * width + right) * 3]
                for y in range(max(top, 0), bottom)]


def pixel_differences(reference, other, width, anchors=None):
    """The points where the two screens differ, outside the departures that the reference's
    state places (or `anchors`)."""
    if reference.pixels == other.pixels:
        return []
    rects = [rect for rect, _ in departure_rects(reference.state, anchors)]
    row_bytes = width * 3
    points = []
    for y in range(len(reference.pixels) // row_bytes):
        a = reference.pixels[y * row_bytes:(y + 1) * row_bytes]
        b = other.pixels[y * row_bytes:(y + 1) * row_bytes]
        if a == b:
            continue
        for x in range(width):
            if a[x * 3:x * 3 + 3] != b[x * 3:x * 3 + 3] and not any(
                    l <= x < r and t <= y < bt for l, t, r, bt in rects):
                points.append((x, y))
    return points


def compare(reference, other, width, anchors=None):
    """Why two settled observations differ, or an empty list."""
    problems = []
    for observation, name in ((reference, "platform"), (other, "layer")):
        if not observation.settled:
            problems.append(f"the {name}'s side never settled")
    problems += state_differences(reference, other)
    points = pixel_differences(reference, other, width, anchors)
    if points:
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        problems.append(f"{len(points)} pixels differ within ({min(xs)}, {min(ys)})-"
                        f"({max(xs)}, {max(ys)})")
    return problems


# ---- Invariants --------------------------------------------------------------------------------

def parts(step):
    action, _, target = step.text.partition(" ")
    if action == "key":
        combo = target.split("+")
        return action, combo[-1], set(combo[:-1])
    return action, target.split()[0] if target else "", set()


PRESSES_ON = ("click", "double", "drag-back")  # a press and a release on the target itself


def clicks(step, target):
    action, on, _ = parts(step)
    return action in PRESSES_ON and on == target


def in_menu_mode(reference_before):
    """Keyboard menu mode (after Alt or F10 alone), which only the platform's reader tells; its
    word goes for both sides, whose states are compared anyway."""
    return bool(int(reference_before.state.get("mode", "0")) & IN_MENU_MODE)


def may_close(step, before, reference_before):
    """The ways the platform closes the window, as the explorer's replays on the product show
    them: Escape without modifiers (but not in menu mode, which it only leaves), Alt+F4 and
    Shift+Alt+F4 (with Ctrl, F4 is no system key), a click on the close button, a double click on
    the window icon (a click on it too, which may be the second press of one: after a click on the
    icon and one that ended its menu, say), and the system menu's Close, by its item or, while the
    menu is open, by its mnemonic C or Enter or Space on it."""
    action, key, mods = parts(step)
    if action == "key":
        if key == "F4" and "alt" in mods and "ctrl" not in mods:
            return True
        if before.state.get("menu") == "1":
            return key in ("c", "Return", "space")
        return key == "Escape" and not mods and before.state.get("box") == "none" and \
            not in_menu_mode(reference_before)
    return (clicks(step, "close") or clicks(step, "icon")
            or (action == "click" and key == f"menu.{MENU_CLOSE}"))


def mode_of(observation):
    return int(observation.state.get("mode", "0"))


class MoveLoop:
    """Whether the platform's move loop may still be running. The reader's mode shows it while it
    holds the capture; menu mode started inside it takes the capture, and once that has ended the
    loop goes on following the pointer, unseen, until its own Enter or Escape or a left release
    ends it. Unseen, it hears a release only on a client area (on the frame it comes as
    WM_NCLBUTTONUP, and off the program's windows as nothing), and none when the window followed
    the pointer within the step, which may have put the caption under the press and started a
    move of its own (modal_track_move.cpp, right-menu-move-alt-alt-double-border and
    caption-press-alt-press-again)."""

    def __init__(self):
        self.running = False

    def update(self, step, reference_before, reference_after):
        if mode_of(reference_after) & IN_MOVE_SIZE:
            self.running = True
        elif self.running and self.ends(step, reference_before, reference_after):
            self.running = False
        return self.running

    @staticmethod
    def ends(step, before, after):
        action, target, _ = parts(step)
        mode_before = mode_of(before)
        if action == "key":
            return target in ("Return", "Escape") and not mode_before & IN_MENU_MODE
        if action in ("right", "middle"):
            return False
        if mode_before & IN_MOVE_SIZE:
            return True
        return action in PRESSES_ON and target in CONTROL_TARGETS and \
            before.state.get("rect") == after.state.get("rect")


def may_move(step, before, reference_before, moving=False):
    """The window moves by its caption, or through the system menu's Move (reached through the
    open menu or menu mode) and the loop that it starts, with the keys or the mouse, while that
    loop runs."""
    action, target, _ = parts(step)
    return ((target == "caption" and action in ("drag", "drag-out", "drag-back"))
            or before.state.get("menu") == "1" or moving
            or bool(mode_of(reference_before) & (IN_MOVE_SIZE | IN_MENU_MODE)))


def toggles(step, before, control):
    action, key, _ = parts(step)
    if action == "key":
        return key == "space" and before.state.get("focus") == str(control)
    return clicks(step, str(control))


def invariants(step, before, after, reference_before, moving=False):
    """What the program promises, broken by this step on one side: a list of reasons."""
    broken = []
    if before.running and not after.running:
        if not may_close(step, before, reference_before):
            broken.append(f"the program ended (exit code {after.exit_code}) on a step that "
                          "does not close it")
        elif after.exit_code != 0:
            broken.append(f"the program ended with exit code {after.exit_code}")
    if not after.running or after.state.get("main") != "found":
        return broken
    if before.state.get("main") == "found":
        marks_before, marks_after = before.state.numbers("checks"), after.state.numbers("checks")
        for control, was, now in zip(CHECK_BOXES, marks_before, marks_after):
            if was != now and not toggles(step, before, control):
                broken.append(f"check box {control} changed from {was} to {now}")
        if before.state.get("box") == "none" and after.state.get("box") == "open" and \
                not toggles(step, before, BUTTON):
            broken.append("the box opened, not from 立即优化")
        if before.state.get("rect") != after.state.get("rect"):
            size = [r - l for l, r in zip(before.state.numbers("rect")[:2],
                                          before.state.numbers("rect")[2:])]
            size_now = [r - l for l, r in zip(after.state.numbers("rect")[:2],
                                              after.state.numbers("rect")[2:])]
            if size != size_now:
                broken.append(f"the window's size changed from {size} to {size_now}")
            elif not may_move(step, before, reference_before, moving):
                broken.append("the window moved on a step that does not move it")
    if (after.state.get("enabled") == "1") != (after.state.get("box") != "open"):
        enabled = "enabled" if after.state.get("enabled") == "1" else "disabled"
        broken.append(f"the main window is {enabled} with the box {after.state.get('box')}")
    return broken
