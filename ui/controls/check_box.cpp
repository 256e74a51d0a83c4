// 选择框1 to 选择框4: automatic check boxes on the system "BUTTON" class. The
// class toggles the mark itself; the unit raises event 0 after it has.
#include "ui/controls/button_control.h"

namespace ui {
namespace {

// For example, push_like and flat with alignments 0 and 0 give BS_AUTOCHECKBOX | BS_MULTILINE |
// BS_LEFT | BS_TOP | BS_PUSHLIKE | BS_FLAT.
DWORD CheckBoxStyle(const CheckBoxSettings& settings) {
  DWORD style = BS_AUTOCHECKBOX | BS_MULTILINE |
                HorizontalAlignmentStyle(settings.horizontal_alignment) |
                VerticalAlignmentStyle(settings.vertical_alignment);
  if (settings.push_like) style |= BS_PUSHLIKE;
  if (settings.flat) style |= BS_FLAT;
  if (settings.text_on_left) style |= BS_LEFTTEXT;
  return style;
}

class CheckBox : public ButtonControl {
 public:
  CheckBox(MainWindow& window, const UnitDefinition& definition)
      : ButtonControl(window, definition),
        settings_(std::get<CheckBoxSettings>(definition.settings)),
        colours_(settings_.text_colour, settings_.background_colour) {}

  bool Make(const ControlCreation& creation) {
    if (!MakeButton(creation, settings_.text, CheckBoxStyle(settings_))) return false;
    // The starting mark is set by message once the window exists; a false return from MakeButton
    // skips it, and MakeControl then yields nullptr.
    SendMessageA(handle(), BM_SETCHECK, settings_.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    return true;
  }

  bool AnswerNotification(UINT message, WPARAM wparam, LPARAM, LRESULT* result) override {
    // Each answer returns false for messages it does not own, so the colour request and the click
    // are tried in turn.
    return colours_.Answer(message, wparam, result) || RaiseClickOnClicked(message, wparam, result);
  }

 private:
  // A reference into the definition's settings variant, so the definition must outlive the check
  // box.
  const CheckBoxSettings& settings_;
  StaticColours colours_;
};

}  // namespace

std::unique_ptr<Unit> CreateCheckBox(const ControlCreation& creation) {
  return MakeControl<CheckBox>(creation);
}

}  // namespace ui
