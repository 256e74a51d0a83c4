// A notification a control sends its parent goes back to the control's own
// object first, whichever way the message names the control; what names no
// control, or no control of ours, stays with the parent.
#include "ui/window_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lw/testing.h"

namespace {

// The child's control ID: Make gives it to the child, and the item and notify messages carry it in
// wparam and in their structures.
constexpr int kChildId = 7;
// What AnswerNotification returns; a send that returns it shows the parent passed the child's
// answer back as its own result.
constexpr LRESULT kAnswered = 4242;

// A window of the program's own class that writes down what it was handed
// back and what came to its own handling; it answers every notification.
class Recorder : public ui::WindowObject {
 public:
  // With no parent this makes a top-level window; with one, a visible child under kChildId. It
  // returns Create's result, so the test can stop when either window fails.
  bool Make(HWND parent) {
    RegisterOwnClass("LanxiuNotificationRecorder");
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW;
    return Create({"LanxiuNotificationRecorder",
                   nullptr,
                   style,
                   {10, 10, 200, 100},
                   parent,
                   parent ? kChildId : 0});
  }
  // Destroys the window only while it still exists, so a window already gone is left alone.
  ~Recorder() override {
    if (IsWindow(handle())) DestroyWindow(handle());
  }

  // Messages the object was handed back as a control, in arrival order.
  std::vector<UINT> answered;
  // Messages that reached the window's own handling, in arrival order.
  std::vector<UINT> handled;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    handled.push_back(message);
    return DefaultHandling(message, wparam, lparam);
  }
  // Claims every notification, so the parent never needs to fall back to its own handling for one
  // that was handed back.
  bool AnswerNotification(UINT message, WPARAM, LPARAM, LRESULT* result) override {
    answered.push_back(message);
    *result = kAnswered;
    return true;
  }
};

// With handed_back set, only the child may see the message; otherwise only the parent may.
struct Case {
  const char* name;
  UINT message;
  // Sends the message to the parent, naming the child (or not) as such a
  // message does.
  std::function<LRESULT(HWND parent, HWND child, UINT message)> send;
  bool handed_back;
};

// The control's handle in lparam, as WM_COMMAND, the colour requests and scroll messages carry it.
LRESULT WithHandle(HWND parent, HWND child, UINT message) {
  return SendMessageA(parent, message, 0, reinterpret_cast<LPARAM>(child));
}
// lparam 0: a menu command or the window's own scroll bar, which names no control.
LRESULT WithNoHandle(HWND parent, HWND, UINT message) {
  return SendMessageA(parent, message, 0, 0);
}

// Owner-drawn items name the control through hwndItem and CtlID, with the ID in wparam as well.
template <typename Item>
LRESULT WithItem(HWND parent, HWND child, UINT message, UINT type) {
  Item item{};
  item.CtlType = type;
  item.CtlID = kChildId;
  item.hwndItem = child;
  return SendMessageA(parent, message, kChildId, reinterpret_cast<LPARAM>(&item));
}
template <typename Item, UINT kType>
LRESULT ItemOfType(HWND parent, HWND child, UINT message) {
  return WithItem<Item>(parent, child, message, kType);
}

// MEASUREITEMSTRUCT has no window handle, so only the ID and the type name the control; ODT_MENU
// names none.
template <UINT kType>
LRESULT MeasureItem(HWND parent, HWND, UINT message) {
  MEASUREITEMSTRUCT item{};
  item.CtlType = kType;
  item.CtlID = kChildId;
  return SendMessageA(parent, message, kChildId, reinterpret_cast<LPARAM>(&item));
}

// NMHDR's fields in order: the sender's handle, its ID, and a zero code.
LRESULT Notify(HWND parent, HWND child, UINT message) {
  NMHDR header{child, kChildId, 0};
  return SendMessageA(parent, message, kChildId, reinterpret_cast<LPARAM>(&header));
}

