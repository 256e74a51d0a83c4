"""What a person does with the program and what Win32 must then say about it.

Every scenario starts the program afresh, drives it with real X input and reads the outcome back
through Win32 (harness.py). The same scenarios run on the product and on the layer. Where wine
without a window manager behaves differently from Windows, the scenario does what a person would do
about it; each such place says so.
"""

import time

from harness import MIDDLE, RIGHT, Failure
from program_layout import (ABOUT_BOX, ABOUT_TEXT, BANNER, BOX_CAPTION, BOX_TEXT, BUTTON,
                            CHECK_BOX_1, CHECK_BOX_2, CHECK_BOX_3, CHECK_BOXES, CONTROL_RECTS,
                            ERROR_CAPTION, ERROR_TEXT, FATAL_EXIT_CODE, IDOK, OUTER_SIZE, TAB_RING,
                            TEXTS, TITLE)

TRAIL_5C_FOLDER = b"\xDF\x5C\xD0\xD0".decode("gbk")  # 運行: 運 is DF 5C
# Where the suite puts the program on drive C: "" is the drive's root.
PLACES = {"plain": "lanxiu", "trail_5c": TRAIL_5C_FOLDER, "drive_root": ""}
CODE_PAGES = {"zh_CN.UTF-8": "936", "en_US.UTF-8": "1252"}
HTSYSMENU, HTCLOSE = 3, 20
# The system menu's seventh item, Close, holds the row this far down the menu in the platform's
# menu and in the layer's, whose items differ a little in height.
CLOSE_ITEM_ROW = 120
DOUBLE_CLICK_SECONDS = 0.6  # longer than the platform's double-click time
# Where the menu's Move puts the pointer: half way along the caption beyond the icon's button,
# which is as wide as the caption bar is high, and this many rows under the window's top.
MOVE_GRIP = (18, 10)
# The error icon is a red disc: a good part of its 32 x 32 pixels is strongly red.
ERROR_ICON_RED_PIXELS = 200

SCENARIOS = []


def scenario(*sessions):
    """Registers a scenario for the sessions (locale and screen) it runs in."""
    def register(function):
        SCENARIOS.append((function.__name__, sessions, function))
        return function
    return register


def expect(what, seen, wanted):
    if seen != wanted:
        raise Failure(f"{what}: got {seen!r}, expected {wanted!r}")


def centred_rect(width, height):
    # Signed division that truncates toward zero, as the window's centring does.
    left, top = int((width - OUTER_SIZE[0]) / 2), int((height - OUTER_SIZE[1]) / 2)
    return (left, top, left + OUTER_SIZE[0], top + OUTER_SIZE[1])


def control_centre(state, control):
    """The middle of what the client area shows of a control (the banner is cut off at its right
    edge; 分组框1's middle is 标签1, so its left margin beside 标签1 stands for it)."""
    origin_x, origin_y = state.numbers("client_origin")
    client_width = state.numbers("client")[0]
    left, top, width, height = CONTROL_RECTS[control]
    if control == ABOUT_BOX:
        width = CONTROL_RECTS[ABOUT_TEXT][0] - left
    width = min(width, client_width - left)
    return origin_x + left + width // 2, origin_y + top + height // 2


def caption_point(state, from_left=120):
    """A point on the caption bar, clear of the icon and the close button."""
    left, top, _, _ = state.numbers("rect")
    return left + from_left, (top + state.numbers("client_origin")[1]) // 2


def focus_on(control):
    return lambda s: s.get("focus") == str(control)


def checks_are(marks):
    return lambda s: s.numbers("checks") == marks


def box_open(s):
    return s.get("box") == "open"


def expect_code_page(session, state):
    expect("code page", state.get("acp"), CODE_PAGES[session.locale])


def tab(session, control):
    """Presses Tab and waits for the focus to reach `control`; once it has moved, whatever was
    sent before the Tab has been handled too."""
    session.keys("Tab")
    return session.wait_for(f"Tab reaching {control}", focus_on(control))


def tab_to(session, control):
    """Moves the focus from 选择框1, where it starts, along the tab sequence to `control`."""
    for step in TAB_RING[1:TAB_RING.index(control) + 1]:
        tab(session, step)


