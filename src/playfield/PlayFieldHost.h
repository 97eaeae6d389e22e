// What the play field asks of the game it is part of: which game is played (mode, board, level,
// the tutorial), the block catalogue, the tuning values a move pays by, the two moments a game
// starts and is left, and the in-game buttons. The game flow implements it; the play field finds
// it in the scene and does without it when there is none.
#pragma once

#include "core/BoardType.h"
#include "core/GameEvent.h"
#include "core/GameMode.h"

namespace quadrille {

struct Block;
class BlockGroup;
class BoardContainer;
class LevelData;

class IPlayFieldHost {
 public:
  virtual ~IPlayFieldHost() = default;

  // The scene's host, or null.
  static IPlayFieldHost* Find();

  virtual GameMode PlayedMode() const = 0;
  virtual BoardType PlayedBoardType() const = 0;
  // The record of the game in play: the challenge's in the challenge, else the chosen level's.
  virtual LevelData* PlayedLevel() = 0;
  // The numbered or daily level chosen last (also while the challenge is played).
  virtual LevelData* ChosenLevel() const = 0;
  virtual BoardContainer* PlayedBoard() const = 0;
  // The first tutorial level is played.
  virtual bool PlayingTutorial() const = 0;
  // The player has not finished the tutorial yet.
  virtual bool TutorialPending() const = 0;
  // The side of the board in play, in cells; the play field sets it at each game start.
  virtual int BoardSide() const = 0;
  virtual void SetBoardSide(int side) = 0;
  // Score per block of a placed piece, and gold per line of a move that clears two or more.
  virtual int ScorePerBlock() const = 0;
  virtual int GoldPerBonusLine() const = 0;

  // The block catalogue; none for a negative id, else the first block with that id, or none.
  virtual BlockGroup* BlockCatalogue() const = 0;
  virtual Block* CatalogueBlock(int id) const = 0;
  // A normal block kind drawn at random, anew on every call.
  virtual Block* RandomNormalBlock() const = 0;

  // Raised once a game is set up, and when play is left.
  virtual GameEvent& GameStarted() = 0;
  virtual GameEvent& GameLeft() = 0;

  // Makes the in-game buttons interactable or not.
  virtual void SetGameButtonsInteractable(bool interactable) = 0;
};

// Whether the game in play is the tutorial's; false without a host.
bool InTutorial();

}  // namespace quadrille
