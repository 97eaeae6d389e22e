// The one serializer for every stored and shipped text (level files, saved games, the player
// record, the language file): plain records to compact JSON and back, on nlohmann's ordered_json.
//
// A record names the fields it writes once, in the order they are written, with a macro placed
// after the struct in the struct's own namespace:
//
//   struct BlockData { int id = -1; BlockStatusType blockStatus = BlockStatusType::NORMAL; };
//   QUADRILLE_JSON_RECORD(BlockData, id, blockStatus);
//
// Fields left out of the list are never written and are ignored when read (scratch buffers,
// lists of lists, lists of abstract goals).
//
// Writing gives compact text with the keys in the listed order and nothing between tokens.
// int is written in decimal, bool as true/false, enums as their numbers, std::string with
// standard JSON escaping (UTF-8 kept as it is; bytes that are not valid UTF-8 become U+FFFD
// rather than failing), float as the shortest text that reads back to the same float (null if it
// is not finite), nested records as objects, std::vector and std::array as JSON arrays.
//
// Reading matches keys by name in any order and ignores keys no field claims. A field whose key
// is absent keeps the value it had, so reading into a freshly constructed record leaves the
// constructor's values. Text that is not JSON, or JSON that is not an object, fails: FromJson
// returns false and leaves the record untouched. A value of the wrong type does not fail the read:
// that one field keeps its value, a warning naming the key is logged, and the rest is read. One bad
// value in a saved game should cost that value, not the whole game. What counts as the wrong type:
//   int    anything but a whole number within int's range (so "3", 3.5 and even 3.0 are refused)
//   float  anything but a number (whole numbers are fine); numbers beyond float's range
//   bool   anything but true or false (0 and 1 are refused)
//   string anything but a string
//   enum   as int; any whole number is taken, members or not
//   record anything but an object
//   vector anything but an array; the field becomes the array's elements, and an element of the
//          wrong type is left default-constructed so later elements keep their positions
//   array  anything but an array; element i is read into entry i for as many as both hold, and
//          the entries past the end of a shorter JSON array keep their values
//
// Failures go into *error when the caller passes one (the caller then decides how to report
// it), and are logged as errors otherwise. Nothing throws out of ToJson or FromJson.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace quadrille {

// One written field of a record: its key and where it lives in the record.
template <class Record, class Member>
struct JsonField {
  std::string_view name;
  Member Record::*member;
};

// A type that has declared its fields with QUADRILLE_JSON_RECORD (found next to the type).
template <class T>
concept JsonRecordType = requires(const T* record) {
  QuadrilleJsonFields(record);
  QuadrilleJsonName(record);
};

class JsonRecord {
 public:
  using Json = nlohmann::ordered_json;

  template <JsonRecordType T>
  static std::string ToJson(const T& record) {
    try {
      return Dump(ToValue(record));
    } catch (const std::exception& failure) {
      ReportFailure(nullptr, std::string(QuadrilleJsonName(&record)) + ": " + failure.what());
      return {};
    }
  }

  template <JsonRecordType T>
  static bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    const std::string_view name = QuadrilleJsonName(&out);
    try {
      Json json;
      if (!ParseObject(text, name, json, error)) return false;
      // Read into a copy so that even a failure half-way (out of memory) leaves the record as
      // it was; a record with move-only members is read in place, after the text has passed.
      if constexpr (std::is_copy_constructible_v<T>) {
        T copy = out;
        ReadValue(json, copy, Path(name));
        out = std::move(copy);
      } else {
        ReadValue(json, out, Path(name));
      }
      return true;
    } catch (const std::exception& failure) {
      ReportFailure(error, std::string(name) + ": " + failure.what());
      return false;
    }
  }

  // The building blocks below let helpers that frame records themselves (the JSON array form)
  // share the same rules.

  // Where a value sits in the text being read, e.g. "LevelData.pieces[1].pieceID". Built on the
  // stack as reading descends, so no text is formed unless a warning needs it.
  class Path {
   public:
    explicit Path(std::string_view root) : name(root) {}
    Path Key(std::string_view key) const { return Path(this, key, kNoIndex); }
    Path Index(std::size_t position) const { return Path(this, {}, position); }
    std::string ToString() const;

   private:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
    Path(const Path* parentPath, std::string_view key, std::size_t position)
        : parent(parentPath), name(key), index(position) {}

    const Path* parent = nullptr;
    std::string_view name;
    std::size_t index = kNoIndex;
  };

  template <class T>
  static Json ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                  std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, float>) {
      return FloatValue(value);
    } else if constexpr (std::is_enum_v<T>) {
      static_assert(sizeof(T) <= sizeof(int), "enums are written as int numbers");
      return static_cast<int>(value);
    } else if constexpr (IsSequence<T>::value) {
      Json array = Json::array();
      for (const auto& item : value)
        array.push_back(ToValue(item));
      return array;
    } else if constexpr (JsonRecordType<T>) {
      Json object = Json::object();
      std::apply(
          [&](const auto&... field) {
            (object.emplace(std::string(field.name), ToValue(value.*field.member)), ...);
          },
          QuadrilleJsonFields(&value));
      return object;
    } else {
      static_assert(kUnsupported<T>,
                    "JSON records hold int, bool, float, std::string, enums, "
                    "records, and std::vector or std::array of these");
    }
  }

  template <class T>
  static void ReadValue(const Json& json, T& out, const Path& path) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>) {
      ReadScalar(json, out, path);
    } else if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(out);
      if (ReadScalar(json, number, path)) out = static_cast<T>(number);
    } else if constexpr (IsVector<T>::value) {
      if (!json.is_array()) return WarnWrongType(path, "an array", json);
      T items;
      items.reserve(json.size());
      for (std::size_t i = 0; i < json.size(); ++i) {
        typename T::value_type item{};
        ReadValue(json[i], item, path.Index(i));
        items.push_back(std::move(item));
      }
      out = std::move(items);
    } else if constexpr (IsSequence<T>::value) {
      if (!json.is_array()) return WarnWrongType(path, "an array", json);
      for (std::size_t i = 0; i < json.size() && i < out.size(); ++i) {
        ReadValue(json[i], out[i], path.Index(i));
      }
    } else if constexpr (JsonRecordType<T>) {
      if (!json.is_object()) return WarnWrongType(path, "an object", json);
      std::apply(
          [&](const auto&... field) {
            (ReadField(json, field.name, out.*field.member, path), ...);
          },
          QuadrilleJsonFields(&out));
    } else {
      static_assert(kUnsupported<T>,
                    "JSON records hold int, bool, float, std::string, enums, "
                    "records, and std::vector or std::array of these");
    }
  }

  // Compact text, nothing between tokens, invalid UTF-8 replaced.
  static std::string Dump(const Json& json);
  // Parses text that must be a JSON object; on failure reports why (naming `what`) and leaves
  // `out` alone.
  static bool ParseObject(std::string_view text, std::string_view what, Json& out,
                          std::string* error);
  // Puts the message in *error when there is one, else logs it as an error.
  static void ReportFailure(std::string* error, std::string message);
  static void WarnWrongType(const Path& path, std::string_view expected, const Json& found);

 private:
  template <class>
  static constexpr bool kUnsupported = false;

  template <class T>
  struct IsVector : std::false_type {};
  template <class Item, class Allocator>
  struct IsVector<std::vector<Item, Allocator>> : std::true_type {};
  template <class T>
  struct IsSequence : IsVector<T> {};
  template <class Item, std::size_t N>
  struct IsSequence<std::array<Item, N>> : std::true_type {};

  template <class Member>
  static void ReadField(const Json& object, std::string_view key, Member& out, const Path& path) {
    const auto found = object.find(key);
    if (found != object.end()) ReadValue(*found, out, path.Key(key));
  }

  static Json FloatValue(float value);
  // Each returns whether it took the value; a refused value is warned about and left alone.
  static bool ReadScalar(const Json& json, bool& out, const Path& path);
  static bool ReadScalar(const Json& json, int& out, const Path& path);
  static bool ReadScalar(const Json& json, float& out, const Path& path);
  static bool ReadScalar(const Json& json, std::string& out, const Path& path);
};

}  // namespace quadrille

