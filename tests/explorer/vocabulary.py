"""What a person does to the window, as steps, and how a step becomes real X input.

A step is a short text, `ACTION TARGET` or `key COMBINATION`, that names what it acts on (a control,
the caption, the box's OK, the open menu's item 6) rather than a point; the point is found when the
step runs, from the state of the reference side then, so that a shrunk sequence still means what it
says. A step that has nothing to act on at that moment (the box's OK with no box open) is skipped.

Every step has tags (its family, its action, its modifiers); a run can leave out the steps with
given tags, which is how a part of the vocabulary is left out.
"""

import itertools
import random
import string

from program_layout import ABOUT_BOX, ABOUT_TEXT, CONTROL_RECTS
from scenarios import HTCLOSE, caption_point, control_centre

MODIFIERS = ("shift", "ctrl", "alt")
# Every combination of the modifiers, none included.
MODIFIER_SETS = [combo for n in range(len(MODIFIERS) + 1)
                 for combo in itertools.combinations(MODIFIERS, n)]
BASE_KEYS = (["Tab", "space", "Return", "Escape", "Up", "Down", "Left", "Right", "Home", "End",
              "Prior", "Next", "BackSpace", "Delete", "Insert"]
             + [f"F{n}" for n in range(1, 13)] + list(string.ascii_lowercase)
             + list(string.digits))


def taken_by_the_desktop(mods, key):
    """Combinations that a desktop takes before any window sees them: window switching (Alt+Tab,
    Alt+Esc), the start menu and task manager (Ctrl+Esc, Ctrl+Shift+Esc) and the secure attention
    sequence (Ctrl+Alt+Delete)."""
    mods = set(mods)
    return ((key == "Tab" and "alt" in mods) or (key == "Escape" and "alt" in mods)
            or (key == "Escape" and "ctrl" in mods)
            or (key == "Delete" and {"ctrl", "alt"} <= mods))


KEYS = [("+".join(mods + (key,)), mods, key) for mods in MODIFIER_SETS for key in BASE_KEYS
        if not taken_by_the_desktop(mods, key)]

MOUSE_ACTIONS = ("click", "double", "right", "middle", "drag-back", "drag-out")
CONTROL_TARGETS = [str(c) for c in CONTROL_RECTS] + ["client"]
FRAME_TARGETS = ["icon", "caption", "close", "edge-left", "edge-right", "edge-top", "edge-bottom"]
BOX_TARGETS = ["box.ok", "box.caption", "box.icon", "box.close"]
# The system menu as the layer draws it: its items, 20 rows each, and one separator of 9 rows
# before Close, inside a 3-pixel frame. The platform's menu has one more entry of its own under
# Close, which no step reaches (see MENU_KEYS_LEAVING_THE_LAYERS_ITEMS).
MENU_ROWS = [20, 20, 20, 20, 20, 9, 20]
MENU_ITEMS = [i for i, rows in enumerate(MENU_ROWS) if rows == 20]
MENU_CLOSE = 6
MENU_FRAME = 3
# Where a click outside the menu may land: the banner's right end, the about box, the bottom
# right of the client area, the desktop below the window; the first not under the menu.
OUTSIDE_POINTS = ("banner-end", "about", "client-end", "desktop")
HIGHLIGHT = bytes((0, 0, 128))  # the menu's highlighted item

# The empty client area: between the check boxes and the about box.
EMPTY_CLIENT_POINT = (196, 300)
# Where a press is dragged out to: far enough from whatever it pressed to leave it, the first of
# these that is on the screen.
DRAG_OUT = ((40, 250), (40, -250), (250, 10), (-250, 10))
CAPTION_DRAG = (37, 23)  # how far a drag of a caption moves the window


class Step:
    """One step: its text and its tags."""

    def __init__(self, text, tags):
        self.text, self.tags = text, frozenset(tags)

    def __repr__(self):
        return self.text


def key_step(combo, mods, key):
    tags = {"key", f"key:{key}"} | {f"mod:{m}" for m in mods}
    if not mods:
        tags.add("plain")
    if "alt" in mods:
        # With Ctrl held, Alt makes no system key on the platform (WM_KEYDOWN, not WM_SYSKEYDOWN).
        tags.add("ctrl+alt" if "ctrl" in mods else f"sys:{key}")
    return Step(f"key {combo}", tags)


def parse(text):
    """A step from its text, as printed by a run."""
    action, _, target = text.partition(" ")
    if action == "key":
        mods, key = tuple(target.split("+")[:-1]), target.split("+")[-1]
        return key_step(target, mods, key)
    return Step(text, mouse_tags(action, target.split()[0]))


