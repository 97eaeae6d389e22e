#include "engine/DecimalText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace quadrille {
namespace {

// value printed with printf's conversion (a 'g' or 'f' with the given precision).
std::string Printed(double value, char conversion, int precision) {
  char format[8] = {'%', '.', '*', conversion, '\0'};
  char text[400];  // a fixed double with 17 digits: at most about 330 characters
  const int written = std::snprintf(text, sizeof text, format, precision, value);
  return written > 0 ? std::string(text, static_cast<size_t>(written)) : std::string();
}

template <class Real>
Real ReadBack(const std::string& text) {
  if constexpr (sizeof(Real) == sizeof(float)) {
    return std::strtof(text.c_str(), nullptr);
  } else {
    return std::strtod(text.c_str(), nullptr);
  }
}

// printf's scientific text as to_chars writes it: no zeros after the point, and an exponent of
// at least two digits ("1e+20", "1.5e-07").
std::string Scientific(double value, int digits) {
  std::string text = Printed(value, 'e', digits - 1);
  const size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0')
      mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + text.substr(e);
}

// The same digits in fixed notation: as many places after the point as the digits reach.
std::string Fixed(double value, int digits, int exponent) {
  const int places = digits - 1 - exponent;
  std::string text = Printed(value, 'f', places > 0 ? places : 0);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0')
      text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

template <class Real>
std::string ShortestOf(Real value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const double wide = static_cast<double>(value);
  // The fewest significant digits whose correctly rounded text reads back to the value. That is
  // the closest text of its length to the value, which is the one to_chars picks.
  constexpr int kMostDigits = std::numeric_limits<Real>::max_digits10;
  int digits = 1;
  std::string scientific;
  for (; digits <= kMostDigits; ++digits) {
    scientific = Scientific(wide, digits);
    if (ReadBack<Real>(scientific) == value) break;
  }
  if (digits > kMostDigits) digits = kMostDigits;
  const size_t e = scientific.find('e');
  const int exponent = e == std::string::npos ? 0 : std::atoi(scientific.c_str() + e + 1);
  const std::string fixed = Fixed(wide, digits, exponent);
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace

std::string DecimalText::Shortest(float value) {
  return ShortestOf(value);
}

std::string DecimalText::Shortest(double value) {
  return ShortestOf(value);
}

}  // namespace quadrille
