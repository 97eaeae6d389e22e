// Only web addresses reach the system's opener; anything else a setting might hold is refused.
#include "platform/sdl/SdlPlatformShell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quadrille {
namespace {

// Checks which addresses reach the opener the shell is built with, and what the caller gets back.
// The fake opener records each address in opened_ and answers with openerSucceeds_, so a test
// reads the first and sets the second.
class SdlPlatformShellTest : public ::testing::Test {
 protected:
  // The callback holds this, and the two members it uses are constructed after shell_, so it may
  // run only once the fixture is complete.
  SdlPlatformShell shell_{[this](const std::string& url) {
    opened_.push_back(url);
    return openerSucceeds_;
  }};
  std::vector<std::string> opened_;
  bool openerSucceeds_ = true;
};

TEST_F(SdlPlatformShellTest, RefusesAnythingButAWebAddress) {
  for (const char* url :
       {"file:///etc/passwd", "javascript:x", "", "https://", "http:///path", "https:example.com",
        "ftp://example.com", "mailto:a@example.com", " https://example.com",
        "https://example.com/a b", "https://example.com\n--foo", "httpsx://example.com"}) {
    EXPECT_FALSE(shell_.OpenURL(url)) << '"' << url << '"';
  }
  EXPECT_TRUE(opened_.empty());
}

TEST_F(SdlPlatformShellTest, OpensWebAddressesAndPassesOnTheOutcome) {
  EXPECT_TRUE(shell_.OpenURL("https://example.com/game?id=1#top"));
  EXPECT_TRUE(shell_.OpenURL("HTTP://Example.com"));
  openerSucceeds_ = false;
  EXPECT_FALSE(shell_.OpenURL("https://example.com"));
  EXPECT_EQ(opened_, (std::vector<std::string>{"https://example.com/game?id=1#top",
                                               "HTTP://Example.com", "https://example.com"}));
}

}  // namespace
}  // namespace quadrille