def mouse_tags(action, target):
    family = ("box" if target.startswith("box.")
              else "menu" if target.startswith(("menu.", "outside"))
              else "frame" if target in FRAME_TARGETS else "mouse")
    return {family, action, f"{family}:{action}", f"target:{target}"}


def alone_steps():
    """Alt and F10 pressed and released alone."""
    return [Step("key Alt_L", {"key", "alt-alone"}), Step("key F10", {"key", "key:F10", "plain"})]


def candidates(state):
    """Every step that makes sense in this state."""
    steps = [key_step(*k) for k in KEYS] + alone_steps()
    for action in MOUSE_ACTIONS:
        steps += [Step(f"{action} {t}", mouse_tags(action, t)) for t in CONTROL_TARGETS]
        steps += [Step(f"{action} {t}", mouse_tags(action, t)) for t in FRAME_TARGETS]
        if state.get("box") == "open":
            steps += [Step(f"{action} {t}", mouse_tags(action, t)) for t in BOX_TARGETS]
    steps.append(Step("drag caption", mouse_tags("drag", "caption")))
    if state.get("box") == "open":
        steps.append(Step("drag box.caption", mouse_tags("drag", "box.caption")))
    if state.get("menu") == "1":
        steps += [Step(f"click menu.{i}", mouse_tags("click", f"menu.{i}")) for i in MENU_ITEMS]
        steps += [Step(f"click outside.{p}", mouse_tags("click", f"outside.{p}"))
                  for p in OUTSIDE_POINTS]
    return steps


class Generator:
    """Random steps from one seed; steps of families present only in some states (the box's, the
    menu's) are weighed like the rest of their family."""

    def __init__(self, seed, leave_out=()):
        self.random, self.leave_out = random.Random(seed), set(leave_out)

    def allowed(self, step):
        return not (step.tags & self.leave_out)

    def next(self, state, applicable):
        """A step that makes sense now and whose tags are not left out; `applicable(step)` says
        whether it has something to act on."""
        steps = [s for s in candidates(state) if self.allowed(s)]
        families = sorted({family_of(s) for s in steps})
        for _ in range(100):
            family = self.random.choice(families)
            step = self.random.choice([s for s in steps if family_of(s) == family])
            if applicable(step):
                return step
        raise RuntimeError("no applicable step")


def family_of(step):
    for family in ("menu", "box", "frame", "mouse", "alt-alone"):
        if family in step.tags:
            return family
    return "key"


# ---- From a step to X input -------------------------------------------------------------------

def rect_of(state, key):
    return state.numbers(key) if state.get(key) else None


def inside(point, rect):
    x, y = point
    left, top, right, bottom = rect
    return left <= x < right and top <= y < bottom


def menu_item_centre(menu_rect, item):
    left, top, right, _ = menu_rect
    y = top + MENU_FRAME + sum(MENU_ROWS[:item]) + MENU_ROWS[item] // 2
    return (left + right) // 2, y


