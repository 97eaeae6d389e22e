// Pictures read ahead; what it implements and what not: TexturePrefetcher.h.

#include "platform/soft/TexturePrefetcher.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace quadrille {

TexturePrefetcher::TexturePrefetcher(Decode decode, ThreadEnd threadEnd)
    : decode_(std::move(decode)), threadEnd_(std::move(threadEnd)) {}

TexturePrefetcher::~TexturePrefetcher() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  for (std::thread& thread : threads_)
    thread.join();
}

void TexturePrefetcher::Start(const std::vector<std::string>& paths) {
  {
    std::lock_guard lock(mutex_);
    for (const std::string& path : paths) {
      if (entries_.emplace(path, Entry{}).second) order_.push_back(path);
    }
    if (running_ > 0) return;  // the running threads find the new files too
  }
  for (std::thread& thread : threads_)
    thread.join();  // done with the files before
  threads_.clear();
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int count = std::clamp(cores - 1, 1, kMaxThreads);
  for (int i = 0; i < count; ++i) {
    try {
      std::lock_guard lock(mutex_);
      threads_.emplace_back([this] { Run(); });
      ++running_;
    } catch (const std::system_error&) {
      break;  // no more threads here; those started read every file
    }
  }
  if (threads_.empty()) {
    // No threads at all: every picture is read when it is asked for, as without this class.
    std::lock_guard lock(mutex_);
    entries_.clear();
    order_.clear();
    next_ = 0;
  }
}

void TexturePrefetcher::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_ && next_ < order_.size()) {
    const std::string path = order_[next_++];
    Entry& entry = entries_.at(path);
    if (entry.state != State::kQueued) continue;
    entry.state = State::kDecoding;
    lock.unlock();
    Decoded result = decode_(path);
    lock.lock();
    // The map's entries stay where they are as others are added, so entry is still this one's.
    entry.result = std::move(result);
    entry.state = State::kDone;
    decoded_.notify_all();
  }
  --running_;
  lock.unlock();
  if (threadEnd_) threadEnd_();
}

std::optional<TexturePrefetcher::Decoded> TexturePrefetcher::Take(const std::string& path) {
  std::unique_lock lock(mutex_);
  auto found = entries_.find(path);
  if (found == entries_.end()) return std::nullopt;
  Entry& entry = found->second;
  if (entry.state == State::kQueued || entry.state == State::kTaken) {
    entry.state = State::kTaken;
    return std::nullopt;
  }
  decoded_.wait(lock, [&entry] { return entry.state == State::kDone; });
  entry.state = State::kTaken;
  return std::move(entry.result);
}

}  // namespace quadrille
