// What the game's platform code asks of the file system: names, folders, readability, making
// folders and moving a file aside without replacing another.
#include "platform/os/FileSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace quadrille {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own below the test temp directory, named from the process id and
// the test's name, so runs side by side do not meet. SetUp makes it empty, the tests fill it and
// look into it through Write and Read, and TearDown removes it whatever the outcome of the checks.
class FileSystemTest : public ::testing::Test {
 protected:
  fs::path root;

  void SetUp() override {
    root = fs::path(::testing::TempDir()) /
           ("quadrille_fs_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again: a folder left by a run that never reached TearDown would
    // otherwise be taken over with its files.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    std::error_code ec;
    // A folder without permissions cannot be opened to be emptied, so its rights come back before
    // remove_all. The error code absorbs the failure in tests that made no "locked".
    fs::permissions(root / "locked", fs::perms::owner_all, ec);
    fs::remove_all(root);
  }

  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = root / name;
    std::ofstream(path) << text;
    return path.string();
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(FileSystemTest, TellsWhatIsAtAName) {
  const std::string file = Write("file", "x");
  fs::create_directory(root / "folder");
  // The target is never created, so the link holds its name while following it leads nowhere:
  // Exists says no, NameTaken says yes.
  fs::create_symlink(root / "missing", root / "dangling");
  struct Case {
    std::string path;
    bool folder, exists, taken, readableFile;
  };
  // The folder row expects true from CanReadFile as well: that answer is about readability and
  // does not prove a regular file.
  const Case cases[] = {
      {file, false, true, true, true},
      {(root / "folder").string(), true, true, true, true},
      {(root / "dangling").string(), false, false, true, false},
      {(root / "missing").string(), false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileSystem::IsFolder(c.path), c.folder);
    EXPECT_EQ(FileSystem::Exists(c.path), c.exists);
    EXPECT_EQ(FileSystem::NameTaken(c.path), c.taken);
    EXPECT_EQ(FileSystem::CanReadFile(c.path), c.readableFile);
  }
  EXPECT_TRUE(FileSystem::CanReadFolder(root.string()));
  if (::geteuid() != 0) {  // root reads whatever the permissions say
    fs::create_directory(root / "locked");
    fs::permissions(root / "locked", fs::perms::none);
    EXPECT_FALSE(FileSystem::CanReadFolder((root / "locked").string()));
  }
}

TEST_F(FileSystemTest, CreatesNestedFoldersOrSaysWhyNot) {
  const fs::path nested = root / "a" / "b" / "c";
  EXPECT_EQ(FileSystem::CreateFolders(nested.string()), "");
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(FileSystem::CreateFolders(nested.string()), "") << "a folder already there is fine";

  const std::string file = Write("file", "x");
  // A file in the way gives a non-empty reason, whether it sits at the asked name or where a
  // parent folder should be.
  EXPECT_NE(FileSystem::CreateFolders(file), "");
  EXPECT_NE(FileSystem::CreateFolders(file + "/below"), "");
  EXPECT_EQ(Read(file), "x");
}

TEST_F(FileSystemTest, RenameNeverReplacesAnotherFile) {
  const std::string from = Write("from", "moved");
  const std::string taken = Write("taken", "kept");
  // The result is an errno value, with 0 for success.
  EXPECT_EQ(FileSystem::RenameNoReplace(from, taken), EEXIST);
  EXPECT_EQ(Read(from), "moved");
  EXPECT_EQ(Read(taken), "kept");

  const std::string to = (root / "to").string();
  EXPECT_EQ(FileSystem::RenameNoReplace(from, to), 0);
  EXPECT_FALSE(fs::exists(from));
  EXPECT_EQ(Read(to), "moved");
  // The move just above took "from" away, so the same source is now missing.
  EXPECT_EQ(FileSystem::RenameNoReplace(from, (root / "again").string()), ENOENT);
}

}  // namespace
}  // namespace quadrille
