// The pieces the catalogue reader is made of: what goes wrong in a catalogue file (block kinds,
// pieces) is reported as "<file>: <field path>: <problem>", and nothing throws out of the reader.
#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/DecimalText.h"

namespace quadrille::catalogue {

using Json = nlohmann::json;

// Thrown by the readers of one catalogue with the field path and the problem.
struct Failure {
  std::string message;
};

inline std::string At(const std::string& path, const std::string& key) {
  return path + "." + key;
}
inline std::string At(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// A range bound as the shortest decimal that reads back to it (0.01, 8, -2), for messages.
inline std::string Plain(double value) {
  return DecimalText::Shortest(value);
}

// value as a whole number from low to high (low <= high, both ints); throws a Failure naming path
// otherwise. Numbers beyond an int are refused here rather than cut down to one.
inline int WholeIn(const Json& value, const std::string& path, int low, int high) {
  bool inRange = false;
  if (value.is_number_unsigned()) {
    // The reader keeps numbers without a sign unsigned, up to 2^64 - 1.
    const auto n = value.get<std::uint64_t>();
    inRange =
        high >= 0 && n <= static_cast<std::uint64_t>(high) && static_cast<std::int64_t>(n) >= low;
  } else if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    inRange = n >= low && n <= high;
  }
  if (!inRange) {
    throw Failure{path + ": expected a whole number from " + std::to_string(low) + " to " +
                  std::to_string(high)};
  }
  return static_cast<int>(value.get<std::int64_t>());
}

// value as a finite number from low to high; throws a Failure naming path otherwise.
inline float NumberIn(const Json& value, const std::string& path, double low, double high) {
  if (value.is_number()) {
    const double n = value.get<double>();
    if (std::isfinite(n) && n >= low && n <= high) return static_cast<float>(n);
  }
  throw Failure{path + ": expected a number from " + Plain(low) + " to " + Plain(high)};
}

// Parses text as JSON and hands it to read; false, with "<fileName>: <message>" in *error,
// when the text is not JSON or read throws.
template <class Read>
bool Parse(std::string_view text, const std::string& fileName, std::string* error, Read read) {
  auto fail = [&](std::string message) {
    // A path that starts at the top level reads ".pieces": drop the dot.
    if (!message.empty() && message[0] == '.') message.erase(0, 1);
    if (error != nullptr) *error = fileName + ": " + message;
    return false;
  };
  Json json;
  try {
    json = Json::parse(text);
  } catch (const std::exception& failure) {
    return fail(std::string("not valid JSON (") + failure.what() + ")");
  }
  try {
    read(json);
    return true;
  } catch (const Failure& failure) {
    return fail(failure.message);
  } catch (const std::exception& failure) {
    return fail(failure.what());
  }
}

}  // namespace quadrille::catalogue
