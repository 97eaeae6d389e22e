// Builds the tutorial: the darkening popup "fadetutorial" with the hint, the hand, and one step
// per entry of resources/Scene/Tutorial.json, checked against the board the steps are shown on
// and the piece catalogue. Steps that name cells or pieces that do not exist leave the tutorial
// without steps (so it is skipped, not stuck) and the problem, naming the step, in the tutorial
// manager's loadProblem.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/PieceData.h"
#include "engine/JsonRecord.h"
#include "engine/Vector2.h"

namespace quadrille {

class BoardContainer;
class PieceManager;
class PopupManager;
class Transform;
class TutorialManager;

// One step as the file writes it. cells draws the board, top row first, one character per cell:
// '#' a filled cell, 'o' a cell the piece must cover, '.' an empty cell.
struct TutorialStepRecord {
  std::string name;
  std::string hint;  // the key of the words shown during the step
  std::vector<std::string> cells;
  std::vector<PieceData> tray;  // three slots; pieceID -1 leaves a slot empty
  int handSlot = 0;             // the hand starts at this tray slot
};

QUADRILLE_JSON_RECORD(TutorialStepRecord, name, hint, cells, tray, handSlot);

struct TutorialFileRecord {
  int boardType = 1;
  std::vector<TutorialStepRecord> steps;
};

QUADRILLE_JSON_RECORD(TutorialFileRecord, boardType, steps);

class TutorialBuilder {
 public:
  static constexpr const char* kPath = "Scene/Tutorial.json";
  // The hand draws above a held piece.
  static constexpr int kHandOrder = 250;
  // The hint's panel at its full size (canvas units); the play field's layout narrows it where
  // the screen has less room, and its words wrap to fit.
  static constexpr Vector2 kHintSize = {980.0f, 100.0f};

  // The popup, the hand and the hint, linked to the tutorial manager; the popup is entered in
  // the popup manager's list. popupCanvas is the layer of the popups.
  static void BuildPresentation(TutorialManager& tutorial, PopupManager& popups,
                                Transform& popupCanvas);
  // Reads the steps from the resources' file; boards is indexed by board type.
  static void LoadSteps(TutorialManager& tutorial, const std::vector<BoardContainer*>& boards,
                        const PieceManager& tray, const std::string& path = kPath);
  // Reads the steps from text (named file in messages). On a fault the tutorial keeps no step,
  // and the message goes into its loadProblem.
  static void ReadSteps(TutorialManager& tutorial, std::string_view text, const std::string& file,
                        const std::vector<BoardContainer*>& boards, const PieceManager& tray);
};

}  // namespace quadrille