def expect_notification(session):
    """The box is up with its texts and its one OK button, and the main window is disabled
    behind it."""
    state = session.wait_for("the notification box opening", box_open)
    expect("box caption", state.get("box_title"), BOX_CAPTION)
    expect("box text", state.get("box_text"), BOX_TEXT)
    expect("box buttons", state.numbers("box_buttons"), (IDOK,))
    expect("main window enabled while the box is open", state.get("enabled"), "0")
    return state


def count_pixels(screen, area, kind):
    width, height, pixels = screen
    left, top, right, bottom = area
    count = 0
    for y in range(max(top, 0), min(bottom, height)):
        for x in range(max(left, 0), min(right, width)):
            count += kind(*pixels[3 * (y * width + x):3 * (y * width + x) + 3])
    return count


def area_pixels(screen, area):
    """The rows of the screen's pixels within `area`, to compare as they are."""
    width, _, pixels = screen
    left, top, right, bottom = area
    return [pixels[3 * (y * width + left):3 * (y * width + right)] for y in range(top, bottom)]


def is_red(r, g, b):
    return r >= 160 and g <= 80 and b <= 80


def is_dark(r, g, b):
    return r + g + b < 200


def is_light(r, g, b):
    return r + g + b > 400


def box_icon_red_pixels(session, state, awaited=0):
    """How much of the box beside its text is red, once the box shows its text (dark letters on a
    light ground: before the box is drawn, the screen there is the desktop's black) and, for a
    while, until `awaited` pixels there are red."""
    left, top, right, bottom = text_rect = state.numbers("box_text_rect")
    red = None
    for _ in range(40):
        screen = session.screen.pixels()
        if count_pixels(screen, text_rect, is_dark) >= 20 and \
                count_pixels(screen, text_rect, is_light) * 2 >= (right - left) * (bottom - top):
            red = count_pixels(screen, state.numbers("box_icon_area"), is_red)
            if red >= awaited:
                return red
        time.sleep(0.05)
    if red is None:
        raise Failure("the box never showed its text")
    return red


def reactivate(session):
    """Clicks the main window's caption, as a person does once a box has closed.

    Under a window manager (openbox) wine activates the main window again when its task-modal box
    closes, as our layer does; on the bare test display no window is active until the click.
    """
    state = session.wait_for("the box closing", lambda s: s.get("box") == "none"
                             and s.get("enabled") == "1")
    session.click(*caption_point(state))
    return session.wait_for("the main window becoming active", lambda s: s.get("active") == "main")


@scenario("zh-1024", "en-1024", "zh-1280", "zh-400")
def window_title_and_centred_rect(session, paths):
    # On 400 x 300 the window is larger than the platform's maximum tracking size (the screen
    # plus the frames); it keeps its size only because it answers WM_GETMINMAXINFO.
    with session.running(paths.plain):
        state = session.state()
        expect_code_page(session, state)
        expect("title", state.get("title"), TITLE)
        expect("outer rectangle", state.numbers("rect"),
               centred_rect(session.screen.width, session.screen.height))


@scenario("zh-1024", "en-1024")
def every_text_reads_as_written(session, paths):
    with session.running(paths.plain):
        state = session.state()
        expect_code_page(session, state)
        expect("title", state.get("title"), TITLE)
        for control, text in TEXTS.items():
            expect(f"text of {control}", state.get(f"text.{control}"), text)


@scenario("zh-1024")
def starts_with_focus_on_first_check_box_and_no_marks(session, paths):
    with session.running(paths.plain):
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        expect("check marks", state.numbers("checks"), (0, 0, 0, 0))
        expect("active window", state.get("active"), "main")
        expect("current folder", state.get("cwd"), r"C:\lanxiu")


@scenario("zh-1024")
def tab_and_shift_tab_walk_the_ring(session, paths):
    with session.running(paths.plain):
        session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        for step in TAB_RING[1:] + TAB_RING[:1]:
            tab(session, step)
        for step in reversed(TAB_RING):
            session.keys("shift+Tab")
            session.wait_for(f"Shift+Tab reaching {step}", focus_on(step))


@scenario("zh-1024")
def space_and_clicks_toggle_only_that_check_box(session, paths):
    with session.running(paths.plain):
        session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.keys("space")
        session.wait_for("Space checking 选择框1", checks_are((1, 0, 0, 0)))
        session.keys("space")
        session.wait_for("Space unchecking 选择框1", checks_are((0, 0, 0, 0)))
        state = session.state()
        for index, control in enumerate(CHECK_BOXES):
            marks = tuple(int(i == index) for i in range(4))
            session.click(*control_centre(state, control))
            session.wait_for(f"a click checking {control} alone", checks_are(marks))
            session.click(*control_centre(state, control))
            session.wait_for(f"a second click unchecking {control}", checks_are((0, 0, 0, 0)))


