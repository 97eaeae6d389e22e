// The backends' factories report why they failed through an optional out-parameter.
#pragma once

#include <string>

namespace quadrille {

// Writes message to *error, when the caller asked for one.
inline void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

}  // namespace quadrille