const Case kCases[] = {
    {"WM_COMMAND", WM_COMMAND, WithHandle, true},
    {"WM_COMMAND from a menu", WM_COMMAND, WithNoHandle, false},
    {"WM_CTLCOLORMSGBOX", WM_CTLCOLORMSGBOX, WithHandle, true},
    {"WM_CTLCOLOREDIT", WM_CTLCOLOREDIT, WithHandle, true},
    {"WM_CTLCOLORLISTBOX", WM_CTLCOLORLISTBOX, WithHandle, true},
    {"WM_CTLCOLORBTN", WM_CTLCOLORBTN, WithHandle, true},
    {"WM_CTLCOLORDLG", WM_CTLCOLORDLG, WithHandle, true},
    {"WM_CTLCOLORSCROLLBAR", WM_CTLCOLORSCROLLBAR, WithHandle, true},
    {"WM_CTLCOLORSTATIC", WM_CTLCOLORSTATIC, WithHandle, true},
    {"WM_HSCROLL", WM_HSCROLL, WithHandle, true},
    {"WM_VSCROLL", WM_VSCROLL, WithHandle, true},
    {"WM_VSCROLL of the window's own bar", WM_VSCROLL, WithNoHandle, false},
    {"WM_VKEYTOITEM", WM_VKEYTOITEM, WithHandle, true},
    {"WM_CHARTOITEM", WM_CHARTOITEM, WithHandle, true},
    {"WM_DRAWITEM", WM_DRAWITEM, ItemOfType<DRAWITEMSTRUCT, ODT_BUTTON>, true},
    {"WM_DRAWITEM of a menu", WM_DRAWITEM, ItemOfType<DRAWITEMSTRUCT, ODT_MENU>, false},
    {"WM_DELETEITEM", WM_DELETEITEM, ItemOfType<DELETEITEMSTRUCT, ODT_LISTBOX>, true},
    {"WM_COMPAREITEM", WM_COMPAREITEM, ItemOfType<COMPAREITEMSTRUCT, ODT_COMBOBOX>, true},
    {"WM_MEASUREITEM", WM_MEASUREITEM, MeasureItem<ODT_LISTBOX>, true},
    {"WM_MEASUREITEM of a menu", WM_MEASUREITEM, MeasureItem<ODT_MENU>, false},
    {"WM_NOTIFY", WM_NOTIFY, Notify, true},
    {"WM_PARENTNOTIFY", WM_PARENTNOTIFY, WithHandle, false},
    {"a message of its own", WM_USER + 1, WithHandle, false},
};

// Checks run inside the session and only collect the names of failing cases; the single EXPECT at
// the end reports them all at once.
TEST(WindowObjectTest, EachNotificationGoesBackToTheControlThatSentIt) {
  lw::testing::Session session;
  std::vector<std::string> wrong;
  session.Start([&] {
    Recorder parent, child;
    if (!parent.Make(nullptr) || !child.Make(parent.handle())) {
      wrong.push_back("no windows");
      return 0;
    }
    for (const Case& c : kCases) {
      // Cleared before each case, so what an earlier message left behind is not counted again.
      parent.handled.clear();
      child.answered.clear();
      const LRESULT result = c.send(parent.handle(), child.handle(), c.message);
      const bool answered = child.answered == std::vector<UINT>{c.message} && result == kAnswered;
      const bool parents = parent.handled == std::vector<UINT>{c.message} && child.answered.empty();
      // A handed-back case passes only if the child answered this message once, the result is
      // kAnswered and the parent saw nothing; any other case passes only if the parent handled it
      // once and the child answered nothing.
      if (c.handed_back ? !answered || !parent.handled.empty() : !parents) wrong.push_back(c.name);
    }
    // A system "BUTTON" child with no object behind it: a WM_COMMAND naming it has no object to go
    // back to, so it must stay with the parent.
    const HWND foreign = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 10, 10, parent.handle(),
                                         nullptr, GetModuleHandleA(nullptr), nullptr);
    parent.handled.clear();
    WithHandle(parent.handle(), foreign, WM_COMMAND);
    if (parent.handled != std::vector<UINT>{WM_COMMAND}) wrong.push_back("a control of no object");
    return 0;
  });
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

}  // namespace
