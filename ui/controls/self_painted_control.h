// The picture box and the label: controls of the program's own window
// class, which paint every pixel themselves.
#pragma once

#include "ui/controls/controls.h"
#include "ui/unit.h"

namespace ui {

class SelfPaintedControl : public Unit {
 protected:
  using Unit::Unit;
  // Makes the hidden window of the program's control class.
  bool MakeWindow(const ControlCreation& creation, const char* text);
  // Applies BorderStyle 0: none of the four edge styles.
  void RemoveEdges() const;
  // Paints the window; client is its whole client rectangle.
  virtual void Paint(HDC dc, const RECT& client) = 0;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint();
};

}  // namespace ui
