// Pictures read ahead: each file is decoded once, by the threads or by the caller that gets to
// it first, a file the threads have not started is the caller's, and nothing is lost or read
// twice however the two meet.
#include "platform/soft/TexturePrefetcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quadrille {
namespace {

// Decodes "files" into 1 x 1 pictures whose red channel is the file's number ("bad" fails),
// counting how often each is decoded. While the gate is closed, every decoding waits at its
// start.
class CountingDecoder {
 public:
  TexturePrefetcher::Decoded operator()(const std::string& path) {
    {
      std::unique_lock lock(mutex_);
      ++counts_[path];
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
    }
    TexturePrefetcher::Decoded out;
    if (path == "bad") {
      out.error = "cannot read bad";
      return out;
    }
    const uint8_t texel[4] = {static_cast<uint8_t>(std::stoi(path)), 0, 0, 255};
    out.texture = std::make_unique<SoftwareTexture>(1, 1, texel, 4);
    return out;
  }
  void Close() { open_ = false; }  // before any decoding starts
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void WaitUntilStarted(const std::string& path) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return counts_[path] > 0; });
  }
  int Count(const std::string& path) {
    std::lock_guard lock(mutex_);
    return counts_[path];
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
  std::map<std::string, int> counts_;
};

std::vector<std::string> Files(int count) {
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i)
    files.push_back(std::to_string(i));
  return files;
}

TEST(TexturePrefetcherTest, EveryFileIsDecodedOnceByWhoeverGetsToItFirst) {
  CountingDecoder decoder;
  const std::vector<std::string> files = Files(40);
  {
    TexturePrefetcher prefetcher([&decoder](const std::string& p) { return decoder(p); });
    prefetcher.Start(files);
    prefetcher.Start(files);  // asked for again: not read twice
    // The caller asks from the back, so it meets the threads somewhere in the middle.
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
      if (auto decoded = prefetcher.Take(*it)) {
        ASSERT_NE(decoded->texture, nullptr);
        EXPECT_EQ(decoded->texture->width(), 1);
      } else {
        decoder(*it);  // left to the caller, as the backend then decodes it itself
      }
      EXPECT_FALSE(prefetcher.Take(*it)) << "handed over once";
    }
    EXPECT_FALSE(prefetcher.Take("never asked for"));
  }
  for (const std::string& file : files)
    EXPECT_EQ(decoder.Count(file), 1) << file;
}

TEST(TexturePrefetcherTest, AFileNotStartedIsTheCallersAndAFailureIsHandedOver) {
  CountingDecoder decoder;
  decoder.Close();
  // The threads take the files in order, so with fewer threads than files the last one waits.
  std::vector<std::string> files = {"bad"};
  for (int i = 1; i <= TexturePrefetcher::kMaxThreads + 1; ++i)
    files.push_back(std::to_string(i));
  {
    TexturePrefetcher prefetcher([&decoder](const std::string& p) { return decoder(p); });
    prefetcher.Start(files);
    decoder.WaitUntilStarted("bad");
    EXPECT_FALSE(prefetcher.Take(files.back())) << "not started: the caller reads it";
    decoder.Open();
    std::optional<TexturePrefetcher::Decoded> bad = prefetcher.Take("bad");
    ASSERT_TRUE(bad) << "waited for while it was being decoded";
    EXPECT_EQ(bad->texture, nullptr);
    EXPECT_EQ(bad->error, "cannot read bad");
  }
  EXPECT_EQ(decoder.Count(files.back()), 0) << "left to the caller, never read ahead";
}

// A game closed during its first frames does not wait for every picture to be read.
TEST(TexturePrefetcherTest, DestroyedWhileDecodingStopsWithoutReadingTheRest) {
  std::atomic<int> decoded = 0;
  {
    TexturePrefetcher prefetcher([&decoded](const std::string&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ++decoded;
      return TexturePrefetcher::Decoded{};
    });
    prefetcher.Start(Files(2000));
  }
  EXPECT_LT(decoded.load(), 2000);
}

}  // namespace
}  // namespace quadrille
