// A few threads, started once and kept, that share out the bands of a frame: Run hands out task
// numbers until none is left and returns when every task is done. The calling thread works too,
// so one thread means no helper at all.
//
// Implements: a fixed set of threads started once; Run, which returns when every task is done.
// Does not: queue work between runs, return results, or grow or shrink its set of threads.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quadrille {

class RenderWorkers {
 public:
  // job(task, worker): worker in [0, threadCount()) names the thread running it, for its own
  // working memory; 0 is the calling thread.
  using Job = std::function<void(int task, int worker)>;

  explicit RenderWorkers(int threads);
  ~RenderWorkers();
  RenderWorkers(const RenderWorkers&) = delete;
  RenderWorkers& operator=(const RenderWorkers&) = delete;

  int threadCount() const { return static_cast<int>(helpers_.size()) + 1; }
  // Runs job for tasks 0 .. taskCount - 1 and returns once all of them have finished.
  void Run(int taskCount, const Job& job);

 private:
  void HelperLoop(int worker);
  // Takes tasks until there are none left.
  void Work(int worker);

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const Job* job_ = nullptr;
  int taskCount_ = 0;
  int nextTask_ = 0;  // guarded by mutex_
  uint64_t generation_ = 0;
  int helpersBusy_ = 0;
  bool stopping_ = false;
};

}  // namespace quadrille
