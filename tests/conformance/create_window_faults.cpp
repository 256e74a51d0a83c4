// A build of the program for the conformance suite only, never shipped: the program's own objects
// linked with this file, which defines the import entries of CreateWindowExA and CreateWindowExW
// ahead of USER32's import library. Every window the program creates then goes through here, and
// the n-th of them (counting both functions, from 1) fails as the platform's would, with no window.
// n comes from LW_FAIL_CREATE_WINDOW_AT, the variable the layer reads for the same purpose; unset,
// nothing fails. The windows the platform makes for the program (its message boxes) are not
// counted: USER32 makes them itself.
#include <windows.h>

#include <cstdlib>

namespace {

bool ThisCallFails() {
  static const int failing = [] {
    char value[16] = {};
    GetEnvironmentVariableA("LW_FAIL_CREATE_WINDOW_AT", value, sizeof value);
    return std::atoi(value);
  }();
  static int calls = 0;
  return ++calls == failing;
}

// CreateWindowExA or CreateWindowExW, by their character type.
template <typename Char>
using CreateWindowFunction = HWND(WINAPI*)(DWORD, const Char*, const Char*, DWORD, int, int, int,
                                           int, HWND, HMENU, HINSTANCE, LPVOID);
constexpr char kCreateWindowExA[] = "CreateWindowExA";
constexpr char kCreateWindowExW[] = "CreateWindowExW";

template <typename Char, const char* kName>
HWND WINAPI CreateWindowOrFail(DWORD ex_style, const Char* class_name, const Char* text,
                               DWORD style, int x, int y, int width, int height, HWND parent,
                               HMENU menu, HINSTANCE instance, LPVOID param) {
  static const auto create = reinterpret_cast<CreateWindowFunction<Char>>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), kName)));
  if (ThisCallFails()) return nullptr;
  return create(ex_style, class_name, text, style, x, y, width, height, parent, menu, instance,
                param);
}

}  // namespace

// The import entries the program's calls go through, by the names the linker gives them.
#ifdef _WIN64
#define IMPORT_ENTRY(function) "__imp_" #function
#else
#define IMPORT_ENTRY(function) "__imp__" #function "@48"
#endif
extern "C" const void* const create_window_ex_a_entry __asm__(IMPORT_ENTRY(CreateWindowExA));
extern "C" const void* const create_window_ex_w_entry __asm__(IMPORT_ENTRY(CreateWindowExW));
const void* const create_window_ex_a_entry =
    reinterpret_cast<const void*>(&CreateWindowOrFail<char, kCreateWindowExA>);
const void* const create_window_ex_w_entry =
    reinterpret_cast<const void*>(&CreateWindowOrFail<wchar_t, kCreateWindowExW>);
