// Where the data folder goes by default, for each shape of environment a player might have.
#include "platform/os/DataFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quadrille {
namespace {

TEST(DataFolderTest, FollowsXdgThenHomeThenCurrentFolder) {
  struct Case {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
  };
  const std::optional<std::string> unset;
  const std::vector<Case> cases = {
      {"/data", "/home/ana", "/data/quadrille"},
      {"/data/", "/home/ana", "/data/quadrille"},
      {"/data", unset, "/data/quadrille"},
      // A relative XDG_DATA_HOME is ignored, as is an empty one.
      {"data", "/home/ana", "/home/ana/.local/share/quadrille"},
      {"", "/home/ana", "/home/ana/.local/share/quadrille"},
      {unset, "/home/ana", "/home/ana/.local/share/quadrille"},
      {unset, "/home/ana/", "/home/ana/.local/share/quadrille"},
      // Without a usable home, stay beside the current folder rather than write to "/".
      {unset, "", ".quadrille-data"},
      {unset, unset, ".quadrille-data"},
      {"relative", unset, ".quadrille-data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("XDG_DATA_HOME=" + c.xdgDataHome.value_or("(unset)") +
                 " HOME=" + c.home.value_or("(unset)"));
    EXPECT_EQ(DefaultDataFolder(c.xdgDataHome, c.home), c.expected);
  }
}

}  // namespace
}  // namespace quadrille
