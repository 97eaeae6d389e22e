// The software renderer's threads; what they implement and what not: RenderWorkers.h.

#include "platform/soft/RenderWorkers.h"

namespace quadrille {

// Worker 0 is the thread that calls Run, so threads = 4 starts helpers 1, 2 and 3, and 1 or less
// starts none.
RenderWorkers::RenderWorkers(int threads) {
  for (int worker = 1; worker < threads; ++worker)
    helpers_.emplace_back([this, worker] { HelperLoop(worker); });
}

RenderWorkers::~RenderWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_)
    helper.join();
}

void RenderWorkers::Run(int taskCount, const Job& job) {
  if (helpers_.empty() || taskCount <= 1) {
    for (int task = 0; task < taskCount; ++task)
      job(task, 0);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &job;
    taskCount_ = taskCount;
    nextTask_ = 0;
    // Counts all helpers, even when tasks are fewer: each must wake, find nothing left and check
    // out before Run returns, so none can miss a generation.
    helpersBusy_ = static_cast<int>(helpers_.size());
    ++generation_;
  }
  wake_.notify_all();
  Work(0);
  // The job must outlive every helper's use of it.
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return helpersBusy_ == 0; });
  job_ = nullptr;
}

void RenderWorkers::Work(int worker) {
  for (;;) {
    int task = 0;
    const Job* job = nullptr;
    {
      // Only claiming a task number holds the lock; the job runs outside it, so tasks can overlap.
      std::lock_guard<std::mutex> lock(mutex_);
      if (nextTask_ >= taskCount_) return;
      task = nextTask_++;
      job = job_;
    }
    (*job)(task, worker);
  }
}

void RenderWorkers::HelperLoop(int worker) {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Comparing generations lets a helper that was not yet waiting when Run notified still join
      // in, and sends spurious wake-ups back to sleep.
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    Work(worker);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --helpersBusy_;
    }
    done_.notify_one();
  }
}

}  // namespace quadrille
