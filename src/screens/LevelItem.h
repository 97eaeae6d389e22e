// One button of the level list: the level's number, a lock over levels not yet reached, the
// current level's face, and a star on completed ones. A tap on a level that is not locked
// plays it.
#pragma once

#include "core/MonoHandler.h"

namespace quadrille {

class GameObject;
class Text;
class LevelData;

class LevelItem : public MonoHandler {
 public:
  // Set with the scene.
  Text* levelText = nullptr;
  GameObject* currentObj = nullptr;    // the face of the current level
  GameObject* lockedObj = nullptr;     // the lock over a level not reached
  GameObject* completedObj = nullptr;  // the star of a completed level (not the current one)

  LevelData* levelData = nullptr;  // the level shown

  // Shows the level: current when it is the saved last level, locked when neither current nor
  // completed.
  void Setup(LevelData& dataObject);
  // Nothing while locked; otherwise starts the level and shows the game screen.
  void OnEventClicked();

  bool IsLocked() const;
  bool IsCurrent() const;
};

}  // namespace quadrille
