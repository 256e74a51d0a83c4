/*
 * Self-painted controls are made from the program's own window class, which is registered before
 * each window is created. Their window procedure answers WM_PAINT itself and passes every other
 * message to the default handling. Painting begins, hands the device context and the whole client
 * rectangle to the subclass's Paint, and then ends. RemoveEdges clears the edge styles after
 * creation and has the frame recomputed.
 */
#include "ui/controls/self_painted_control.h"

namespace ui {
namespace {

const char kClassName[] = "LanxiuControl";

}  // namespace

bool SelfPaintedControl::MakeWindow(const ControlCreation& creation, const char* text) {
  RegisterOwnClass(kClassName);
  return Create(ControlWindow(creation, kClassName, text, 0));
}

void SelfPaintedControl::RemoveEdges() const {
  const LONG_PTR style = GetWindowLongPtrA(handle(), GWL_STYLE);
  const LONG_PTR ex_style = GetWindowLongPtrA(handle(), GWL_EXSTYLE);
  const LONG_PTR bare_style = style & ~static_cast<LONG_PTR>(WS_BORDER);
  const LONG_PTR bare_ex_style =
      ex_style & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME);
  // With no edge bits set, nothing changes, so the frame recalculation below is skipped.
  if (bare_style == style && bare_ex_style == ex_style) return;
  SetWindowLongPtrA(handle(), GWL_STYLE, bare_style);
  SetWindowLongPtrA(handle(), GWL_EXSTYLE, bare_ex_style);
  // SWP_FRAMECHANGED makes the system recompute the non-client area, so the removed edges stop
  // taking space; the other flags keep position, size and stacking as they are.
  SetWindowPos(handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

LRESULT SelfPaintedControl::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
  }
  return DefaultHandling(message, wparam, lparam);
}

void SelfPaintedControl::OnPaint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(handle(), &paint);
  RECT client{};
  GetClientRect(handle(), &client);
  // Paint receives the full client rectangle, not paint.rcPaint, so any clipping to the update
  // area is up to the subclass.
  Paint(dc, client);
  EndPaint(handle(), &paint);
}

}  // namespace ui