@scenario("zh-1024")
def clicks_on_banner_and_about_box_do_nothing(session, paths):
    with session.running(paths.plain):
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.click(*control_centre(state, CHECK_BOX_2))
        session.wait_for("a click checking 选择框2", checks_are((0, 1, 0, 0)))
        for control in (BANNER, ABOUT_BOX, ABOUT_TEXT):
            session.click(*control_centre(state, control))
        state = tab(session, CHECK_BOX_3)  # the clicks have been handled by now
        expect("check marks", state.numbers("checks"), (0, 1, 0, 0))
        expect("box", state.get("box"), "none")


@scenario("zh-1024")
def enter_clicks_nothing(session, paths):
    with session.running(paths.plain):
        session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        tab_to(session, BUTTON)
        session.keys("Return")
        state = tab(session, CHECK_BOX_1)  # Enter has been handled by now
        expect("box after Enter on 按钮1", state.get("box"), "none")
        session.keys("Return")
        state = tab(session, CHECK_BOX_2)  # Enter has been handled by now
        expect("check marks after Enter on 选择框1", state.numbers("checks"), (0, 0, 0, 0))
        expect("box after Enter on 选择框1", state.get("box"), "none")


@scenario("zh-1024")
def press_on_button_released_elsewhere_is_no_click(session, paths):
    with session.running(paths.plain):
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        x, y = control_centre(state, BUTTON)
        session.press(x, y)
        session.wait_for("the press focusing 按钮1", focus_on(BUTTON))
        session.release(x + 150, y)
        state = tab(session, CHECK_BOX_1)  # the release has been handled by now
        expect("box after a release outside 按钮1", state.get("box"), "none")


@scenario("zh-1024", "en-1024")
def click_on_button_shows_task_modal_box(session, paths):
    with session.running(paths.plain):
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.click(*control_centre(state, CHECK_BOX_2))
        session.wait_for("a click checking 选择框2", checks_are((0, 1, 0, 0)))
        session.click(*control_centre(state, BUTTON))
        box = expect_notification(session)
        expect("red pixels beside the box text (no icon)", box_icon_red_pixels(session, box), 0)
        # The main window is disabled: a click on a check box there changes nothing.
        session.click(*control_centre(state, CHECK_BOX_3))
        session.click(*box.numbers("box_button"))
        state = reactivate(session)
        session.wait_for("focus back on 按钮1", focus_on(BUTTON))
        expect("check marks after the box", state.numbers("checks"), (0, 1, 0, 0))


@scenario("zh-1024")
def space_on_button_shows_task_modal_box(session, paths):
    with session.running(paths.plain):
        session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        tab_to(session, BUTTON)
        session.keys("space")
        expect_notification(session)
        session.keys("Return")  # closes the box through its OK button
        reactivate(session)
        session.wait_for("focus back on 按钮1", focus_on(BUTTON))
        session.keys("space")
        expect_notification(session)


def caption_part_point(session, state, part, xs):
    """Finds a part of the caption by asking the window what lies along its middle row at xs.

    Rather than assume the caption's metrics, take the middle of the run that the window reports
    as the part's hit-test code.
    """
    y = (state.numbers("rect")[1] + state.numbers("client_origin")[1]) // 2
    hits = session.hits(state["handle"], [(x, y) for x in xs])
    on_part = [x for x, hit in zip(xs, hits) if hit == part]
    if not on_part:
        raise Failure(f"no point of the caption answers {part}")
    return (min(on_part) + max(on_part)) // 2, y


def close_button_point(session, state):
    """The close button, at the right end of the caption."""
    right = state.numbers("rect")[2]
    return caption_part_point(session, state, HTCLOSE, range(right - 60, right))


def icon_point(session, state):
    """The system menu's icon, at the left end of the caption."""
    left = state.numbers("rect")[0]
    return caption_part_point(session, state, HTSYSMENU, range(left, left + 40))


def move_grip(state):
    """Where the menu's Move puts the pointer (see MOVE_GRIP)."""
    left, top, right, _ = state.numbers("rect")
    return (left + MOVE_GRIP[0] + right) // 2, top + MOVE_GRIP[1]


