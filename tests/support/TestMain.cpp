// Test entry point: the log stays quiet unless QUADRILLE_TEST_LOG is set, so failures are easy
// to read; tests that check log lines install a sink of their own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  quadrille::Log::SetEnabled(std::getenv("QUADRILLE_TEST_LOG") != nullptr);
  return RUN_ALL_TESTS();
}
