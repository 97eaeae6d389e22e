#include "engine/EventSystem.h"

namespace quadrille {

void EventSystem::Process(const InputState&) { (void)engine_; }

}  // namespace quadrille
