// Quadrille: the game's entry point.
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  const quadrille::CommandLineResult parsed =
      quadrille::CommandLine::Parse(argc, argv, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  return quadrille::GameApp::Run(*parsed.options, argc > 0 ? argv[0] : "quadrille", std::cout,
                                 std::cerr);
}
