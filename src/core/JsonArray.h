// Lists inside stored and shipped texts. A list is written as a record with the single key
// "private_ad" holding the JSON array of its elements, the form that board lines, goals, trays,
// the player's used daily levels and the language file all share.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/JsonRecord.h"

namespace quadrille {

class JsonArray {
 public:
  // Elements are anything a record can hold: int, std::string, records, ...
  template <class T>
  static std::string ToJson(const std::vector<T>& items) {
    try {
      JsonRecord::Json wrapper = JsonRecord::Json::object();
      wrapper.emplace(kKey, JsonRecord::ToValue(items));
      return JsonRecord::Dump(wrapper);
    } catch (const std::exception& failure) {
      JsonRecord::ReportFailure(nullptr, std::string("JsonArray: ") + failure.what());
      return {};
    }
  }

  // The elements, or an empty list (with the failure logged) when the text is not an object
  // holding a "private_ad" array. The empty text is the empty list: fields such as a level
  // file's tray text are stored empty on purpose.
  template <class T>
  static std::vector<T> FromJson(std::string_view text) {
    std::vector<T> items;
    TryFromJson(text, items);
    return items;
  }

  // As FromJson, but tells a failure (false, `out` untouched) apart from an empty list. The
  // failure goes into *error when given, else to the log. Elements follow the record rules: one
  // of the wrong type is left default-constructed, with a warning.
  // With parsed, it also receives the array as the text holds it (left alone for the empty
  // text), for a caller that compares what was read with what was written.
  template <class T>
  static bool TryFromJson(std::string_view text, std::vector<T>& out, std::string* error = nullptr,
                          JsonRecord::Json* parsed = nullptr) {
    if (text.empty()) {
      out.clear();
      return true;
    }
    try {
      JsonRecord::Json json;
      if (!JsonRecord::ParseObject(text, "JsonArray", json, error)) return false;
      const auto found = json.find(kKey);
      if (found == json.end() || !found->is_array()) {
        JsonRecord::ReportFailure(
            error, "JsonArray: expected an object whose \"private_ad\" holds an array");
        return false;
      }
      std::vector<T> items;
      JsonRecord::ReadValue(*found, items, JsonRecord::Path("JsonArray").Key(kKey));
      out = std::move(items);
      if (parsed != nullptr) *parsed = std::move(*found);
      return true;
    } catch (const std::exception& failure) {
      JsonRecord::ReportFailure(error, std::string("JsonArray: ") + failure.what());
      return false;
    }
  }

 private:
  static constexpr const char* kKey = "private_ad";
};

}  // namespace quadrille
