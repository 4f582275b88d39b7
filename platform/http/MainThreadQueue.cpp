#include "platform/http/MainThreadQueue.h"

#include <utility>

namespace platform {

void MainThreadQueue::post(Task task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  posted_.notify_all();
}

int MainThreadQueue::runPending() {
  std::vector<Task> tasks;
  {
    const std::lock_guard lock(mutex_);
    tasks.swap(tasks_);
  }
  for (const Task& task : tasks) task();
  return static_cast<int>(tasks.size());
}

bool MainThreadQueue::waitForTask(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return posted_.wait_for(lock, timeout, [this] { return !tasks_.empty(); });
}

}  // namespace platform
