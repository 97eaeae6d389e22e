/*
 * Wraps std::filesystem and POSIX calls so that failures come back as values: the queries answer
 * false, CreateFolders returns a message that is empty on success, and RenameNoReplace returns 0
 * or an errno value.
 */
#include "platform/os/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quadrille {
namespace fs = std::filesystem;

bool FileSystem::IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool FileSystem::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool FileSystem::NameTaken(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow a link, so a link whose target is gone still counts as taken,
  // though Exists says false for it.
  return fs::exists(fs::symlink_status(path, ec));
}

bool FileSystem::CanReadFolder(const std::string& path) {
  // On a folder, read permission allows listing the names and execute permission allows reaching
  // the entries.
  return access(path.c_str(), R_OK | X_OK) == 0;
}

bool FileSystem::CanReadFile(const std::string& path) {
  return access(path.c_str(), R_OK) == 0;
}

std::string FileSystem::CreateFolders(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return ec.message();
  if (!fs::is_directory(path, ec)) return "it is not a folder";
  return {};
}

int FileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int error = errno;
  // Only these three errors lead to the fallback below; others, such as EEXIST for a taken name,
  // are final.
  if (error != EINVAL && error != ENOSYS && error != ENOTSUP) return error;
#endif
  // No renameat2 here (the browser's file system), or the file system cannot refuse by itself.
  if (NameTaken(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace quadrille