// Declares a record's written fields, in order. Place it after the struct, in the struct's
// namespace, and end it with a semicolon.
#define QUADRILLE_JSON_RECORD(Type, ...)                                                      \
  [[maybe_unused]] constexpr auto QuadrilleJsonFields(const Type*) {                          \
    return std::make_tuple(QUADRILLE_JSON_FOR_EACH(QUADRILLE_JSON_FIELD, Type, __VA_ARGS__)); \
  }                                                                                           \
  [[maybe_unused]] constexpr std::string_view QuadrilleJsonName(const Type*) {                \
    return #Type;                                                                             \
  }                                                                                           \
  static_assert(::quadrille::JsonRecordType<Type>)

#define QUADRILLE_JSON_FIELD(Type, field)               \
  ::quadrille::JsonField<Type, decltype(Type::field)> { \
#field, &Type::field                                \
  }

// Applies macro(Type, field) to each field, comma-separated. Each rescan of the EXPAND chain
// peels one field; the chain rescans over 300 times, well beyond the largest record (the text
// table of a language).
#define QUADRILLE_JSON_FOR_EACH(macro, Type, ...) \
  __VA_OPT__(QUADRILLE_JSON_EXPAND(QUADRILLE_JSON_FOR_EACH_STEP(macro, Type, __VA_ARGS__)))
#define QUADRILLE_JSON_FOR_EACH_STEP(macro, Type, field, ...) \
  macro(Type, field)                                          \
      __VA_OPT__(, QUADRILLE_JSON_FOR_EACH_AGAIN QUADRILLE_JSON_PARENS(macro, Type, __VA_ARGS__))
#define QUADRILLE_JSON_FOR_EACH_AGAIN() QUADRILLE_JSON_FOR_EACH_STEP
#define QUADRILLE_JSON_PARENS ()
#define QUADRILLE_JSON_EXPAND(...) \
  QUADRILLE_JSON_EXPAND4(          \
      QUADRILLE_JSON_EXPAND4(QUADRILLE_JSON_EXPAND4(QUADRILLE_JSON_EXPAND4(__VA_ARGS__))))
#define QUADRILLE_JSON_EXPAND4(...) \
  QUADRILLE_JSON_EXPAND3(           \
      QUADRILLE_JSON_EXPAND3(QUADRILLE_JSON_EXPAND3(QUADRILLE_JSON_EXPAND3(__VA_ARGS__))))
#define QUADRILLE_JSON_EXPAND3(...) \
  QUADRILLE_JSON_EXPAND2(           \
      QUADRILLE_JSON_EXPAND2(QUADRILLE_JSON_EXPAND2(QUADRILLE_JSON_EXPAND2(__VA_ARGS__))))
#define QUADRILLE_JSON_EXPAND2(...) \
  QUADRILLE_JSON_EXPAND1(           \
      QUADRILLE_JSON_EXPAND1(QUADRILLE_JSON_EXPAND1(QUADRILLE_JSON_EXPAND1(__VA_ARGS__))))
#define QUADRILLE_JSON_EXPAND1(...) __VA_ARGS__
