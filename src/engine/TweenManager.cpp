#include "engine/TweenManager.h"

namespace quadrille {

void TweenManager::Advance(float) {}
void TweenManager::KillAll() {}

}  // namespace quadrille
