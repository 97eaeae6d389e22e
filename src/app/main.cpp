// Quadrille: the game's entry point on the desktop.
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/DesktopLoop.h"
#include "app/DesktopPlatform.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  const quadrille::CommandLineResult parsed =
      quadrille::CommandLine::Parse(argc, argv, std::cout, std::cerr);
  // Without options there is no game to run, and the parser has already chosen the exit code.
  if (!parsed.options) return parsed.exitCode;
  // argc can be 0, and then a fixed name stands in for the program path.
  quadrille::GameApp app(std::make_unique<quadrille::DesktopPlatform>(), *parsed.options,
                         argc > 0 ? argv[0] : "quadrille", std::cout, std::cerr);
  return quadrille::DesktopLoop::Run(app);
}