def corner_with_grip_at(state, x, y):
    """Where the window's top-left corner lies once the move has taken the grip to (x, y)."""
    left, top = state.numbers("rect")[:2]
    grip_x, grip_y = move_grip(state)
    return x - grip_x + left, y - grip_y + top


def menu_under_caption(state):
    """Where the system menu opens from the keyboard and the icon: its top-left corner is the
    caption bar's bottom-left one, on the line above the client area."""
    x, y = state.numbers("client_origin")
    return x, y - 1


def menu_open(s):
    return s.get("menu") == "1"


def menu_closed(s):
    return s.get("menu") == "0"


def ends_with_exit_code_0(session, paths, close):
    with session.running(paths.plain) as program:
        close(session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1)))
        expect("exit code", program.exit_code(), 0)


@scenario("zh-1024")
def escape_ends_with_exit_code_0(session, paths):
    def close(state):
        tab_to(session, CHECK_BOX_3)  # Escape closes whichever unit has the focus
        session.keys("Escape")
    ends_with_exit_code_0(session, paths, close)


@scenario("zh-1024")
def escape_with_shift_or_ctrl_keeps_the_window(session, paths):
    with session.running(paths.plain) as program:
        session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.keys("shift+Escape", "ctrl+Escape")
        tab(session, CHECK_BOX_2)  # the Escapes have been handled by now
        expect("process running", program.running(), True)


@scenario("zh-1024")
def alt_f4_ends_with_exit_code_0(session, paths):
    ends_with_exit_code_0(session, paths, lambda state: session.keys("alt+F4"))


@scenario("zh-1024")
def close_button_ends_with_exit_code_0(session, paths):
    ends_with_exit_code_0(session, paths,
                          lambda state: session.click(*close_button_point(session, state)))


@scenario("zh-1024")
def folder_with_5c_trail_byte_becomes_current(session, paths):
    with session.running(paths.trail_5c):
        state = session.state()
        expect_code_page(session, state)
        expect("current folder", state.get("cwd"), "C:\\" + TRAIL_5C_FOLDER)


@scenario("zh-1024")
def program_in_drive_root_makes_the_root_current(session, paths):
    # Started from C:\work: "C:" alone would mean drive C's current folder, which stays C:\work.
    with session.running(paths.drive_root):
        expect("current folder", session.state().get("cwd"), "C:\\")


def fatal_error_box(session, paths, failing_call):
    """The n-th window creation fails: one error box and nothing else, exit code -1 once it is
    closed with its one OK button."""
    program = session.start(paths.faulty, LW_FAIL_CREATE_WINDOW_AT=failing_call)
    try:
        state = session.wait_for("the error box opening", box_open, tries=400)
        expect_code_page(session, state)
        expect("main window", state.get("main"), "none")
        expect("box caption", state.get("box_title"), ERROR_CAPTION)
        expect("box text", state.get("box_text"), ERROR_TEXT)
        expect("box buttons", state.numbers("box_buttons"), (IDOK,))
        red = box_icon_red_pixels(session, state, awaited=ERROR_ICON_RED_PIXELS)
        if red < ERROR_ICON_RED_PIXELS:
            raise Failure(f"error icon: {red} red pixels beside the text")
        expect("process running while the box is open", program.running(), True)
        session.click(*state.numbers("box_button"))
        expect("exit code", program.exit_code(), FATAL_EXIT_CODE)
    except Failure:
        session.save_failure_screen()
        raise
    finally:
        program.end()


@scenario("zh-1024", "en-1024")
def fatal_error_box_when_the_main_window_cannot_be_made(session, paths):
    fatal_error_box(session, paths, failing_call=1)


@scenario("zh-1024")
def fatal_error_box_when_the_last_control_cannot_be_made(session, paths):
    # The window itself and seven controls exist by then, hidden; none of it ever shows.
    fatal_error_box(session, paths, failing_call=1 + len(CONTROL_RECTS))


@scenario("zh-1024")
def two_copies_run_side_by_side(session, paths):
    """Every start is an independent process: neither copy notices the other."""
    with session.running(paths.plain) as first:
        with session.running(paths.plain) as second:
            state = session.wait_for("a second main window", lambda s: s.get("mains") == "2")
            session.click(*close_button_point(session, state))  # the second's, on top
            expect("exit code of the second copy", second.exit_code(), 0)
        state = session.wait_for("the first window alone", lambda s: s.get("mains") == "1")
        expect("first copy running", first.running(), True)
        session.click(*close_button_point(session, state))
        expect("exit code of the first copy", first.exit_code(), 0)


