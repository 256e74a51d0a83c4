/*
 * Maps SDL keycodes and mouse buttons to the layer's virtual-key codes, and turns a window's icon
 * into an SDL surface. Keys that come in consecutive runs (letters, digits, F1 to F12, keypad 1 to
 * 9) are computed by offset; every other key is found by a linear search of a table. The icon is
 * drawn twice through the layer's own GDI onto 32x32 bitmaps, once over black and once over white,
 * and the two drawings are compared pixel by pixel to recover its mask.
 */
#include "backend/sdl_convert.h"

#include <SDL.h>

#include "core/state.h"
#include "gdi/objects.h"

namespace lw {

namespace {

// Every key of a keyboard but the letters, digits, F keys and keypad digits,
// which come in runs.
struct KeyOfSdl {
  SDL_Keycode sdl;
  UINT vk;
};
// Several SDL keys share one virtual key (both Alts give VK_MENU, keypad Enter gives VK_RETURN),
// so the virtual key does not tell which of them was pressed.
constexpr KeyOfSdl kKeys[] = {
    {SDLK_TAB, VK_TAB},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_HOME, VK_HOME},
    {SDLK_END, VK_END},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LGUI, VK_LWIN},
    {SDLK_RGUI, VK_RWIN},
    {SDLK_APPLICATION, VK_APPS},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

}  // namespace

UINT VirtualKeyFromSdl(int keycode) {
  // Each run relies on SDL numbering that range consecutively: SDLK_c, two past SDLK_a, gives 'A'
  // + 2, which is 'C'.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return 'A' + (keycode - SDLK_a);
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return '0' + (keycode - SDLK_0);
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return VK_F1 + (keycode - SDLK_F1);
  // Keypad 0 is not in SDL's run of keypad 1 to 9, so it is handled alone below; SDLK_KP_3 gives
  // VK_NUMPAD0 + 3.
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (keycode - SDLK_KP_1);
  if (keycode == SDLK_KP_0) return VK_NUMPAD0;
  for (const KeyOfSdl& key : kKeys)
    if (key.sdl == keycode) return key.vk;
  // Keys in neither a run nor the table, such as F13 and above, give 0.
  return 0;
}

UINT VirtualButtonFromSdl(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return VK_LBUTTON;
    case SDL_BUTTON_RIGHT:
      return VK_RBUTTON;
    case SDL_BUTTON_MIDDLE:
      return VK_MBUTTON;
  }
  // Any other button, such as the side buttons, gives 0.
  return 0;
}

namespace {

constexpr int kIconSize = 32;

// Draws the icon over a plain background and returns the pixels.
Surface DrawOver(HICON icon, int background) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, kIconSize, kIconSize);
  HGDIOBJ old = SelectObject(dc, bitmap);
  DrawIconEx(dc, 0, 0, icon, kIconSize, kIconSize, 0,
             static_cast<HBRUSH>(GetStockObject(background)), 0);
  SelectObject(dc, old);
  Surface pixels = static_cast<Bitmap*>(ToObject(bitmap))->surface;
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

}  // namespace

SDL_Surface* IconSurface(HWND hwnd) {
  // The window is asked first; the class icon is used only when it answers null and the handle
  // names a window with a class.
  HICON icon = reinterpret_cast<HICON>(SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0));
  const Window* w = FromHandle(hwnd);
  if (!icon && w && w->cls) icon = w->cls->icon;
  if (!icon) return nullptr;
  // The mask is where drawing over black and over white gives the same.
  const Surface onBlack = DrawOver(icon, BLACK_BRUSH);
  const Surface onWhite = DrawOver(icon, WHITE_BRUSH);
  // Any drawing that is not 32x32 gives null.
  if (onBlack.width != kIconSize || onBlack.height != kIconSize) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (int y = 0; y < kIconSize; ++y) {
    // Rows are addressed through pitch, which can be wider than four bytes per pixel.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                            static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < kIconSize; ++x) {
      const uint32_t pixel = onBlack.Row(y)[x];
      // A pixel the same over both backgrounds belongs to the icon and gets full alpha: 0x336699
      // on both becomes 0xFF336699. A pixel that differs let the background through and becomes
      // fully transparent 0.
      row[x] = pixel == onWhite.Row(y)[x] ? 0xFF000000u | pixel : 0;
    }
  }
  return surface;
}

}  // namespace lw
