// The process's own facts: its environment and where its executable lies.
#include "platform/os/Process.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace quadrille {
namespace {

TEST(ProcessTest, ReadsTheEnvironment) {
  ::setenv("QUADRILLE_PROCESS_TEST", "value", 1);
  EXPECT_EQ(Process::Environment("QUADRILLE_PROCESS_TEST"), "value");
  ::setenv("QUADRILLE_PROCESS_TEST", "", 1);
  EXPECT_EQ(Process::Environment("QUADRILLE_PROCESS_TEST"), "") << "set but empty is not unset";
  ::unsetenv("QUADRILLE_PROCESS_TEST");
  EXPECT_EQ(Process::Environment("QUADRILLE_PROCESS_TEST"), std::nullopt);
}

// The executable's folder comes from the running binary, whatever argv0 claims.
TEST(ProcessTest, FindsTheExecutablesFolder) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(Process::ExecutableFolder("somewhere/else/quadrille"), self.parent_path().string());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Process::ExecutableFolder("x")) /
                                      self.filename()));
}

}  // namespace
}  // namespace quadrille
