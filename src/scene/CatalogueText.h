// Reading the scene's catalogue files (block kinds, pieces): what goes wrong is reported as
// "<file>: <field path>: <problem>", and nothing throws out of a loader.
#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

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
