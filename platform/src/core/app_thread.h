// Work that another thread hands the app thread. It runs inside GetMessageA
// while the app waits for input, the way the platform handles a message sent
// from another thread: between two messages, never in the middle of one.
#pragma once

#include <functional>

namespace lw {

// From any thread: queues the task and wakes the app thread's wait.
void RunOnAppThread(std::function<void()> task);
// On the app thread: runs what has been queued.
void RunAppThreadTasks();

}  // namespace lw
