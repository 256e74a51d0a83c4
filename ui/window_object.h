// A window of the program and the object behind it: the main window and
// every control are window objects. The platform hands each message of such
// a window to one procedure, which finds the object in the window's user
// data and lets it handle the message. A notification that a child sends
// its parent about itself (WM_COMMAND, a colour request, owner-draw, scroll,
// WM_NOTIFY) goes back to the child's object first, found the same way;
// only what the child leaves comes to the parent's own handling.
#pragma once

#include "winapi.h"

namespace ui {

// A window's outer rectangle: its corner in its parent's client area (on
// the screen for a top-level window) and its outer size, frame included.
struct Placement {
  int left, top, width, height;
};

// What a window is made with. Creation passes no extended style.
struct WindowCreation {
  const char* class_name;
  const char* text;  // GBK, or nullptr
  DWORD style;
  Placement place;
  HWND parent;
  int id;  // a child's identifier
};

class WindowObject {
 public:
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;

  // The window, from creation on. It stays set after the window is gone:
  // IsWindow tells.
  HWND handle() const { return handle_; }

  // The object of one of the program's windows; nullptr for any other.
  static WindowObject* FromHandle(HWND window);

  // The message loop offers a message addressed to this window, or to one
  // of its descendants, before dispatching it. True when it is consumed.
  virtual bool PreTranslateMessage(const MSG&) { return false; }

 protected:
  WindowObject() = default;
  virtual ~WindowObject() = default;

  // Registers a class of the program's own, whose windows paint every pixel
  // themselves: CS_DBLCLKS, CS_HREDRAW and CS_VREDRAW, the arrow, NULL_BRUSH,
  // no icon or menu, and the procedure of window objects. A class that is
  // already there stays as it is; one the platform refuses makes creation
  // fail.
  static void RegisterOwnClass(const char* name);

  // Makes the window with this object behind it. A window of the program's
  // own class has it from its first message on; a window of a system class
  // ("BUTTON") gets the procedure of window objects put in front of its
  // class's right after creation. False when the window cannot be made.
  bool Create(const WindowCreation& creation);

  // The per-class procedure: by default what the window's class does.
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    return DefaultHandling(message, wparam, lparam);
  }
  // DefWindowProc for the program's own classes, the class's procedure for
  // a system class.
  LRESULT DefaultHandling(UINT message, WPARAM wparam, LPARAM lparam) const;

  // A notification that this window sent its parent, handed back by the
  // parent. False leaves it to the parent's own handling.
  virtual bool AnswerNotification(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Attach(HWND window);
  static bool HandBackToSender(HWND sender, UINT message, WPARAM wparam, LPARAM lparam,
                               LRESULT* result);

  HWND handle_ = nullptr;
  WNDPROC class_procedure_ = nullptr;  // a system class's, once subclassed
};

}  // namespace ui
