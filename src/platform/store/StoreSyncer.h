// Checkpoints the preferences store on a thread of its own soon after each commit, which syncs
// the commit to the disk (and folds the WAL into the main file), so the game's thread never waits
// for a disk sync. It has its own SQLite connection; a burst of commits costs one sync.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace quadrille {

class StoreSyncer {
 public:
  // How soon after a commit it is synced: the most a power cut can take back.
  static constexpr std::chrono::milliseconds kSyncDelay{250};

  StoreSyncer(std::string path, std::chrono::milliseconds busyTimeout);
  // Stops the thread after the sync it may be running.
  ~StoreSyncer();
  StoreSyncer(const StoreSyncer&) = delete;
  StoreSyncer& operator=(const StoreSyncer&) = delete;

  // A commit has returned: sync it soon.
  void Committed();

 private:
  void Run();

  std::string path_;
  std::chrono::milliseconds busyTimeout_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool pending_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace quadrille
