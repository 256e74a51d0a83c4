// A window into a running program for tests that drive it from outside, as
// a person would, and then look at what the platform says about its windows.
// The program answers on a Unix socket, one question per line, with
// `key=value` lines closed by a line `end`; it knows no program, so which
// window is which is the asker's business. The conformance suite asks the
// platform the same questions through its state reader
// (tests/conformance/state_reader.cpp):
//   windows          acp=N, active=HANDLE, focus.THREAD=HANDLE, cwd.PROCESS=
//                    FOLDER, and one `window=` line per visible top-level
//                    window and each of its descendants, topmost first, a
//                    parent before its children: HANDLE PARENT THREAD PROCESS
//                    ID STYLE VISIBLE ENABLED CHECK L,T,R,B X,Y W,H CLASS TEXT
//                    separated by tabs (outer rectangle, client origin and
//                    client size on the screen; CHECK is BM_GETCHECK's answer
//                    for a button, -1 otherwise; TEXT in UTF-8 with \\, \r,
//                    \n and \t escaped)
//   hit HANDLE X Y   what the window says lies at screen point X,Y
//   quit HANDLE CODE posted=1 once a WM_QUIT with CODE is posted to the
//                    window's thread, as another program may post it
// A handle is the process number and the layer's hexadecimal handle with a
// dot between (the platform's are global, the layer's only its process's);
// the app thread goes by the process number. The answers are made on the
// app thread while it waits for input (core/app_thread.h): always between
// two messages.
#pragma once

#include <string>

namespace lw {

// Answers on a socket at `path` from a thread of its own, for as long as the
// process lives.
void StartInspection(const std::string& path);

}  // namespace lw
