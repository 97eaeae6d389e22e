// Small helpers on the game's lists and scene objects.
#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RandomSource.h"

namespace quadrille {

class MyExtensions {
 public:
  // Shuffles the list in place (Fisher-Yates) with a new generator. Its seed comes from the
  // engine's source, so a seeded run shuffles the same way every time.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    RandomSource generator(Random::NewGeneratorSeed());
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = generator.Range(0, n);
      --n;
      std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
  }

  // a + b, held at the largest or smallest int instead of wrapping round: a score or a purse
  // near the top stays at the top.
  static constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }

  // Shows or hides an object that the scene may have left unset.
  static void SetActive(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
  }
};

}  // namespace quadrille