@scenario("zh-1024")
def quit_posted_while_the_system_menu_is_open_is_lost(session, paths):
    """The system menu's own loop drops a WM_QUIT from outside; the program goes on."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.keys("alt+space")
        session.wait_for("the system menu opening", lambda s: s.get("menu") == "1")
        posted = session.ask(f"quit {state['handle']} 42")[0].get("posted")
        expect("WM_QUIT posted", posted, "1")
        session.click(*control_centre(state, BANNER))  # leaves the menu; the banner does nothing
        session.wait_for("the system menu closing", lambda s: s.get("menu") == "0")
        tab(session, CHECK_BOX_2)  # the program still takes keys
        expect("process running", program.running(), True)
        session.keys("Escape")
        expect("exit code", program.exit_code(), 0)


# Menu mode and the mouse's other habits. Tab is what shows that menu mode is over: in it, Tab
# moves no focus.


@scenario("zh-1024")
def alt_or_f10_then_escape_keeps_the_window(session, paths):
    """Alt or F10 alone puts the window in menu mode, and the Escape after it only ends the mode;
    the next Escape closes the window, as ever."""
    with session.running(paths.plain) as program:
        session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        for key, focus in (("alt", CHECK_BOX_2), ("F10", CHECK_BOX_3)):
            session.keys(key, "Escape")
            tab(session, focus)
            expect(f"process running after {key} and Escape", program.running(), True)
        session.keys("Escape")
        expect("exit code", program.exit_code(), 0)


@scenario("zh-1024")
def alt_with_any_other_key_opens_no_menu_mode(session, paths):
    """Alt pressed with another key, whichever of a keyboard's, is not Alt alone: no menu mode
    follows, so Tab moves the focus."""
    with session.running(paths.plain):
        session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        keys = ("Delete", "Insert", "Prior", "Next", "minus", "comma", "bracketleft", "KP_1")
        for index, key in enumerate(keys):
            session.keys(f"alt+{key}")
            tab(session, TAB_RING[(index + 1) % len(TAB_RING)])


@scenario("zh-1024")
def alt_then_down_opens_the_system_menu(session, paths):
    """In menu mode Down opens the system menu under the caption; an Escape closes the menu, the
    next one ends menu mode."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.keys("alt", "Down")
        menu = session.wait_for("the system menu opening", menu_open)
        expect("the menu's corner", menu.numbers("menu_rect")[:2], menu_under_caption(state))
        session.keys("Escape")
        session.wait_for("the system menu closing", menu_closed)
        session.keys("Escape")
        tab(session, CHECK_BOX_2)
        expect("process running", program.running(), True)


@scenario("zh-1024")
def alt_space_then_two_escapes_keeps_the_window(session, paths):
    """Alt+Space opens the system menu in menu mode: the first Escape closes the menu, the second
    ends the mode, and only a third closes the window."""
    with session.running(paths.plain) as program:
        session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.keys("alt+space")
        session.wait_for("the system menu opening", menu_open)
        session.keys("Escape")
        session.wait_for("the system menu closing", menu_closed)
        session.keys("Escape")
        tab(session, CHECK_BOX_2)
        expect("process running", program.running(), True)
        session.keys("Escape")
        expect("exit code", program.exit_code(), 0)


@scenario("zh-1024")
def right_click_on_the_caption_opens_the_system_menu_at_the_pointer(session, paths):
    """The menu opens alone, not in menu mode: one Escape closes it and leaves the window."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        x, y = caption_point(state)
        session.click(x, y, RIGHT)
        menu = session.wait_for("the system menu opening", menu_open)
        expect("the menu's corner", menu.numbers("menu_rect")[:2], (x, y))
        session.keys("Escape")
        session.wait_for("the system menu closing", menu_closed)
        tab(session, CHECK_BOX_2)
        expect("process running", program.running(), True)


@scenario("zh-1024")
def a_click_outside_the_open_system_menu_closes_it_and_goes_on(session, paths):
    """The click that ends the menu is not eaten: it checks the check box it lands on."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.click(*icon_point(session, state))
        session.wait_for("the system menu opening", menu_open)
        session.click(*control_centre(state, CHECK_BOX_2))
        session.wait_for("the click checking 选择框2", checks_are((0, 1, 0, 0)))
        expect("the system menu", session.state().get("menu"), "0")
        expect("process running", program.running(), True)


