/*
 * Helpers over unit definitions: resolving colour values, telling which kinds take focus, reading
 * the shown text from whichever settings a unit holds, and passing a unit's events to its main
 * window's dispatcher.
 */
#include "ui/unit.h"

#include "ui/main_window.h"

namespace ui {

COLORREF ResolveColour(ColourValue value) {
  return value == kDefaultColour ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(value);
}

bool IsFocusCapable(UnitKind kind) {
  return kind == UnitKind::kButton || kind == UnitKind::kCheckBox;
}

namespace {

struct TextOf {
  const char* operator()(const WindowSettings& s) const { return s.title; }
  const char* operator()(const PicBoxSettings&) const { return ""; }
  const char* operator()(const LabelSettings& s) const { return s.text; }
  const char* operator()(const GroupBoxSettings& s) const { return s.text; }
  const char* operator()(const ButtonSettings& s) const { return s.text; }
  const char* operator()(const CheckBoxSettings& s) const { return s.text; }
};

}  // namespace

// std::visit calls the TextOf overload for the active settings alternative; the pointer comes from
// the definition.
const char* UnitText(const UnitDefinition& unit) { return std::visit(TextOf{}, unit.settings); }

void Unit::RaiseEvent(int event) const { window_.dispatcher().Raise(definition_, event); }

}  // namespace ui
