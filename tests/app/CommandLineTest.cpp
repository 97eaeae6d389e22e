// The command line: accepted forms, and every mistake answered with a message, the usage and 2.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace quadrille {
namespace {

// One call's result together with the text of both streams, so a test can check options, exit
// status and messages from a single value.
struct Parsed {
  CommandLineResult result;
  std::string out;
  std::string err;
};

// Takes the list by value because it puts the program name in front, where a real argument vector
// has it; callers list only what follows. Parse({"--help"}) thus hands over {"quadrille",
// "--help"}.
Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "quadrille");
  std::ostringstream out, err;
  Parsed p{CommandLine::Parse(args, out, err), "", ""};
  // str() copies what a stream holds at that moment, so both texts are taken only after
  // CommandLine::Parse has returned.
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(CommandLine, NoOptionsOpensTheWindow) {
  Parsed p = Parse({});
  // Stops the test here if parsing failed, since the lines below dereference the optional.
  ASSERT_TRUE(p.result.options);
  EXPECT_FALSE(p.result.options->headless);
  EXPECT_FALSE(p.result.options->fixedDt);
  EXPECT_EQ(p.result.options->windowWidth, 540);
  EXPECT_EQ(p.result.options->windowHeight, 960);
}

TEST(CommandLine, EveryOptionIsRead) {
  // The options must also be valid together: --moves and --keys come with --autoplay here, and the
  // mistakes listed further down include each of them without it. 2024-02-29 exists because 2024
  // is a leap year.
  Parsed p = Parse({"--headless", "--frames",   "12",           "--seed",       "7",
                    "--today",    "2024-02-29", "--data-dir",   "/tmp/q",       "--resources",
                    "/tmp/r",     "--window",   "720x1280",     "--screenshot", "s.png",
                    "--log",      "--start",    "challenge",    "--autoplay",   "--moves",
                    "5",          "--summary",  "--dump-state", "d.json",       "--ads",
                    "none",       "--keys"});
  ASSERT_TRUE(p.result.options) << p.err;
  // Refers into p, which has to stay alive as long as o is used.
  const CommandLineOptions& o = *p.result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.fixedDt);  // headless runs always step 1/60 s
  EXPECT_EQ(*o.frames, 12);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(o.today, "2024-02-29");
  EXPECT_EQ(o.dataDir, "/tmp/q");
  EXPECT_EQ(o.resources, "/tmp/r");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_TRUE(o.log && o.autoplay && o.summary && o.keys);
  EXPECT_EQ(o.start, "challenge");
  EXPECT_EQ(*o.moves, 5);
  EXPECT_EQ(o.dumpState, "d.json");
  EXPECT_EQ(o.ads, "none");
}

// Help leaves the options empty just as a mistake does, so a caller has to go by exitCode, 0 here
// against 2, to tell them apart.
TEST(CommandLine, HelpGoesToStandardOutputWithStatusZero) {
  Parsed p = Parse({"--help"});
  EXPECT_FALSE(p.result.options);
  EXPECT_EQ(p.result.exitCode, 0);
  EXPECT_NE(p.out.find("--headless"), std::string::npos);
}

// The parameter is one argument list without the program name, which Parse adds.
class CommandLineMistake : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CommandLineMistake, OneLineMessageUsageAndStatusTwo) {
  Parsed p = Parse(GetParam());
  EXPECT_FALSE(p.result.options);
  EXPECT_EQ(p.result.exitCode, 2);
  ASSERT_FALSE(p.err.empty());
  // rfind with position 0 can match only at the very start, which makes this a prefix test: 0
  // means the message begins with the program name.
  EXPECT_EQ(p.err.rfind("quadrille: ", 0), 0u) << p.err;
  EXPECT_NE(p.err.find("Usage"), std::string::npos) << p.err;
}

// Each list becomes a test of its own. The vector type is spelled out because Values cannot deduce
// a type from bare braces. Where an option needs company, it is given so that one thing stays
// wrong: --frames -3 comes with --headless, which is refused when alone.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, CommandLineMistake,
    ::testing::Values(
        std::vector<std::string>{"--bogus"},
        std::vector<std::string>{"--frames", "-3", "--headless"},
        std::vector<std::string>{"--frames", "many", "--headless"},
        std::vector<std::string>{"--seed"}, std::vector<std::string>{"--today", "2023-02-29"},
        std::vector<std::string>{"--today", "yesterday"},
        std::vector<std::string>{"--window", "540"}, std::vector<std::string>{"--window", "10x10"},
        std::vector<std::string>{"--window", "99999x960"},
        std::vector<std::string>{"--start", "level:0"},
        std::vector<std::string>{"--start", "somewhere"},
        std::vector<std::string>{"--start", "daily:2024-13-01"},
        std::vector<std::string>{"--moves", "3", "--start", "challenge"},
        std::vector<std::string>{"--keys", "--start", "challenge"},
        std::vector<std::string>{"--autoplay"}, std::vector<std::string>{"--headless"},
        std::vector<std::string>{"--ads", "sometimes"}, std::vector<std::string>{"stray"}));

