"""What the program shows, as the suites that drive it from outside expect it: its texts, its
window's outer size, and the identifiers and client rectangles of its controls.

These are the tests' own statement of the program (the oracle), kept once for the conformance and
the desktop suites; the program reads none of it.
"""

TITLE = "澜岫内存优化器"
OUTER_SIZE = (506, 479)

# Control identifiers, handed out in creation order.
BANNER = 100  # 图片框1
CHECK_BOXES = (110, 120, 130, 140)  # 选择框1-4
CHECK_BOX_1, CHECK_BOX_2, CHECK_BOX_3, CHECK_BOX_4 = CHECK_BOXES
BUTTON = 150  # 按钮1
ABOUT_BOX = 160  # 分组框1
ABOUT_TEXT = 170  # 标签1, inside 分组框1
TAB_RING = CHECK_BOXES + (BUTTON,)

# Outer rectangles (left, top, width, height) in the main window's client area; 标签1's is
# counted from the client area too, not from 分组框1. The banner is 600 wide, but the client area
# shows only its first 500.
CONTROL_RECTS = {
    BANNER: (0, 0, 600, 200),
    CHECK_BOX_1: (24, 224, 152, 24),
    CHECK_BOX_2: (24, 256, 152, 24),
    CHECK_BOX_3: (24, 288, 152, 24),
    CHECK_BOX_4: (24, 320, 152, 24),
    BUTTON: (16, 368, 160, 48),
    ABOUT_BOX: (216, 224, 256, 192),
    ABOUT_TEXT: (232, 256, 224, 144),
}

TEXTS = {
    CHECK_BOX_1: "优化正在运行内存",
    CHECK_BOX_2: "优化无需的内存",
    CHECK_BOX_3: "优化被占用的内存",
    CHECK_BOX_4: "优化清除缓存",
    BUTTON: "立即优化",
    ABOUT_BOX: "关于我们",
    ABOUT_TEXT: "BY：kvr用户\r\n\r\n\r\n网络资源，使用后果概不负责\r\n",
}

# The notification box of 立即优化.
BOX_TEXT = "优化成功！"
BOX_CAPTION = "信息："

# The fatal-error box when the main window cannot be loaded.
ERROR_CAPTION = "错误"
ERROR_TEXT = "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"
FATAL_EXIT_CODE = 255  # ExitProcess(-1), as a Linux exit status

# A box's one button, OK.
IDOK = 1
