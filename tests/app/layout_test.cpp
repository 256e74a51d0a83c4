// The main window as it is built: each control's class, style, identifier,
// text, place and parent, their stacking, and the window's own style, as
// Win32 reports them once the program is up.
#include "app_test.h"

namespace app_test {
namespace {

// Every child control's style is built on this base, and the style checks below compare the whole
// value exactly, so adding or dropping any bit in a control's creation breaks them.
constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE;
constexpr DWORD kCheckBoxStyle =
    kChild | WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE | BS_LEFT | BS_VCENTER;
constexpr DWORD kPushButtonStyle =
    kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER;
// The group box has neither WS_TABSTOP nor BS_VCENTER, unlike the check boxes and push button, so
// Tab does not stop on it.
constexpr DWORD kGroupBoxStyle = kChild | BS_GROUPBOX | BS_LEFT;
constexpr char kButtonClass[] = "BUTTON";

struct ControlCase {
  int id;
  bool system_button;  // made on the "BUTTON" class; else the program's own class
  DWORD style;
  const char* text;
};

// The picture box and the label are made on the program's own class and have only the base style;
// the picture box has no text.
const ControlCase kControls[] = {
    {kPictureBox1, false, kChild, ""},
    {kCheckBox1, true, kCheckBoxStyle, kOption1},
    {kCheckBox2, true, kCheckBoxStyle, kOption2},
    {kCheckBox3, true, kCheckBoxStyle, kOption3},
    {kCheckBox4, true, kCheckBoxStyle, kOption4},
    {kButton1, true, kPushButtonStyle, kOptimiseNow},
    {kGroupBox1, true, kGroupBoxStyle, kAboutUs},
    {kLabel1, false, kChild, kAboutText},
};

class LayoutTest : public AppTest {
 protected:
  void SetUp() override { Start(); }

  // Maps the control's screen rectangle into its parent's client coordinates, treating the RECT as
  // two POINTs; for the label, the parent is the group box, not the main window.
  RECT InParent(HWND control) const {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
};

TEST_F(LayoutTest, EachControlIsMadeAsDefined) {
  // The picture box gives the program's own class name, which the label must share; checking that
  // it differs from "BUTTON" keeps the system_button check below meaningful.
  const std::string own_class = ClassName(Control(kPictureBox1));
  EXPECT_NE(own_class, kButtonClass);
  for (const ControlCase& expected : kControls) {
    SCOPED_TRACE(expected.id);
    const HWND control = Control(expected.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ClassName(control), expected.system_button ? kButtonClass : own_class);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrA(control, GWL_STYLE)), expected.style);
    EXPECT_EQ(GetWindowLongPtrA(control, GWL_EXSTYLE), 0);
    EXPECT_EQ(WindowText(control), expected.text);
    const RECT place = InParent(control);
    const RECT defined = PlaceInParent(expected.id);
    EXPECT_EQ(place.left, defined.left);
    EXPECT_EQ(place.top, defined.top);
    EXPECT_EQ(place.right, defined.right);
    EXPECT_EQ(place.bottom, defined.bottom);
    // Only the label is nested inside the group box; every other control is a direct child of the
    // main window.
    const HWND parent = expected.id == kLabel1 ? Control(kGroupBox1) : MainWindow();
    EXPECT_EQ(GetParent(control), parent);
    // Only the BUTTON-class controls are expected to answer WM_GETFONT with the stock GUI font.
    if (expected.system_button) {
      EXPECT_EQ(SendMessageA(control, WM_GETFONT, 0, 0),
                reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));
    }
  }
}

TEST_F(LayoutTest, ChildrenAreStackedInDefinitionOrder) {
  std::vector<int> stacking;
  // GW_CHILD gives the topmost child and GW_HWNDNEXT walks downward, so the list runs from the
  // group box back to the picture box; the label is a grandchild and is not visited.
  for (HWND child = GetWindow(MainWindow(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    stacking.push_back(GetDlgCtrlID(child));
  }
  EXPECT_EQ(stacking, (std::vector<int>{kGroupBox1, kButton1, kCheckBox4, kCheckBox3, kCheckBox2,
                                        kCheckBox1, kPictureBox1}));
  // The label is checked apart as the group box's topmost child.
  EXPECT_EQ(GetWindow(Control(kGroupBox1), GW_CHILD), Control(kLabel1));
}

TEST_F(LayoutTest, MainWindowHasAFixedFrameWithOnlyTheCloseButton) {
  // The platform adds WS_CLIPSIBLINGS to every top-level window.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrA(MainWindow(), GWL_STYLE)),
            WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_CLIPSIBLINGS);
  EXPECT_EQ(GetWindow(MainWindow(), GW_OWNER), nullptr);
  EXPECT_EQ(SendMessageA(MainWindow(), WM_GETFONT, 0, 0),
            reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));
  EXPECT_NE(SendMessageA(MainWindow(), WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageA(MainWindow(), WM_GETICON, ICON_SMALL, 0), 0);
}

// The window paints its own background, so its class has no brush; the
// pointer over it is the arrow; a double click reaches it, and a change of
// size repaints it whole.
TEST_F(LayoutTest, MainWindowClassHasItsStyleArrowAndNoBrush) {
  WNDCLASSA window_class{};
  // The class is looked up by the name the window reports, in the process's own module.
  ASSERT_TRUE(
      GetClassInfoA(GetModuleHandleA(nullptr), ClassName(MainWindow()).c_str(), &window_class));
  EXPECT_EQ(window_class.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(window_class.hCursor, LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(window_class.hbrBackground, GetStockObject(NULL_BRUSH));
  // WM_GETICON reports only icons set on the window, so the icons checked in the previous test do
  // not come from the class.
  EXPECT_EQ(window_class.hIcon, nullptr);
}

TEST_F(LayoutTest, DraggingTheCaptionMovesTheWindow) {
  RECT before{};
  GetWindowRect(MainWindow(), &before);
  // The vertical middle of the caption bar: the top edge, plus the fixed frame, plus half the
  // caption height.
  const int caption_y =
      before.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  // Pressing 120 px in from the left and releasing 40 px right and 30 px down should move the
  // window by (40, 30).
  session().Press(before.left + 120, caption_y);
  session().Release(before.left + 160, caption_y + 30);

  RECT after{};
  GetWindowRect(MainWindow(), &after);
  EXPECT_EQ(after.left, before.left + 40);
  EXPECT_EQ(after.top, before.top + 30);
  // The outer size stays 506 by 479, the same as in the centring tests.
  EXPECT_EQ(after.right - after.left, 506);
  EXPECT_EQ(after.bottom - after.top, 479);
}

}  // namespace
}  // namespace app_test