@scenario("zh-1024")
def a_click_on_the_desktop_closes_the_open_system_menu(session, paths):
    """The menu holds the pointer, as the platform's does: a click on the bare desktop reaches it,
    ends it and goes no further. Its release reaches no window, and the next click is a click."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.click(*icon_point(session, state))
        session.wait_for("the system menu opening", menu_open)
        left, _, right, bottom = state.numbers("rect")
        session.click((left + right) // 2, bottom + 40)
        session.wait_for("the system menu closing", menu_closed)
        tab(session, CHECK_BOX_2)
        session.click(*control_centre(state, CHECK_BOX_3))
        session.wait_for("the click checking 选择框3", checks_are((0, 0, 1, 0)))
        expect("process running", program.running(), True)


@scenario("zh-1024")
def the_menus_move_follows_the_mouse_until_a_click(session, paths):
    """Move, chosen in the system menu, puts the pointer half way along the caption beyond the
    icon's button, 10 rows down, and the window follows the mouse from there until a click."""
    with session.running(paths.plain):
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        left, top = state.numbers("rect")[:2]
        session.keys("alt+space", "Down", "Return")
        session.wait_for("the system menu closing", menu_closed)
        grip = move_grip(state)
        session.click(grip[0] + 40, grip[1] + 30)
        session.wait_for("the window following the mouse",
                         lambda s: s.numbers("rect")[:2] == (left + 40, top + 30))


@scenario("zh-1024")
def clicks_just_after_the_move_land_where_the_pointer_is(session, paths):
    """The window follows the pointer to the icon's old place and a double click comes at once:
    its first click ends the move there, under the pointer's grip on the caption, and the second
    is a double click on the caption, which does nothing; the icon, now far off, opens no menu."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.keys("alt+space", "Down", "Return")
        session.wait_for("the system menu closing", menu_closed)
        x, y = icon_point(session, state)
        session.double_click(x, y)
        moved = session.wait_for("the window following the mouse",
                                 lambda s: s.numbers("rect")[:2] == corner_with_grip_at(state, x, y))
        expect("the system menu", moved.get("menu"), "0")
        expect("process running", program.running(), True)


@scenario("zh-1024")
def the_move_chosen_in_the_icons_menu_draws_nothing_again(session, paths):
    """Move, chosen by its key in the menu a right click on the icon opened there, takes the
    pointer from the icon to the caption; the window stays where it is until the pointer moves,
    so nothing in it is drawn again: 选择框2, which a click focused without dots, still shows
    none. The window is first taken near the screen's left edge by the keys, where a jump would
    carry part of it off the screen and back."""
    with session.running(paths.plain):
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        left, top = state.numbers("rect")[:2]
        session.keys("alt+space", "m", *["Left"] * ((left - 60) // 8), "Return")
        state = session.wait_for("the window near the left edge",
                                 lambda s: s.numbers("rect")[0] < 70 and s.get("menu") == "0")
        session.click(*control_centre(state, CHECK_BOX_2))
        session.wait_for("the click focusing 选择框2", focus_on(CHECK_BOX_2))
        x, y = control_centre(state, CHECK_BOX_2)
        area = (x - 80, y - 14, x + 80, y + 14)
        before = area_pixels(session.screen.pixels(), area)
        session.click(*icon_point(session, state), RIGHT)
        session.wait_for("the system menu opening", menu_open)
        session.keys("m")
        session.wait_for("the system menu closing", menu_closed)
        # An arrow moves the window, after whatever came before it; Escape puts it back.
        session.keys("Left")
        session.wait_for("the window moving left",
                         lambda s: s.numbers("rect")[:2] == (state.numbers("rect")[0] - 8,
                                                             state.numbers("rect")[1]))
        session.keys("Escape")
        session.wait_for("the window back in its place",
                         lambda s: s.numbers("rect") == state.numbers("rect"))
        expect("选择框2 as it was", area_pixels(session.screen.pixels(), area) == before, True)


@scenario("zh-1024")
def a_click_during_a_move_lands_where_the_move_left_the_window(session, paths):
    """Menu mode entered and left inside the menu's Move leaves the move running unseen, following
    the pointer over the client area. A click on 选择框4 moves the window first, so that its
    caption comes under the pointer, and only then is the press placed: on the caption, so no
    check box takes the focus or a mark."""
    with session.running(paths.plain):
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.keys("alt+space", "m")
        session.wait_for("the system menu closing", menu_closed)
        session.keys("alt", "alt")
        x, y = control_centre(state, CHECK_BOXES[3])
        session.click(x, y)
        session.wait_for("the window following the pointer",
                         lambda s: s.numbers("rect")[:2] == corner_with_grip_at(state, x, y))
        session.keys("Return")
        after = tab(session, CHECK_BOX_2)
        expect("check marks", after.numbers("checks"), (0, 0, 0, 0))


@scenario("zh-1024")
def close_in_the_system_menu_ends_with_exit_code_0(session, paths):
    def close(state):
        session.click(*icon_point(session, state))
        left, top = session.wait_for("the system menu opening", menu_open).numbers("menu_rect")[:2]
        session.click(left + 40, top + CLOSE_ITEM_ROW)
    ends_with_exit_code_0(session, paths, close)


@scenario("zh-1024")
def double_click_on_the_icon_ends_with_exit_code_0(session, paths):
    ends_with_exit_code_0(session, paths,
                          lambda state: session.double_click(*icon_point(session, state)))


@scenario("zh-1024")
def close_button_released_outside_keeps_the_window(session, paths):
    """The close button closes on a release on it, after a drag out and back too."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        x, y = close_button_point(session, state)
        session.press(x, y)
        session.release(x, y + 40)
        tab(session, CHECK_BOX_2)  # the release has been handled by now
        expect("process running", program.running(), True)
        # A press on the button again at once would be a double click, which does nothing there.
        time.sleep(DOUBLE_CLICK_SECONDS)
        session.press(x, y)
        session.xdotool("mousemove", x, y + 40)
        session.release(x, y)
        expect("exit code", program.exit_code(), 0)


