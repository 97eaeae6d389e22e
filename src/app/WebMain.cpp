// Quadrille: the game's entry point in the browser. The page passes the command line from its
// address (index.html?args=--start%20challenge); main builds the game and returns, and the
// page's animation frames run it from then on.
#include <emscripten.h>
#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/WebLoop.h"
#include "app/WebPlatform.h"
#include "platform/web/WebPage.h"

namespace {

// The game's problems go to the console as they come and are kept for the page, which shows
// them if the run ends in failure, rather than leaving a blank canvas.
class KeptProblems final : public std::streambuf {
 public:
  std::string text;

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    text.push_back(static_cast<char>(c));
    std::cerr.put(static_cast<char>(c));
    if (c == '\n') std::cerr.flush();
    return c;
  }
};

KeptProblems problems;
std::ostream problemStream(&problems);
// The game in play, for the page's state dump; it lives as long as the page.
std::unique_ptr<quadrille::GameApp> game;

}  // namespace

// The state dump of the game (as --dump-state writes it), for the page's quadrilleDumpState().
extern "C" EMSCRIPTEN_KEEPALIVE const char* quadrille_dump_state() {
  static std::string dump;
  dump = game ? game->StateDump() : std::string();
  return dump.c_str();
}

// The top of the module's heap in bytes: the memory the game has taken so far (its data, its
// stack and what it has allocated), for the page's measurements.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned quadrille_heap_top() {
  return static_cast<unsigned>(reinterpret_cast<uintptr_t>(sbrk(0)));
}

int main(int argc, char** argv) {
  quadrille::WebPage::Mark("main");
  std::ostringstream said;
  const quadrille::CommandLineResult parsed =
      quadrille::CommandLine::Parse(argc, argv, said, problemStream);
  std::cout << said.str() << std::flush;
  if (!parsed.options) {
    // A bad option, or --help: the page shows what the desktop would print.
    quadrille::WebPage::ShowProblem(problems.text.empty() ? said.str() : problems.text);
    quadrille::WebPage::Ended(parsed.exitCode);
    return parsed.exitCode;
  }
  game =
      std::make_unique<quadrille::GameApp>(std::make_unique<quadrille::WebPlatform>(),
                                           *parsed.options, "/quadrille", std::cout, problemStream);
  quadrille::WebLoop::Start(*game, [](int status) {
    std::cout << std::flush;
    if (status != 0 && !problems.text.empty()) quadrille::WebPage::ShowProblem(problems.text);
    // The player closed the game (the back key on the menu): the page goes back, as the back
    // gesture would have gone without a game in it.
    if (game->Quit()) quadrille::WebPage::Closed();
    quadrille::WebPage::Ended(status);
  });
  return 0;
}
