// Reads pictures ahead, on a thread of its own, so that the first frame finds them decoded: the
// game asks for its pictures while it draws, one after another, and decoding them is most of the
// time before the first frame.
//
// Implements: a few background threads (one fewer than the cores, at most kMaxThreads) that
// decode a list of files in order; Take, which hands a
// decoded picture over (waiting while it is being decoded) or leaves a file not yet started to
// the caller.
// Does not: decide which files to read, log (failures are handed over with the picture, for the
// caller to report), or free pictures that are never asked for before it is destroyed.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/soft/SoftwareTexture.h"

namespace quadrille {

class TexturePrefetcher {
 public:
  // A decoded picture, or nullptr and why not.
  struct Decoded {
    std::unique_ptr<SoftwareTexture> texture;
    std::string error;
  };
  // Must be safe to call from another thread.
  using Decode = std::function<Decoded(const std::string& path)>;
  // Called on each helper thread just before it ends, to free what the decoder kept for that
  // thread (SDL keeps a per-thread error text, freed only for threads SDL started itself).
  using ThreadEnd = std::function<void()>;

  static constexpr int kMaxThreads = 3;

  explicit TexturePrefetcher(Decode decode, ThreadEnd threadEnd = {});
  // Waits for the picture being decoded, if any, and stops.
  ~TexturePrefetcher();
  TexturePrefetcher(const TexturePrefetcher&) = delete;
  TexturePrefetcher& operator=(const TexturePrefetcher&) = delete;

  // Starts decoding these files in order; files already asked for are not read twice. Without
  // threads (where none can be started) nothing happens, and every Take leaves the work to the
  // caller. Files added while the threads are at work are read by them too.
  void Start(const std::vector<std::string>& paths);
  // The picture read ahead for path, once it is decoded; nullopt when path was not asked for,
  // was already taken, or was not started yet (it is then left to the caller, and not read here).
  std::optional<Decoded> Take(const std::string& path);

 private:
  enum class State { kQueued, kDecoding, kDone, kTaken };
  struct Entry {
    State state = State::kQueued;
    Decoded result;
  };

  void Run();

  Decode decode_;
  ThreadEnd threadEnd_;
  std::mutex mutex_;
  std::condition_variable decoded_;
  std::unordered_map<std::string, Entry> entries_;
  std::vector<std::string> order_;
  size_t next_ = 0;
  bool stopping_ = false;
  int running_ = 0;  // threads at work on order_
  std::vector<std::thread> threads_;
};

}  // namespace quadrille
