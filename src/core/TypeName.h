// The plain name of a type ("GameManager", not "quadrille::GameManager"), for log lines.
#pragma once

#include <string>
#include <typeinfo>

namespace quadrille {

std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return DemangledTypeName(typeid(T));
}

}  // namespace quadrille
