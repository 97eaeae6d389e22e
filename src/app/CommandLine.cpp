#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

namespace quadrille {
namespace {

bool IsLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// "challenge", "level:N" with N from 1, or "daily:YYYY-MM-DD".
std::string CheckStart(const std::string& value) {
  static const std::regex level(R"(level:([1-9][0-9]{0,5}))");
  if (value == "challenge" || std::regex_match(value, level)) return {};
  if (value.rfind("daily:", 0) == 0 && CommandLine::IsDate(value.substr(6))) return {};
  return "must be challenge, level:N (N from 1) or daily:YYYY-MM-DD";
}

// WxH in pixels, each side from 64 to 8192.
std::string CheckWindow(const std::string& value) {
  static const std::regex size(R"(([0-9]{2,4})x([0-9]{2,4}))");
  std::smatch m;
  if (!std::regex_match(value, m, size)) return "must be WIDTHxHEIGHT, for example 540x960";
  const int w = std::stoi(m[1]);
  const int h = std::stoi(m[2]);
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return "each side must be from 64 to 8192 pixels";
  return {};
}

}  // namespace

bool CommandLine::IsDate(const std::string& text) {
  static const std::regex date(R"(([0-9]{4})-([0-9]{2})-([0-9]{2}))");
  std::smatch m;
  if (!std::regex_match(text, m, date)) return false;
  const int y = std::stoi(m[1]);
  const int mo = std::stoi(m[2]);
  const int d = std::stoi(m[3]);
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1970 || mo < 1 || mo > 12 || d < 1) return false;
  const int inMonth = days[mo - 1] + (mo == 2 && IsLeapYear(y) ? 1 : 0);
  return d <= inMonth;
}

CommandLineResult CommandLine::Parse(const std::vector<std::string>& args, std::ostream& out,
                                     std::ostream& err) {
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

  std::string window;
  std::optional<int64_t> frames;
  std::optional<int> moves;
  app.add_flag("--headless", o.headless, "No window and no audio device; frames are simulated");
  app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  app.add_flag("--fixed-dt", o.fixedDt, "Every frame lasts 1/60 s (the default with --headless)");
  app.add_option("--seed", o.seed, "Seed every random choice");
  app.add_option("--today", o.today, "The local date the game believes (YYYY-MM-DD)")
      ->check(CLI::Validator(
          [](std::string& v) { return IsDate(v) ? std::string() : "must be a date YYYY-MM-DD"; },
          "YYYY-MM-DD"));
  app.add_option("--data-dir", o.dataDir, "Where progress is kept (default: XDG data folder)");
  app.add_option("--resources", o.resources, "The resources folder (default: beside the binary)");
  app.add_option("--window", window, "Window or off-screen size in pixels (default 540x960)")
      ->check(CLI::Validator([](std::string& v) { return CheckWindow(v); }, "WxH"));
  app.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG file");
  app.add_flag("--log", o.log, "Switch the log on (to standard error)");
  app.add_option("--start", o.start, "Start a game: challenge, level:N or daily:YYYY-MM-DD")
      ->check(CLI::Validator([](std::string& v) { return CheckStart(v); }, "GAME"));
  app.add_flag("--autoplay", o.autoplay, "The built-in player plays the started game");
  app.add_option("--moves", moves, "With --autoplay: stop after N placements")
      ->check(CLI::PositiveNumber);
  app.add_flag("--summary", o.summary, "At exit print one JSON line about the game");
  app.add_option("--dump-state", o.dumpState, "At exit write the game state as JSON to FILE");
  app.add_option("--ads", o.ads, "Rewarded videos: offline (a short reward break) or none")
      ->check(CLI::IsMember({"offline", "none"}));

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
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
  // Numbered and daily levels arrive with the level set.
  if (o.start.rfind("level:", 0) == 0 || o.start.rfind("daily:", 0) == 0) {
    return fail("--start " + o.start + " is not available yet; --start challenge is");
  }
  if (moves && !o.autoplay) return fail("--moves needs --autoplay");
  if (o.headless && !frames && !o.autoplay) {
    return fail("--headless needs --frames N or --autoplay, or it would never stop");
  }
  if (o.autoplay && o.start.empty()) return fail("--autoplay needs --start");

  if (!window.empty()) std::sscanf(window.c_str(), "%dx%d", &o.windowWidth, &o.windowHeight);
  o.frames = frames;
  o.moves = moves;
  if (o.headless) o.fixedDt = true;
  return {o, 0};
}

}  // namespace quadrille
