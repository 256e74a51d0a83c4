/*
 * Tasks are queued under a mutex from any thread, and then the backend is woken. The app thread
 * later drains the queue, running each task outside the lock. A task may therefore post further
 * tasks, and the same drain runs them before returning.
 */
#include "core/app_thread.h"

#include <deque>
#include <mutex>

#include "backend/backend.h"

namespace lw {
namespace {

struct Tasks {
  std::mutex mutex;
  std::deque<std::function<void()>> queued;
};

Tasks& T() {
  static auto* tasks = new Tasks;  // another thread may still post while the process ends
  return *tasks;
}

}  // namespace

void RunOnAppThread(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(T().mutex);
    T().queued.push_back(std::move(task));
  }
  CurrentBackend()->Wake();
}

void RunAppThreadTasks() {
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard<std::mutex> lock(T().mutex);
      if (T().queued.empty()) return;
      task = std::move(T().queued.front());
      T().queued.pop_front();
    }
    task();
  }
}

}  // namespace lw