// Values beyond what an option can take are refused on one line that names the option and the
// accepted range in plain numbers, never wrapped round or rounded to something else.
TEST(CommandLine, OutOfRangeValuesNameTheOptionAndTheRange) {
  // message is the expected start of the first line after "quadrille: ", so it may stop early, as
  // the --frames 1e3 case does before the upper bound. Several values sit just past a limit:
  // 2147483648 is one more than the largest accepted --moves.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--moves", "0"}, "--moves 0: expected a whole number from 1 to 2147483647"},
      {{"--moves", "2147483648"},
       "--moves 2147483648: expected a whole number from 1 to 2147483647"},
      {{"--frames", "9223372036854775808"},
       "--frames 9223372036854775808: expected a whole number from 0 to 9223372036854775807"},
      {{"--frames", "1e3"}, "--frames 1e3: expected a whole number from 0 to"},
      {{"--seed", "-1"}, "--seed -1: expected a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"},
       "--seed 18446744073709551616: expected a whole number from 0 to 18446744073709551615"},
      {{"--seed", "+7"}, "--seed +7: expected a whole number from 0 to 18446744073709551615"},
      {{"--data-dir", ""}, "--data-dir \"\": expected a folder name"},
      {{"--resources", ""}, "--resources \"\": expected a folder name"},
      {{"--resources", "/dev/null"}, "--resources /dev/null: not a folder"},
      {{"--start", "daily:2024-03-16", "--today", "2024-03-15"},
       "--start daily:2024-03-16: that day is after today (2024-03-15)"},
      {{"--start", "daily:9999-12-31"}, "--start daily:9999-12-31: that day is after today"},
      {{"--start", "level:1000000"}, "--start: level:N needs N a whole number from 1 to 999999"},
      {{"--window", "99999x960"}, "--window: each side must be from 64 to 8192 pixels"},
      // An impossible date says what is wrong with it.
      {{"--today", "2026-02-30"}, "--today: 2026-02-30 is not a day: February 2026 has 28 days"},
      {{"--today", "2024-02-30"}, "--today: 2024-02-30 is not a day: February 2024 has 29 days"},
      {{"--today", "2026-04-31"}, "--today: 2026-04-31 is not a day: April 2026 has 30 days"},
      {{"--today", "2026-13-01"}, "--today: 2026-13-01 has no month 13 (1 to 12)"},
      {{"--today", "2026-03-00"}, "--today: 2026-03-00 is not a day: March 2026 has 31 days"},
      {{"--today", "15/03/2026"}, "--today: 15/03/2026 is not written YYYY-MM-DD"},
      {{"--start", "daily:2026-02-30"},
       "--start: daily:YYYY-MM-DD needs a date: 2026-02-30 is not a day: February 2026 has"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // Gives --moves the --autoplay it needs, so that the value under test is the only mistake on
    // the line.
    args.insert(args.end(), {"--autoplay", "--start", "challenge"});
    // A case with a --start of its own keeps it; a second one would be a different mistake.
    if (std::find(c.args.begin(), c.args.end(), "--start") != c.args.end()) {
      // Drops the last two entries, "--start" and "challenge", and leaves --autoplay. For --start
      // level:1000000 the list grows from 2 to 5 entries and is cut back to 3.
      args.resize(args.size() - 2);
    }
    const Parsed p = Parse(args);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(p.result.exitCode, 2);
    // Without a line break find gives npos, and substr then returns the whole text.
    const std::string firstLine = p.err.substr(0, p.err.find('\n'));
    EXPECT_EQ(firstLine.rfind("quadrille: " + c.message, 0), 0u) << p.err;
    EXPECT_LT(firstLine.size(), 120u) << firstLine;  // a bound in plain numbers, not 300 digits
  }
  // The edges of each range are taken.
  const Parsed edges =
      Parse({"--seed", "18446744073709551615", "--frames", "0", "--moves", "2147483647",
             "--autoplay", "--start", "daily:2024-03-15", "--today", "2024-03-15"});
  // The daily start equals --today and is accepted, while the table above has the following day
  // refused.
  ASSERT_TRUE(edges.result.options) << edges.err;
  EXPECT_EQ(*edges.result.options->seed, 18446744073709551615u);
  EXPECT_EQ(*edges.result.options->frames, 0);
  EXPECT_EQ(*edges.result.options->moves, 2147483647);
}

// Covers the century rule: 2100 divides by 100 but not by 400 and has no 29 February, while 2000
// divides by 400 and has one. Month and day need two digits, so 2024-4-1 is refused although the
// day exists.
TEST(CommandLine, DatesAreRealCalendarDays) {
  EXPECT_TRUE(CommandLine::IsDate("2024-02-29"));
  EXPECT_FALSE(CommandLine::IsDate("2100-02-29"));
  EXPECT_TRUE(CommandLine::IsDate("2000-02-29"));
  EXPECT_FALSE(CommandLine::IsDate("2024-04-31"));
  EXPECT_FALSE(CommandLine::IsDate("2024-4-1"));
}

}  // namespace
}  // namespace quadrille
