#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Carries work from other threads to the main thread: any thread posts, the owner runs what was posted from its
// main-thread tick. A posted task must not touch reference-counted objects until it runs.
class MainThreadQueue {
 public:
  using Task = std::function<void()>;

  // Any thread.
  void post(Task task);

  // Main thread. Runs, in posting order, what was posted before the call; what the tasks post waits for the next call.
  // Answers the number of tasks run.
  int runPending();

  // Any thread. Waits until something is posted or the time is up; answers whether a task is waiting.
  bool waitForTask(std::chrono::milliseconds timeout);

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<Task> tasks_;
};

}  // namespace platform
