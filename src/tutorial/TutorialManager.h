// The guided first games. Until the tutorial's steps exist there is nothing to guide: the hooks
// the play field calls do nothing and every placement is allowed.
#pragma once

#include <vector>

#include "core/SingletonComponent.h"

namespace quadrille {

class BlockBoard;

class TutorialManager : public SingletonComponent<TutorialManager> {
 public:
  void Clicked(bool) {}
  void EndStep() {}
  void ActiveTutorialClassic() {}
  // Whether the tutorial step allows a landing on these cells.
  bool CanPlacePiece(const std::vector<BlockBoard*>&) const { return true; }
};

}  // namespace quadrille