def highlighted_item(menu_rect, pixels, width):
    """Which item of the open menu is highlighted, read off the screen; None when none is."""
    left, top, _, _ = menu_rect
    y = top + MENU_FRAME
    for item, rows in enumerate(MENU_ROWS):
        offset = ((y + rows // 2) * width + left + MENU_FRAME + 2) * 3
        if pixels[offset:offset + 3] == HIGHLIGHT:
            return item
        y += rows
    return None


def frame_point(state, target, reference):
    left, top, right, bottom = state.numbers("rect")
    caption_y = (top + state.numbers("client_origin")[1]) // 2
    middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
    points = {"icon": (left + 12, caption_y), "caption": caption_point(state),
              "edge-left": (left + 1, middle_y), "edge-right": (right - 2, middle_y),
              "edge-top": (middle_x, top + 1), "edge-bottom": (middle_x, bottom - 2)}
    if target == "close":
        return close_point(reference, state["handle"], state.numbers("rect"), caption_y)
    return points[target]


def close_point(reference, handle, rect, y):
    """The middle of the run of the caption that the window says is its close button."""
    _, _, right, _ = rect
    xs = list(range(right - 1, right - 60, -1))
    hits = reference.hits(handle, [(x, y) for x in xs])
    on_close = [x for x, hit in zip(xs, hits) if hit == HTCLOSE]
    return ((min(on_close) + max(on_close)) // 2, y) if on_close else None


def box_point(state, target, reference):
    if state.get("box") != "open":
        return None
    left, top, right, _ = state.numbers("box_rect")
    caption_y = top + 12
    if target == "box.ok":
        return state.numbers("box_button")
    if target == "box.caption":
        return (left + 60, caption_y)
    if target == "box.icon":
        area_left, area_top, area_right, area_bottom = state.numbers("box_icon_area")
        return (area_left + area_right) // 2, (area_top + area_bottom) // 2
    return close_point(reference, state["box_handle"], (left, top, right, 0), caption_y)


def outside_point(state, name):
    left, top, right, bottom = state.numbers("rect")
    origin_x, origin_y = state.numbers("client_origin")
    points = {"banner-end": (origin_x + 470, origin_y + 100),
              "about": control_centre(state, ABOUT_TEXT),
              "client-end": (right - 20, bottom - 20),
              "desktop": ((left + right) // 2, bottom + 20)}
    menu = rect_of(state, "menu_rect")
    if menu is None:
        return None
    return next((points[n] for n in OUTSIDE_POINTS[OUTSIDE_POINTS.index(name):]
                 if not inside(points[n], (menu[0] - 4, menu[1] - 4, menu[2] + 4, menu[3] + 40))),
                None)


def point_of(target, state, reference):
    """The screen point of a named target in this state, or None when it is not there."""
    if state.get("main") != "found":
        return None
    if target.startswith("box."):
        return box_point(state, target, reference)
    if target.startswith("menu."):
        menu = rect_of(state, "menu_rect")
        return menu_item_centre(menu, int(target.split(".")[1])) if menu else None
    if target.startswith("outside."):
        return outside_point(state, target.split(".")[1])
    if target in FRAME_TARGETS:
        return frame_point(state, target, reference)
    if target == "client":
        origin_x, origin_y = state.numbers("client_origin")
        return origin_x + EMPTY_CLIENT_POINT[0], origin_y + EMPTY_CLIENT_POINT[1]
    control = int(target)
    if control == ABOUT_BOX:  # its frame's left margin: its middle is 标签1
        return control_centre(state, ABOUT_BOX)
    return control_centre(state, control)


# The keys that would take the platform's menu's highlight to its own entry under Close, which
# the layer's menu does not have: the entry's mnemonic, End, and Up from the first item or Down
# from Close (the highlight wraps round).
def leaves_the_layers_items(key, menu_rect, pixels, width):
    if key in ("a", "End"):
        return True
    highlighted = highlighted_item(menu_rect, pixels, width)
    return ((key == "Up" and highlighted in (0, None))
            or (key == "Down" and highlighted == MENU_CLOSE))


def on_screen(point, screen):
    return 0 <= point[0] < screen[0] and 0 <= point[1] < screen[1]


BUTTONS = {"click": 1, "double": 1, "right": 3, "middle": 2, "drag-back": 1, "drag-out": 1,
           "drag": 1}
PAUSE = ["sleep", "0.1"]  # between the parts of a drag, as a hand moves
# How long a hand holds a button down in a click, and lets it rest between the two clicks of a
# double click: the display then passes the press on before the release, as it does for a
# person, where a press and release sent at once may reach the platform in either order with
# what the press made it do (a menu's end says where the pointer is again).
HOLD = ["sleep", "0.05"]
REST = ["sleep", "0.06"]


def commands(step, observation, reference, screen):
    """The xdotool invocations of a step in the reference side's state, or None when the step
    has nothing to act on now."""
    state = observation.state
    action, _, target = step.text.partition(" ")
    if action == "key":
        key = target.split("+")[-1]
        menu = rect_of(state, "menu_rect")
        if menu and leaves_the_layers_items(key, menu, observation.pixels, screen[0]):
            return None
        return [["key", target]]
    point = point_of(target, state, reference)
    if point is None or not on_screen(point, screen):
        return None  # a target moved off the screen has nothing a person can reach
    x, y = point
    button = str(BUTTONS[action])
    click = [["mousemove", x, y, "mousedown", button], HOLD, ["mouseup", button]]
    if action == "click" or action == "right" or action == "middle":
        return click
    if action == "double":
        return click + [REST, ["mousedown", button], HOLD, ["mouseup", button]]
    moves = [CAPTION_DRAG] if action == "drag" else DRAG_OUT
    away = next(((x + dx, y + dy) for dx, dy in moves if on_screen((x + dx, y + dy), screen)),
                None)
    if away is None:
        return None
    press = [["mousemove", x, y, "mousedown", button], PAUSE, ["mousemove", *away], PAUSE]
    if action == "drag-back":
        return press + [["mousemove", x, y], PAUSE, ["mouseup", button]]
    return press + [["mouseup", button]]
