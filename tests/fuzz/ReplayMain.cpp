// Replays kept fuzz inputs through one target: quadrille_fuzz_replay <target> <file or folder>...
// Every file of a folder is one input; a folder that does not exist holds none. Exits non-zero
// when the target is unknown; a failing input aborts with the target's own report.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FuzzTarget.h"

namespace quadrille::fuzz {
std::vector<std::pair<std::string, Body>>& Targets();
}

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  using quadrille::fuzz::Targets;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <target> <file or folder>...\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  const auto found = std::find_if(Targets().begin(), Targets().end(),
                                  [&](const auto& target) { return target.first == name; });
  if (found == Targets().end()) {
    std::fprintf(stderr, "no fuzz target named %s\n", name.c_str());
    return 2;
  }
  quadrille::fuzz::EnsureEngine();
  std::vector<fs::path> inputs;
  for (int i = 2; i < argc; ++i) {
    const fs::path place = argv[i];
    std::error_code ec;
    if (fs::is_directory(place, ec)) {
      for (const auto& entry : fs::directory_iterator(place, ec)) {
        if (entry.is_regular_file(ec)) inputs.push_back(entry.path());
      }
    } else if (fs::is_regular_file(place, ec)) {
      inputs.push_back(place);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  for (const fs::path& input : inputs) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), input.string().c_str());
    const std::string text = ReadAll(input);
    found->second(text);
  }
  std::printf("%s: %zu inputs replayed\n", name.c_str(), inputs.size());
  return 0;
}