@scenario("zh-1024")
def double_clicks_on_a_check_box_and_the_caption_change_nothing(session, paths):
    """A check box takes a double click as two clicks, so its mark comes back; a double click on
    the caption of a window that cannot maximise does nothing."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.double_click(*control_centre(state, CHECK_BOX_2))
        session.wait_for("the click focusing 选择框2", focus_on(CHECK_BOX_2))
        session.double_click(*caption_point(state))
        after = tab(session, CHECK_BOX_3)  # the clicks have been handled by now
        expect("check marks", after.numbers("checks"), (0, 0, 0, 0))
        expect("outer rectangle", after.numbers("rect"), state.numbers("rect"))
        expect("process running", program.running(), True)


@scenario("zh-1024")
def right_and_middle_clicks_change_nothing(session, paths):
    """Only the left button clicks: the others neither check a box, nor focus it, nor press the
    button."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        for button in (RIGHT, MIDDLE):
            for control in (CHECK_BOX_2, BUTTON):
                session.click(*control_centre(state, control), button)
        after = tab(session, CHECK_BOX_2)  # the clicks have been handled by now
        expect("check marks", after.numbers("checks"), (0, 0, 0, 0))
        expect("box", after.get("box"), "none")
        expect("process running", program.running(), True)


@scenario("zh-1024")
def the_box_has_menu_mode_and_a_system_menu_of_its_own(session, paths):
    """Alt, then Escape, in the box ends only menu mode; a right click on the disabled main window
    does nothing, one on the box's caption opens the box's system menu at the pointer, and an
    Escape closes only that menu. The next Escape closes the box."""
    with session.running(paths.plain) as program:
        state = session.wait_for("focus on 选择框1", focus_on(CHECK_BOX_1))
        session.click(*control_centre(state, BUTTON))
        box = expect_notification(session)
        session.keys("alt", "Escape")
        session.click(*caption_point(state), RIGHT)
        left, top, _, _ = box.numbers("box_rect")
        x, y = left + 40, top + 10
        session.click(x, y, RIGHT)
        menu = session.wait_for("the box's system menu opening", menu_open)
        expect("the menu's corner", menu.numbers("menu_rect")[:2], (x, y))
        expect("box", menu.get("box"), "open")
        session.keys("Escape")
        session.wait_for("the box's menu closing", lambda s: menu_closed(s) and box_open(s))
        session.keys("Escape")
        reactivate(session)
        expect("process running", program.running(), True)
