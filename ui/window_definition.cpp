/*
 * Builds the program's single stored window definition from one function per unit, and checks
 * definitions before copying them out. The order in MainWindowDefinition gives each unit its
 * definition position, and the parent and children fields refer to units by that position.
 * ReadWindowDefinitions copies a definition only when its first unit is a window and every parent
 * and child position falls inside its unit list; one bad definition empties the whole result.
 */
#include "ui/window_definition.h"

#include "resources/banner.h"

namespace ui {
namespace {

// Definition positions, for the Parent and Children references below.
constexpr int kMainWindow = 0;
// These must match the order in MainWindowDefinition: the label comes second and the group box
// third. Moving a unit there shifts every later position, and ReferencesAreValid checks only that
// a position is in range, not that it names the intended unit.
constexpr int kLabel1 = 1;
constexpr int kGroupBox1 = 2;

const char kEmpty[] = "";
const DataBinding kNoData{.source = kEmpty, .column = kEmpty};

// The window keeps the default kNoParent and an empty children list; the controls point to it
// through their own parent fields.
UnitDefinition MainWindowUnit() {
  return UnitDefinition{
      .kind = UnitKind::kWindow,
      .name = kEmpty,
      .place = {.left = 50, .top = 50, .width = 506, .height = 479},
      .settings =
          WindowSettings{
              // 澜岫内存优化器
              .title = "\xC0\xBD\xE1\xB6\xC4\xDA\xB4\xE6\xD3\xC5\xBB\xAF\xC6\xF7",
              .border_kind = 2,  // fixed single frame
              .control_box = true,
              .maximize_box = false,
              .minimize_box = false,
              .start_position = 1,  // centred on the screen
              .movable = true,
              .show_in_taskbar = true,
              .escape_closes = true,
              .enter_moves_focus = false,
              .f1_opens_help = false,
              .help_file = kEmpty,
              .help_context = 0,
              .background_colour = kDefaultColour,
              .background_picture_mode = 1,  // tiled; without a picture no effect
              .music_play_count = 0,
              .shape = 0,  // rectangle
              .always_on_top = false,
              .keep_caption_active = false,
              .drag_anywhere = false,
              .window_class_name = kEmpty,  // the default class
          },
  };
}

// Its parent is GroupBox1, so the corner (16, 32) lies in the group box's client area, not the
// window's.
UnitDefinition Label1() {
  return UnitDefinition{
      .kind = UnitKind::kLabel,
      .name = "\xB1\xEA\xC7\xA9\x31",  // 标签1
      .place = {.left = 16, .top = 32, .width = 224, .height = 144},
      .parent = kGroupBox1,
      .settings =
          LabelSettings{
              // BY：kvr用户\r\n\r\n\r\n网络资源，使用后果概不负责\r\n
              .text = "BY\xA3\xBAkvr\xD3\xC3\xBB\xA7\r\n\r\n\r\n"
                      "\xCD\xF8\xC2\xE7\xD7\xCA\xD4\xB4\xA3\xAC\xCA\xB9\xD3\xC3"
                      "\xBA\xF3\xB9\xFB\xB8\xC5\xB2\xBB\xB8\xBA\xD4\xF0\r\n",
              .text_effect = 0,   // plain
              .border_style = 0,  // no edge
              .frame_width = 8,
              .frame_colours = {kGrey, kWhite, kGrey},
              .text_colour = kBlack,
              .background_colour = kDefaultColour,
              .picture_mode = 1,   // without a picture no effect
              .gradient_mode = 0,  // none
              .gradient_colours = {kGrey, kWhite, kGrey},
              .horizontal_alignment = kAlignLeftOrTop,
              .word_wrap = true,
              .vertical_alignment = kAlignCentre,
              .data = kNoData,
          },
  };
}

// The label fits inside it: 16 + 224 = 240 is within the width of 256, and 32 + 144 = 176 is
// within the height of 192. This box is the only unit that lists a child.
UnitDefinition GroupBox1() {
  return UnitDefinition{
      .kind = UnitKind::kGroupBox,
      .name = "\xB7\xD6\xD7\xE9\xBF\xF2\x31",  // 分组框1
      .place = {.left = 216, .top = 224, .width = 256, .height = 192},
      .parent = kMainWindow,
      .children = {kLabel1},
      .settings =
          GroupBoxSettings{
              .text = "\xB9\xD8\xD3\xDA\xCE\xD2\xC3\xC7",  // 关于我们
              .horizontal_alignment = kAlignLeftOrTop,
              .text_colour = kBlack,
              .background_colour = kDefaultColour,
          },
  };
}

// The binding names its routine only; routine stays nullptr here and is resolved at start-up. The
// bottom edge, 368 + 48 = 416, matches the group box's 224 + 192.
UnitDefinition Button1() {
  return UnitDefinition{
      .kind = UnitKind::kButton,
      .name = "\xB0\xB4\xC5\xA5\x31",  // 按钮1
      .place = {.left = 16, .top = 368, .width = 160, .height = 48},
      .parent = kMainWindow,
      .tab_stop = true,
      .bindings = {{.event = kEventClick, .routine_name = "OnOptimiseNowClicked"}},
      .settings =
          ButtonSettings{
              .is_default = false,
              .text = "\xC1\xA2\xBC\xB4\xD3\xC5\xBB\xAF",  // 立即优化
              .horizontal_alignment = kAlignCentre,
              .vertical_alignment = kAlignCentre,
          },
  };
}

// The four option check boxes differ only in name, place and text.
UnitDefinition OptionCheckBox(const char* name, int top, const char* text) {
  // The boxes are 24 high and their tops are 32 apart, leaving an 8-pixel gap between them. Their
  // right edge, 24 + 152 = 176, stays left of the group box at 216. They carry no bindings, so
  // they raise no events.
  return UnitDefinition{
      .kind = UnitKind::kCheckBox,
      .name = name,
      .place = {.left = 24, .top = top, .width = 152, .height = 24},
      .parent = kMainWindow,
      .tab_stop = true,
      .settings =
          CheckBoxSettings{
              .push_like = false,
              .flat = false,
              .text = text,
              .text_on_left = false,
              .horizontal_alignment = kAlignLeftOrTop,
              .vertical_alignment = kAlignCentre,
              .text_colour = kBlack,
              .background_colour = kDefaultColour,
              .checked = false,
              .data = kNoData,
          },
  };
}

// The box is 200 high, so it ends above the highest check box at 224. It is 600 wide against the
// window's outer 506, so the platform clips its right part to the window.
UnitDefinition PicBox1() {
  return UnitDefinition{
      .kind = UnitKind::kPicBox,
      .name = "\xCD\xBC\xC6\xAC\xBF\xF2\x31",  // 图片框1
      .place = {.left = 0, .top = 0, .width = 600, .height = 200},
      .parent = kMainWindow,
      .settings =
          PicBoxSettings{
              .border_style = 0,  // no edge
              .background_colour = kDefaultColour,
              .picture = PictureBytes{.data = kBannerJpeg, .size = kBannerJpegSize},
              .picture_mode = 0,  // own size at the top-left corner
              .animate = true,    // animated pictures only
              .data = kNoData,
          },
  };
}

// The units in definition order.
WindowDefinition MainWindowDefinition() {
  // The positions follow from this list: window 0, label 1, group box 2, button 3, check boxes 4
  // to 7 (listed from top 320 up to 224) and picture box 8.
  return WindowDefinition{
      .number = kMainWindowNumber,
      .units =
          {
              MainWindowUnit(),
              Label1(),
              GroupBox1(),
              Button1(),
              // 选择框4: 优化清除缓存
              OptionCheckBox("\xD1\xA1\xD4\xF1\xBF\xF2\x34", 320,
                             "\xD3\xC5\xBB\xAF\xC7\xE5\xB3\xFD\xBB\xBA\xB4\xE6"),
              // 选择框3: 优化被占用的内存
              OptionCheckBox("\xD1\xA1\xD4\xF1\xBF\xF2\x33", 288,
                             "\xD3\xC5\xBB\xAF\xB1\xBB\xD5\xBC\xD3\xC3\xB5\xC4\xC4\xDA\xB4\xE6"),
              // 选择框2: 优化无需的内存
              OptionCheckBox("\xD1\xA1\xD4\xF1\xBF\xF2\x32", 256,
                             "\xD3\xC5\xBB\xAF\xCE\xDE\xD0\xE8\xB5\xC4\xC4\xDA\xB4\xE6"),
              // 选择框1: 优化正在运行内存
              OptionCheckBox("\xD1\xA1\xD4\xF1\xBF\xF2\x31", 224,
                             "\xD3\xC5\xBB\xAF\xD5\xFD\xD4\xDA\xD4\xCB\xD0\xD0\xC4\xDA\xB4\xE6"),
              PicBox1(),
          },
  };
}

bool ReferencesAreValid(const WindowDefinition& window) {
  const auto& units = window.units;
  if (units.empty() || units[0].kind != UnitKind::kWindow) return false;
  const int count = static_cast<int>(units.size());
  auto valid = [count](int position) { return position >= 0 && position < count; };
  // The scan starts at 1 because units[0] is the window, and its parent of kNoParent (-1) would
  // fail the range test. With nine units, a parent must be between 0 and 8.
  for (size_t i = 1; i < units.size(); ++i) {
    if (!valid(units[i].parent)) return false;
  }
  for (const auto& unit : units) {
    // The children of every unit are checked, the window's included.
    for (int child : unit.children) {
      if (!valid(child)) return false;
    }
  }
  return true;
}

}  // namespace

// Each call builds fresh copies of the data.
std::vector<WindowDefinition> StoredWindowDefinitions() { return {MainWindowDefinition()}; }

bool ReadWindowDefinitions(const std::vector<WindowDefinition>& stored,
                           std::vector<WindowDefinition>* out) {
  out->clear();
  for (const auto& window : stored) {
    if (!ReferencesAreValid(window)) {
      // Earlier definitions that passed are dropped as well, so the caller gets either all the
      // definitions or none.
      out->clear();
      return false;
    }
    out->push_back(window);
  }
  return true;
}

}  // namespace ui
