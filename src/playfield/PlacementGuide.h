// What the play field asks of a guided game (the tutorial): whether a step accepts a placement,
// and when a pointer went down or up, a placement settled, or the next step may begin. The
// tutorial implements it; without one every placement is accepted.
#pragma once

#include <vector>

namespace quadrille {

class BlockBoard;

class IPlacementGuide {
 public:
  virtual ~IPlacementGuide() = default;

  // The scene's guide, or null.
  static IPlacementGuide* Find();

  // Whether a piece may go down on these cells.
  virtual bool CanPlacePiece(const std::vector<BlockBoard*>& cells) const = 0;
  // A piece was picked up (true) or let go (false).
  virtual void Clicked(bool click) = 0;
  // A placement of the guided game and its lines have settled.
  virtual void EndStep() = 0;
  // The next step may begin.
  virtual void ActiveTutorialClassic() = 0;
};

}  // namespace quadrille
