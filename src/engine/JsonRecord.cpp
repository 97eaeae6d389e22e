/*
 * Holds the parts of record reading and writing that do not depend on the record's type: parsing
 * and dumping text, naming a value's place, reporting, and converting single values. The templates
 * descend through a record and call in here at its leaves. Broken text fails the whole read
 * through ReportFailure, while an unsuitable value is only warned about and its output is left
 * unwritten.
 */
#include "engine/JsonRecord.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/DecimalText.h"
#include "engine/Log.h"

namespace quadrille {
namespace {

// How a refused value is described in a warning: the JSON kind, told apart finely enough to see
// why a number was refused.
std::string_view Describe(const JsonRecord::Json& json) {
  switch (json.type()) {
    case JsonRecord::Json::value_t::null:
      return "null";
    case JsonRecord::Json::value_t::boolean:
      return "a boolean";
    case JsonRecord::Json::value_t::number_integer:
    case JsonRecord::Json::value_t::number_unsigned:
      return "a whole number";
    case JsonRecord::Json::value_t::number_float:
      return "a fractional number";
    case JsonRecord::Json::value_t::string:
      return "a string";
    case JsonRecord::Json::value_t::array:
      return "an array";
    case JsonRecord::Json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

}  // namespace

// Each step points to its parent, so the chain is gathered from leaf to root and printed
// backwards. A root Save, key rows and index 2 give "Save.rows[2]"; the root has no parent and so
// gets no leading dot. The parents live on the callers' stack and must still exist here.
std::string JsonRecord::Path::ToString() const {
  std::vector<const Path*> chain;
  for (const Path* step = this; step != nullptr; step = step->parent)
    chain.push_back(step);
  std::string text;
  for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
    const Path& part = **step;
    if (part.index != kNoIndex) {
      text += '[' + std::to_string(part.index) + ']';
    } else {
      if (part.parent != nullptr) text += '.';
      text += part.name;
    }
  }
  return text;
}

std::string JsonRecord::Dump(const Json& json) {
  // An indent of -1 keeps everything on one line, and false leaves non-ASCII characters unescaped.
  // The replace handler matters because the default one throws on invalid UTF-8.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonRecord::ParseObject(std::string_view text, std::string_view what, Json& out,
                             std::string* error) {
  if (text.empty()) {
    ReportFailure(error, std::string(what) + ": the text is empty, expected a JSON object");
    return false;
  }
  Json parsed;
  try {
    // Parsing goes into a local, so out is assigned only once the text has proved to be an object.
    parsed = Json::parse(text);
  } catch (const Json::exception& failure) {
    ReportFailure(error, std::string(what) + ": the text is not JSON (" + failure.what() + ")");
    return false;
  }
  if (!parsed.is_object()) {
    ReportFailure(error, std::string(what) + ": expected a JSON object, found " +
                             std::string(Describe(parsed)));
    return false;
  }
  out = std::move(parsed);
  return true;
}

void JsonRecord::ReportFailure(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  } else {
    Log::Error("[JsonRecord] " + message);
  }
}

void JsonRecord::WarnWrongType(const Path& path, std::string_view expected, const Json& found) {
  Log::Warning("[JsonRecord] " + path.ToString() + ": expected " + std::string(expected) +
               ", found " + std::string(Describe(found)) + "; the field keeps its value");
}

JsonRecord::Json JsonRecord::FloatValue(float value) {
  // JSON has no notation for NaN or infinity. Reading the null back is refused as a wrong type, so
  // the field then keeps its earlier value.
  if (!std::isfinite(value)) return nullptr;
  // Going through the float's shortest text keeps 0.1f written as 0.1, not as the digits of the
  // double nearest to it.
  return std::strtod(DecimalText::Shortest(value).c_str(), nullptr);
}

bool JsonRecord::ReadScalar(const Json& json, bool& out, const Path& path) {
  if (!json.is_boolean()) {
    WarnWrongType(path, "true or false", json);
    return false;
  }
  out = json.get<bool>();
  return true;
}

bool JsonRecord::ReadScalar(const Json& json, int& out, const Path& path) {
  constexpr auto kMax = std::numeric_limits<int>::max();
  constexpr auto kMin = std::numeric_limits<int>::min();
  // Unsigned values must be tested first, since is_number_integer is true for them as well.
  // Comparing in 64 bits before the cast refuses 3000000000 instead of wrapping it to a negative
  // int.
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(kMax)) {
      out = static_cast<int>(number);
      return true;
    }
  } else if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    if (number >= kMin && number <= kMax) {
      out = static_cast<int>(number);
      return true;
    }
  }
  WarnWrongType(path, "a whole number within int's range", json);
  return false;
}

bool JsonRecord::ReadScalar(const Json& json, float& out, const Path& path) {
  if (json.is_number()) {
    // Narrowing rounds to the nearest float, so the text of the largest float (a hair above it
    // as a double) still reads; only what rounds to infinity is refused.
    static_assert(std::numeric_limits<float>::is_iec559);
    // A value such as 1e39 becomes infinity in this cast under IEEE rules and is refused by the
    // check that follows.
    const auto number = static_cast<float>(json.get<double>());
    if (std::isfinite(number)) {
      out = number;
      return true;
    }
  }
  WarnWrongType(path, "a number within float's range", json);
  return false;
}

bool JsonRecord::ReadScalar(const Json& json, std::string& out, const Path& path) {
  if (!json.is_string()) {
    WarnWrongType(path, "a string", json);
    return false;
  }
  // Taking a reference to the stored string means the text is copied once, straight into out.
  out = json.get_ref<const std::string&>();
  return true;
}

}  // namespace quadrille
