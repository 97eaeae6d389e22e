// Reads the command line into CommandLineOptions. A bad option or value gives a one-line message
// and the usage, and the program exits with status 2.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLineOptions.h"

namespace quadrille {

struct CommandLineResult {
  std::optional<CommandLineOptions> options;  // absent: exit with exitCode
  int exitCode = 0;
};

class CommandLine {
 public:
  // Parses argv; messages and usage go to out (help) or err (mistakes).
  static CommandLineResult Parse(int argc, const char* const* argv, std::ostream& out,
                                 std::ostream& err);
  static CommandLineResult Parse(const std::vector<std::string>& args, std::ostream& out,
                                 std::ostream& err);

  // True for a real calendar date written YYYY-MM-DD.
  static bool IsDate(const std::string& text) { return DateProblem(text).empty(); }
  // What is wrong with a date written YYYY-MM-DD, for the message that refuses it; empty for a
  // real calendar day.
  static std::string DateProblem(const std::string& text);
};

}  // namespace quadrille
