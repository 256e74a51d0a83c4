// What DefWindowProcA remembers between messages.
#pragma once

namespace lw {

// Forgets that Alt or F10 went down alone: the end of a session.
void ForgetMenuKey();

}  // namespace lw
