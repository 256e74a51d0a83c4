/*
 * Shared plumbing for the controls built on the system "BUTTON" class. It maps alignment settings
 * to style bits, makes the window and gives it the stock font, and turns messages into unit
 * events: BN_CLICKED, handed back through the parent, becomes the click event. Focus messages
 * become focus events only after the class has handled them. WM_CTLCOLORSTATIC is answered with
 * the stored colours and brush.
 */
#include "ui/controls/button_control.h"

namespace ui {

// Alignment settings always write their bits, left and top included.
DWORD HorizontalAlignmentStyle(int alignment) {
  // The setting indexes this table directly, so it must be 0, 1 or 2; for example, 1 gives
  // BS_CENTER.
  static const DWORD kStyles[] = {BS_LEFT, BS_CENTER, BS_RIGHT};
  return kStyles[alignment];
}

DWORD VerticalAlignmentStyle(int alignment) {
  static const DWORD kStyles[] = {BS_TOP, BS_VCENTER, BS_BOTTOM};
  return kStyles[alignment];
}

bool ButtonControl::MakeButton(const ControlCreation& creation, const char* text,
                               DWORD kind_style) {
  if (!Create(ControlWindow(creation, "BUTTON", text, kind_style))) return false;
  // FALSE for the redraw flag, because the window is still hidden at this point.
  SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return true;
}

bool ButtonControl::RaiseClickOnClicked(UINT message, WPARAM wparam, LRESULT* result) const {
  if (message != WM_COMMAND || HIWORD(wparam) != BN_CLICKED) return false;
  RaiseEvent(kEventClick);
  *result = 0;
  return true;
}

LRESULT ButtonControl::OnEraseBackground(HDC dc) {
  return DefaultHandling(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
}

LRESULT ButtonControl::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFOCUS:
      return OnFocusChange(message, wparam, lparam, kEventFocusGained);
    case WM_KILLFOCUS:
      return OnFocusChange(message, wparam, lparam, kEventFocusLost);
    case WM_ERASEBKGND:
      return OnEraseBackground(reinterpret_cast<HDC>(wparam));
  }
  return DefaultHandling(message, wparam, lparam);
}

// The class moves the focus first; the event follows, if the control is
// still there.
LRESULT ButtonControl::OnFocusChange(UINT message, WPARAM wparam, LPARAM lparam, int event) {
  // The handle is taken before default handling so the IsWindow check below tests this very
  // window.
  const HWND control = handle();
  const LRESULT result = DefaultHandling(message, wparam, lparam);
  if (IsWindow(control)) RaiseEvent(event);
  return result;
}

StaticColours::StaticColours(ColourValue text, ColourValue background)
    : text_(text), background_(background), brush_(background) {}

bool StaticColours::Answer(UINT message, WPARAM wparam, LRESULT* result) const {
  if (message != WM_CTLCOLORSTATIC) return false;
  const HDC dc = reinterpret_cast<HDC>(wparam);
  SetTextColor(dc, ResolveColour(text_));
  // The returned brush is what the system paints the control's background with.
  SetBkColor(dc, ResolveColour(background_));
  *result = reinterpret_cast<LRESULT>(brush_.get());
  return true;
}

}  // namespace ui
