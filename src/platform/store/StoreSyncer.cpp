#include "platform/store/StoreSyncer.h"

#include <sqlite3.h>

#include <utility>

namespace quadrille {

StoreSyncer::StoreSyncer(std::string path, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)), busyTimeout_(busyTimeout), thread_([this] { Run(); }) {}

StoreSyncer::~StoreSyncer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreSyncer::Committed() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = true;
  }
  wake_.notify_one();
}

void StoreSyncer::Run() {
  sqlite3* db = nullptr;
  // Without its own connection the thread does nothing: commits then reach the disk at the game
  // connection's checkpoints. Nothing is logged from here; the log belongs to the game's thread.
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_busy_timeout(db, static_cast<int>(busyTimeout_.count()));
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return pending_ || stop_; });
    if (!pending_) break;
    pending_ = false;
    lock.unlock();
    // A busy store (another program checkpointing) is tried again after the next commit.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
    // Commits made meanwhile wait for the next round, so a burst of them costs one sync.
    wake_.wait_for(lock, kSyncDelay, [this] { return stop_; });
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace quadrille
