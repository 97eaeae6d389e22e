// Small helpers shared by the store tests: a scratch folder, a log recorder, raw file access.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace quadrille::test {

// A fresh folder under the test temp dir, removed (permissions restored first) when done.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path; }
  std::string File(const std::string& name) const { return path + "/" + name; }

 private:
  std::string path;
};

// Records every error line while it lives, with the log switched on.
class ErrorLog {
 public:
  ErrorLog();
  ~ErrorLog();
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  // True when one error line contains every given fragment.
  bool HasLineWith(const std::vector<std::string>& fragments) const;
  std::string All() const;

 private:
  bool wasEnabled;
  std::vector<std::string> lines;
};

std::string ReadBytes(const std::string& file);
void WriteBytes(const std::string& file, const std::string& bytes);
// Bytes that no SQLite header starts with, the same on every run.
std::string GarbageBytes(std::size_t size, unsigned seed);

// Runs SQL on the file with SQLite directly, bypassing the store; returns each row's first
// column as text ("<null>" for NULL). Fails the test on an SQLite error.
std::vector<std::string> RawQuery(const std::string& file, const std::string& sql);

}  // namespace quadrille::test
