// One fuzz target over a reader of stored or shipped text. QUADRILLE_FUZZ_TARGET(name) { ... }
// defines the body that gets one input as text. Built for libFuzzer (QUADRILLE_LIBFUZZER) the body
// is the program's LLVMFuzzerTestOneInput; built into the replay program it is registered under
// its name, so the kept inputs run in every build, under every compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quadrille::fuzz {

using Body = void (*)(std::string_view text);

// Adds a target to the replay program's table; returns true so it can initialise a static.
bool Register(std::string_view name, Body body);

// The engine a reader reaches through Engine::Current (sprites by name, singletons), made once
// with no resources and no machine: a reader must not depend on what the previous input left.
void EnsureEngine();

// A broken property of a reader: prints what and aborts, so libFuzzer keeps the input and the
// replay fails.
[[noreturn]] void Fail(std::string_view what);
inline void Check(bool holds, std::string_view what) {
  if (!holds) Fail(what);
}

}  // namespace quadrille::fuzz

#if defined(QUADRILLE_LIBFUZZER)
#define QUADRILLE_FUZZ_ENTRY(name)                                                     \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {  \
    QuadrilleFuzz_##name(std::string_view(reinterpret_cast<const char*>(data), size)); \
    return 0;                                                                          \
  }
#else
#define QUADRILLE_FUZZ_ENTRY(name)                        \
  [[maybe_unused]] static const bool kRegistered_##name = \
      ::quadrille::fuzz::Register(#name, &QuadrilleFuzz_##name);
#endif

#define QUADRILLE_FUZZ_TARGET(name)                        \
  static void QuadrilleFuzz_##name(std::string_view text); \
  QUADRILLE_FUZZ_ENTRY(name)                               \
  static void QuadrilleFuzz_##name(std::string_view text)
