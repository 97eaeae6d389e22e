/*
 * Turns the argument list into either a filled CommandLineOptions or an exit code, with the text
 * for the user already written to a stream. CLI11 matches the option names and runs the validators
 * for dates, window size and start request while it parses. Parse then converts the whole numbers,
 * checks the folders and applies the rules that tie options together, stopping at the first
 * failure. Absent options come with code 0 after help and 2 after a refusal. The checking helpers
 * return an empty string for a good value, which is also how a CLI11 validator accepts one.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string_view>

#include "platform/os/FileSystem.h"

namespace quadrille {
namespace {

bool IsLeapYear(int y) {
  // Century years are leap only when 400 divides them: 2000 is, 1900 is not.
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The whole of text is from minDigits to maxDigits decimal digits; their value goes to value.
bool ParseDigits(std::string_view text, size_t minDigits, size_t maxDigits, int& value) {
  // The length limit also guards the arithmetic below: callers allow at most 9 digits, and
  // 999999999 still fits an int. After a false return value may be untouched or half built, so it
  // must not be used.
  if (text.size() < minDigits || text.size() > maxDigits) return false;
  value = 0;
  for (char c : text) {
    // The cast matters because isdigit is undefined for a negative char, which a byte of UTF-8
    // text can be.
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// The most levels a --start can name: the level list never comes near it.
constexpr int kMostLevel = 999999;

// "challenge", "level:N" with N from 1, "daily:YYYY-MM-DD" or "calendar".
std::string CheckStart(const std::string& value) {
  const std::string_view v = value;
  int level = 0;
  if (v == "challenge" || v == "calendar") return {};
  if (v.starts_with("level:")) {
    // Leading zeros pass, so level:007 is level 7. level:0 and level:1000000 both parse as digits
    // and are then refused by the range.
    if (ParseDigits(v.substr(6), 1, 9, level) && level >= 1 && level <= kMostLevel) return {};
    return "level:N needs N a whole number from 1 to " + std::to_string(kMostLevel);
  }
  if (v.starts_with("daily:")) {
    // Only the form and the calendar are checked here. Whether the day is still to come depends on
    // --today, which may stand later on the command line, so Parse compares them once everything
    // is read.
    const std::string problem = CommandLine::DateProblem(value.substr(6));
    return problem.empty() ? std::string() : "daily:YYYY-MM-DD needs a date: " + problem;
  }
  return "must be challenge, level:N (N from 1), daily:YYYY-MM-DD or calendar";
}

// WxH in pixels, each side from 64 to 8192.
std::string CheckWindow(const std::string& value) {
  const size_t x = value.find('x');
  int w = 0;
  int h = 0;
  // The first x splits the text, so 540x960x2 leaves "960x2" for the height and is refused as not
  // all digits. The npos test must come first, since npos + 1 wraps to 0.
  if (x == std::string::npos || !ParseDigits(std::string_view(value).substr(0, x), 1, 9, w) ||
      !ParseDigits(std::string_view(value).substr(x + 1), 1, 9, h)) {
    return "must be WIDTHxHEIGHT, for example 540x960";
  }
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return "each side must be from 64 to 8192 pixels";
  return {};
}

// The local date today, YYYY-MM-DD, as the game would believe it without --today.
std::string LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Ten characters and the terminating zero fit for any four-digit year.
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
  return buffer;
}

// The text of a whole-number option as a number from low to high; absent when it is anything
// else (a sign, a fraction, a value beyond the range). Integer is uint64_t or int64_t.
template <class Integer>
std::optional<Integer> WholeIn(const std::string& text, Integer low, Integer high) {
  // Twenty digits is the length of the largest uint64_t, 18446744073709551615. Longer text is
  // refused even when it is only padded with zeros.
  if (text.empty() || text.size() > 20) return std::nullopt;
  // from_chars would take a minus sign for a signed Integer, so every character is checked first.
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  Integer value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Length alone does not rule out overflow: 18446744073709551616 also has 20 digits, and
  // from_chars reports it through failure.
  if (failure != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// The message for a whole-number option that is out of its range, in plain numbers.
template <class Integer>
std::string RangeMessage(const std::string& option, const std::string& text, Integer low,
                         Integer high) {
  // An empty value is shown as a pair of quotes, so the message still shows what was given.
  return option + " " + (text.empty() ? std::string("\"\"") : text) +
         ": expected a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace

std::string CommandLine::DateProblem(const std::string& text) {
  int y = 0;
  int mo = 0;
  int d = 0;
  const std::string_view t = text;
  // The size test comes first because the indexing and the substr calls after it rely on ten
  // characters. 2024-3-05 has nine and stops there.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-' || !ParseDigits(t.substr(0, 4), 4, 4, y) ||
      !ParseDigits(t.substr(5, 2), 2, 2, mo) || !ParseDigits(t.substr(8, 2), 2, 2, d)) {
    return text + " is not written YYYY-MM-DD (for example 2024-03-05)";
  }
  if (y < 1970) return text + " is before 1970, where the game's calendar begins";
  if (mo < 1 || mo > 12) return text + " has no month " + std::to_string(mo) + " (1 to 12)";
  static const char* const names[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month was checked above, so the index is in range. February 2024 gives 28 + 1 = 29 days,
  // February 2023 gives 28.
  const int inMonth = days[mo - 1] + (mo == 2 && IsLeapYear(y) ? 1 : 0);
  if (d < 1 || d > inMonth) {
    return text + " is not a day: " + names[mo - 1] + " " + std::to_string(y) + " has " +
           std::to_string(inMonth) + " days";
  }
  return {};
}

CommandLineResult CommandLine::Parse(const std::vector<std::string>& args, std::ostream& out,
                                     std::ostream& err) {
  // The pointers borrow from args, which outlives the call. As with a real argv, the first element
  // is taken as the program name, not as an option.
  std::vector<const char*> argv;
  for (const std::string& a : args)
    argv.push_back(a.c_str());
  return Parse(static_cast<int>(argv.size()), argv.data(), out, err);
}

CommandLineResult CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
  CommandLineOptions o;
  CLI::App app("Quadrille: place the pieces, fill the lines, clear the board.", "quadrille");
  app.get_formatter()->column_width(30);

  // Whole numbers are read as text and checked here, so that a value beyond its type is
  // refused with the range it must lie in rather than wrapped or rounded.
  std::string window;
  // Optional text tells an option that was not given from one given an empty value, which is
  // refused later.
  std::optional<std::string> frames;
  std::optional<std::string> moves;
  std::optional<std::string> seed;
  app.add_flag("--headless", o.headless, "No window and no audio device; frames are simulated");
  app.add_option("--frames", frames, "Stop after N frames");
  app.add_flag("--fixed-dt", o.fixedDt, "Every frame lasts 1/60 s (the default with --headless)");
  app.add_option("--seed", seed, "Seed every random choice (0 to 18446744073709551615)");
  app.add_option("--today", o.today, "The local date the game believes (YYYY-MM-DD)")
      ->check(CLI::Validator([](std::string& v) { return DateProblem(v); }, "YYYY-MM-DD"));
  app.add_option("--data-dir", o.dataDir, "Where progress is kept (default: XDG data folder)");
  app.add_option("--resources", o.resources, "The resources folder (default: beside the binary)");
  app.add_option("--window", window, "Window or off-screen size in pixels (default 540x960)")
      ->check(CLI::Validator([](std::string& v) { return CheckWindow(v); }, "WxH"));
  app.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG file");
  app.add_flag("--log", o.log, "Switch the log on (to standard error)");
  app.add_option("--start", o.start,
                 "Start a game (challenge, level:N or daily:YYYY-MM-DD) or open the calendar; "
                 "without it the game opens on its menu")
      ->check(CLI::Validator([](std::string& v) { return CheckStart(v); }, "GAME"));
  app.add_flag("--autoplay", o.autoplay, "The built-in player plays the started game");
  app.add_flag("--keys", o.keys, "With --autoplay: play with the keys instead of the pointer");
  app.add_option("--moves", moves, "With --autoplay: stop after N placements");
  app.add_flag("--summary", o.summary, "At exit print one JSON line about the game");
  app.add_option("--dump-state", o.dumpState, "At exit write the game state as JSON to FILE");
  app.add_option("--ads", o.ads, "Rewarded videos: offline (a short reward break) or none")
      ->check(CLI::IsMember({"offline", "none"}));

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so this handler has to stand before the general one, or
    // --help would end with status 2.
    out << app.help();
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    err << "quadrille: " << e.what() << "\n" << app.help();
    return {std::nullopt, 2};
  }
  auto fail = [&](const std::string& message) {
    err << "quadrille: " << message << "\n" << app.help();
    return CommandLineResult{std::nullopt, 2};
  };
  constexpr int64_t kMostFrames = std::numeric_limits<int64_t>::max();
  constexpr int kMostMoves = std::numeric_limits<int>::max();
  constexpr uint64_t kMostSeed = std::numeric_limits<uint64_t>::max();
  if (frames) {
    // Zero is allowed: GameApp then steps no frame but still finishes with its reports.
    o.frames = WholeIn<int64_t>(*frames, 0, kMostFrames);
    if (!o.frames) return fail(RangeMessage<int64_t>("--frames", *frames, 0, kMostFrames));
  }
  if (moves) {
    const std::optional<int64_t> n = WholeIn<int64_t>(*moves, 1, kMostMoves);
    if (!n) return fail(RangeMessage<int64_t>("--moves", *moves, 1, kMostMoves));
    // The upper bound passed to WholeIn is the largest int, so the narrowing cannot lose anything.
    o.moves = static_cast<int>(*n);
  }
  if (seed) {
    o.seed = WholeIn<uint64_t>(*seed, 0, kMostSeed);
    if (!o.seed) return fail(RangeMessage<uint64_t>("--seed", *seed, 0, kMostSeed));
  }
  // An empty dataDir means the default folder, so only the count reveals that the user typed an
  // empty name.
  if (app.count("--data-dir") > 0 && o.dataDir.empty()) {
    return fail("--data-dir \"\": expected a folder name");
  }
  if (app.count("--resources") > 0) {
    if (o.resources.empty()) return fail("--resources \"\": expected a folder name");
    // A path that does not exist passes here and is refused by GameApp::CheckResources, with
    // status 1 instead of 2.
    if (FileSystem::Exists(o.resources) && !FileSystem::IsFolder(o.resources)) {
      return fail("--resources " + o.resources + ": not a folder");
    }
  }
  if (o.start.starts_with("daily:")) {
    // A day the calendar has not reached yet cannot be played. Dates written YYYY-MM-DD
    // compare as text in calendar order.
    const std::string today = o.today.empty() ? LocalToday() : o.today;
    // Today itself may be played: with --today 2024-03-05, daily:2024-03-05 passes and
    // daily:2024-03-06 is refused.
    if (o.start.substr(6) > today) {
      return fail("--start " + o.start + ": that day is after today (" + today + ")");
    }
  }
  // Whether level N exists is known once the level list is loaded: the game checks it then.
  if (moves && !o.autoplay) return fail("--moves needs --autoplay");
  if (o.keys && !o.autoplay) return fail("--keys needs --autoplay");
  if (o.headless && !frames && !o.autoplay) {
    return fail("--headless needs --frames N or --autoplay, or it would never stop");
  }
  if (o.autoplay && o.start.empty()) {
    return fail("--autoplay needs --start with a game to play");
  }

  // CheckWindow has already accepted this text, so both numbers are there to read. Without
  // --window the defaults in CommandLineOptions stand.
  if (!window.empty()) std::sscanf(window.c_str(), "%dx%d", &o.windowWidth, &o.windowHeight);
  // Simulated frames run as fast as they can, so measured time would mean little; at 1/60 s each,
  // 600 frames are ten seconds of play.
  if (o.headless) o.fixedDt = true;
  return {o, 0};
}

}  // namespace quadrille
