#include "ui/window_object.h"

#include "ui/text_boundary.h"

namespace ui {
namespace {

WindowObject* ObjectOf(HWND window) {
  return reinterpret_cast<WindowObject*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// How a notification names the control that sent it: its handle in lparam,
// or in the structure lparam points to. Owner-draw messages about a menu
// (ODT_MENU), a WM_COMMAND from a menu or an accelerator and the scroll
// messages of the window's own scroll bars (lparam 0) name no control.
HWND HandleInLParam(HWND, LPARAM lparam) { return reinterpret_cast<HWND>(lparam); }

template <typename Item>
HWND ItemWindow(HWND, LPARAM lparam) {
  const auto* item = reinterpret_cast<const Item*>(lparam);
  return item == nullptr || item->CtlType == ODT_MENU ? nullptr : item->hwndItem;
}

// WM_MEASUREITEM comes before the control is drawn, and names it by its
// identifier alone.
HWND MeasuredWindow(HWND parent, LPARAM lparam) {
  const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lparam);
  if (item == nullptr || item->CtlType == ODT_MENU) return nullptr;
  return GetDlgItem(parent, static_cast<int>(item->CtlID));
}

HWND NotifyingWindow(HWND, LPARAM lparam) {
  const auto* header = reinterpret_cast<const NMHDR*>(lparam);
  return header == nullptr ? nullptr : header->hwndFrom;
}

// Every notification a control sends its parent about itself. Not here:
// WM_PARENTNOTIFY, which the platform sends about a child's creation,
// destruction or a click on it, for the parent itself.
struct ChildNotification {
  UINT message;
  HWND (*sender)(HWND parent, LPARAM lparam);
};
constexpr ChildNotification kChildNotifications[] = {
    {WM_COMMAND, HandleInLParam},
    {WM_CTLCOLORMSGBOX, HandleInLParam},
    {WM_CTLCOLOREDIT, HandleInLParam},
    {WM_CTLCOLORLISTBOX, HandleInLParam},
    {WM_CTLCOLORBTN, HandleInLParam},
    {WM_CTLCOLORDLG, HandleInLParam},
    {WM_CTLCOLORSCROLLBAR, HandleInLParam},
    {WM_CTLCOLORSTATIC, HandleInLParam},
    {WM_HSCROLL, HandleInLParam},
    {WM_VSCROLL, HandleInLParam},
    {WM_VKEYTOITEM, HandleInLParam},
    {WM_CHARTOITEM, HandleInLParam},
    {WM_DRAWITEM, ItemWindow<DRAWITEMSTRUCT>},
    {WM_DELETEITEM, ItemWindow<DELETEITEMSTRUCT>},
    {WM_COMPAREITEM, ItemWindow<COMPAREITEMSTRUCT>},
    {WM_MEASUREITEM, MeasuredWindow},
    {WM_NOTIFY, NotifyingWindow},
};

// The control a notification came from, or null for any other message.
HWND SenderOf(HWND parent, UINT message, LPARAM lparam) {
  for (const ChildNotification& notification : kChildNotifications) {
    if (notification.message == message) return notification.sender(parent, lparam);
  }
  return nullptr;
}

}  // namespace

// Only a window whose messages come to our procedure holds an object in its
// user data; any other window's user data is not ours to read.
WindowObject* WindowObject::FromHandle(HWND window) {
  if (window == nullptr || WindowProcedure(window) != &WindowObject::Procedure) return nullptr;
  return ObjectOf(window);
}

void WindowObject::RegisterOwnClass(const char* name) {
  WNDCLASSA window_class{};
  window_class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  window_class.lpfnWndProc = &WindowObject::Procedure;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  window_class.lpszClassName = name;
  RegisterWindowClass(window_class);
}

bool WindowObject::Create(const WindowCreation& c) {
  const Placement& place = c.place;
  const HWND window = CreateWindowWithText(0, c.class_name, c.text, c.style, place.left, place.top,
                                           place.width, place.height, c.parent, c.id, this);
  if (window == nullptr) return false;
  if (handle_ == nullptr) {  // a system class: its first messages went to its own procedure
    Attach(window);
    class_procedure_ = SubclassWindow(window, &WindowObject::Procedure);
  }
  return true;
}

LRESULT WindowObject::DefaultHandling(UINT message, WPARAM wparam, LPARAM lparam) const {
  if (class_procedure_ != nullptr) {
    return CallPreviousWindowProc(class_procedure_, handle_, message, wparam, lparam);
  }
  return DefaultWindowProc(handle_, message, wparam, lparam);
}

void WindowObject::Attach(HWND window) {
  handle_ = window;
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// The object of a window of the program's own class comes with WM_NCCREATE,
// its first message. The object may go with the window's last message,
// WM_NCDESTROY, so the window forgets it first. Nothing here touches the
// object once its handler has run: a handler may call out (a click runs a
// command that opens a modal box), and the window may be gone by the time
// it comes back.
LRESULT CALLBACK WindowObject::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    static_cast<WindowObject*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams)
        ->Attach(window);
  }
  WindowObject* self = ObjectOf(window);
  if (self == nullptr) return DefaultWindowProc(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  LRESULT result = 0;
  if (HandBackToSender(SenderOf(window, message, lparam), message, wparam, lparam, &result)) {
    return result;
  }
  return self->HandleMessage(message, wparam, lparam);
}

bool WindowObject::HandBackToSender(HWND sender_window, UINT message, WPARAM wparam, LPARAM lparam,
                                    LRESULT* result) {
  WindowObject* sender = FromHandle(sender_window);
  return sender != nullptr && sender->AnswerNotification(message, wparam, lparam, result);
}

}  // namespace ui
