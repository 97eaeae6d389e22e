/*
 * Turns a JSON text into the tutorial's steps and makes the shade, hint panel and hand shown with
 * them. BuildPresentation makes these parts switched off and gives the tutorial manager pointers
 * to them. LoadSteps fetches the text and passes it to ReadSteps, which parses it, picks the
 * board, and makes a step's object only after CheckStep has accepted its record. Steps are all or
 * nothing: the first fault empties the manager's list and leaves a message in loadProblem. The
 * tray's slot points must exist before the steps are read, because the hand starts from them.
 */
#include "scene/TutorialBuilder.h"

#include <array>
#include <utility>

#include "core/BoardType.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "localization/LanguageText.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceCatalogue.h"
#include "playfield/PieceManager.h"
#include "scene/LanguageBinding.h"
#include "scene/UiFactory.h"
#include "tutorial/TutorialBoardData.h"
#include "tutorial/TutorialManager.h"
#include "ui/Popup.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"

namespace quadrille {
namespace {

// The darkening over the board during a step, and how fast it comes and goes.
constexpr Color kShade = Color(0.02f, 0.03f, 0.09f, 0.7f);
constexpr float kShadeFade = 0.2f;
// The hint lies just under the header, across the layout's width (canvas units).
constexpr float kHintTop = 350.0f;
// The hint's words keep this far from the panel's sides, and from its top and bottom.
constexpr Vector2 kHintPadding = {30.0f, 6.0f};
constexpr int kHintFontSize = 48;
// The hand's picture is 1.2 cells wide; its fingertip lies this far from the picture's centre,
// so the picture is shifted back by it and the hand's own point is the fingertip.
constexpr Vector3 kFingertipOffset = {0.09f, -0.52f, 0.0f};

// The hint keys a step may name.
constexpr std::array<std::pair<const char*, LanguageType>, 4> kHints = {{
    {"tutorialPlace", LanguageType::tutorialPlace},
    {"tutorialRow", LanguageType::tutorialRow},
    {"tutorialColumn", LanguageType::tutorialColumn},
    {"tutorialTwoLines", LanguageType::tutorialTwoLines},
}};

// A step made from its record, or the reason it cannot be.
struct StepParts {
  // One flag per board cell, in the order of the board's GetAllBlocks; true where the picture has
  // '#'.
  std::vector<bool> filled;
  // The 'o' cells, in the picture's reading order. The pointers belong to the board.
  std::vector<BlockBoard*> targets;
  LanguageType hint = LanguageType::tutorialPlace;
};

// Returns an empty string when the step can be made, otherwise the reason for the message. On a
// fault out may be partly filled, so the caller must drop it. Rows, columns, slots and steps count
// from 1 in messages, except handSlot, which is quoted as the file writes it.
std::string CheckStep(const TutorialStepRecord& step, const BoardContainer& board,
                      const std::vector<Piece*>& pieces, StepParts& out) {
  bool hintFound = false;
  for (const auto& [key, type] : kHints) {
    if (step.hint == key) {
      out.hint = type;
      hintFound = true;
    }
  }
  if (!hintFound) return "hint \"" + step.hint + "\" is not a tutorial hint";

  // In this grid width counts the rows and height the cells in a row, so n is both the longest
  // line allowed and the stride between rows in the cell list.
  const int n = board.height;
  const std::vector<BlockBoard*>& cells = board.GetAllBlocks();
  // Fewer rows than the board has are accepted: the picture fills from the top, and the rows left
  // out at the bottom stay empty. More rows would make x negative below.
  if (static_cast<int>(step.cells.size()) > board.width) {
    return "cells has " + std::to_string(step.cells.size()) + " rows, but the board has " +
           std::to_string(board.width);
  }
  out.filled.assign(cells.size(), false);
  for (size_t row = 0; row < step.cells.size(); ++row) {
    const std::string& line = step.cells[row];
    if (static_cast<int>(line.size()) > n) {
      return "cells row " + std::to_string(row + 1) + " has " + std::to_string(line.size()) +
             " cells, but the board has " + std::to_string(n) + " columns";
    }
    // The picture's top row is the board's last grid row.
    const int x = board.width - 1 - static_cast<int>(row);
    for (size_t column = 0; column < line.size(); ++column) {
      // The cell list runs row by row from grid row 0. On an 8 x 8 board the third character of
      // the first line has x = 7 and k = 7 * 8 + 2 = 58; the same column in the eighth line has x
      // = 0 and k = 2.
      const size_t k = static_cast<size_t>(x * n) + column;
      const char mark = line[column];
      if (mark != '.' && mark != '#' && mark != 'o') {
        return "cells row " + std::to_string(row + 1) + " has '" + std::string(1, mark) +
               "'; a cell is '.', '#' or 'o'";
      }
      // Guards against a board whose cell list is shorter than width times height or has gaps.
      // Even a '.' must stand on a real cell.
      if (k >= cells.size() || cells[k] == nullptr) {
        return "cells row " + std::to_string(row + 1) + " column " + std::to_string(column + 1) +
               " is no cell of the board";
      }
      if (mark == '#') out.filled[k] = true;
      // A target cell keeps its filled flag false, so the piece finds it empty.
      if (mark == 'o') out.targets.push_back(cells[k]);
    }
  }

  // The exact count matters: the handSlot check below and the copy in ReadSteps both index the
  // tray without checking its size again.
  if (step.tray.size() != PieceManager::kSlots) {
    return "tray has " + std::to_string(step.tray.size()) + " slots; it needs " +
           std::to_string(PieceManager::kSlots);
  }
  for (size_t slot = 0; slot < step.tray.size(); ++slot) {
    const PieceData& piece = step.tray[slot];
    // An empty slot is accepted whatever its rotation says. Other negative ids fall through to the
    // fault below.
    if (piece.pieceID == -1) continue;
    if (piece.pieceID < 0 || piece.pieceID >= static_cast<int>(pieces.size()) ||
        pieces[static_cast<size_t>(piece.pieceID)] == nullptr) {
      return "tray slot " + std::to_string(slot + 1) + " names piece " +
             std::to_string(piece.pieceID) + ", but the catalogue has " +
             std::to_string(pieces.size()) + " pieces";
    }
    // Valid rotations run from 0 to one less than this count, so a piece with a single rotation
    // accepts only index 0. The id has to be checked first, as it picks the piece asked here.
    const int rotations = pieces[static_cast<size_t>(piece.pieceID)]->TotalPieceCanRotation();
    if (piece.currentRotationIndex < 0 || piece.currentRotationIndex >= rotations) {
      return "tray slot " + std::to_string(slot + 1) + " names rotation " +
             std::to_string(piece.currentRotationIndex) + " of piece " +
             std::to_string(piece.pieceID) + ", which has " + std::to_string(rotations);
    }
  }
  // The range is tested before the tray is indexed. The hand must start on a slot with a piece, so
  // a step whose slots are all empty is refused here too.
  if (step.handSlot < 0 || step.handSlot >= PieceManager::kSlots ||
      step.tray[static_cast<size_t>(step.handSlot)].pieceID == -1) {
    return "handSlot " + std::to_string(step.handSlot) + " holds no piece";
  }
  return {};
}

// The point the hand moves to: the middle of the target cells, or of the board without any.
Transform& HandTarget(BoardContainer& board, const std::vector<BlockBoard*>& targets, int step) {
  GameObject& point =
      GameObject::Create("Tutorial Hand Target " + std::to_string(step + 1), &board.transform());
  // Averages local positions and uses the result as a local position under the board, which relies
  // on the cells sharing that parent space. Targets at x 1 and 3 put the point at x 2. With no
  // targets the division is skipped and the point stays at the board's own origin.
  Vector3 sum;
  for (BlockBoard* cell : targets)
    sum += cell->transform().localPosition();
  if (!targets.empty()) sum = sum / static_cast<float>(targets.size());
  point.transform().SetLocalPosition(sum);
  return point.transform();
}

}  // namespace

void TutorialBuilder::BuildPresentation(TutorialManager& tutorial, PopupManager& popups,
                                        Transform& popupCanvas) {
  Engine::ConstructionScope scope(Engine::Current());
  RectTransform& root = UiFactory::MakeStretched("Fade Tutorial", popupCanvas);
  // The darkening lets every press through: the pieces and the board lie under it.
  CanvasGroup& group = root.gameObject().AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  group.interactable = false;
  Image& shade = root.gameObject().AddComponent<Image>();
  shade.sprite = Resources::GetSprite("pixel");
  shade.SetColor(kShade);
  shade.raycastTarget = false;
  Popup& popup = root.gameObject().AddComponent<Popup>();
  popup.skipAddPopup = true;  // the game goes on under it
  popup.animType = Popup::AnimType::Fade;
  popup.animDuration = kShadeFade;
  root.gameObject().SetActive(false);

  // The panel hangs from the top centre by its middle, so half its height is added to the gap: 350
  // + 100 / 2 = 400 units down, covering 350 to 450.
  Image& panel = UiFactory::MakeWell("Tutorial Hint", root.transform(), {0.5f, 1.0f},
                                     {0.0f, -kHintTop - kHintSize.y / 2}, kHintSize);
  panel.raycastTarget = false;
  Text& hint = UiFactory::MakeText("Hint Text", panel.transform(), "", kHintFontSize, {0.5f, 0.5f},
                                   {0.0f, 0.0f}, {kHintSize.x - 60.0f, kHintSize.y});
  hint.raycastTarget = false;
  // The words fill the panel, whatever size the layout gives it.
  RectTransform& words = *hint.rectTransform();
  // Once the anchors span the panel, the size delta is a difference from the panel's size and no
  // longer a size of its own. At the full 980 x 100 the words get 980 - 60 = 920 by 100 - 12 = 88,
  // and they follow when the panel is narrowed.
  words.SetAnchors({0, 0}, {1, 1});
  words.SetSizeDelta({-2 * kHintPadding.x, -2 * kHintPadding.y});
  words.SetAnchoredPosition({0, 0});
  LanguageBinding::Bind(hint, LanguageType::tutorialPlace);
  panel.gameObject().SetActive(false);

  GameObject& hand = GameObject::Create("Tutorial Hand");
  GameObject& picture = GameObject::Create("Hand Picture", &hand.transform());
  picture.transform().SetLocalPosition(kFingertipOffset);
  SpriteRenderer& look = picture.AddComponent<SpriteRenderer>();
  look.sprite = Resources::GetSprite("hand");
  look.sortingOrder = kHandOrder;
  hand.SetActive(false);

  tutorial.handObject = &hand;
  tutorial.highLightPiecePlace = &panel.gameObject();
  // MakeText adds no LanguageText, so the binding above has to come before this lookup.
  tutorial.hintText = hint.gameObject().GetComponent<LanguageText>();
  tutorial.popupCanvas = popupCanvas.gameObject().GetComponent<Canvas>();
  tutorial.fadePopup = &popup;
  popups.popupInfos.push_back({PopupIds::FADE_TUTORIAL, &popup});
}

void TutorialBuilder::LoadSteps(TutorialManager& tutorial,
                                const std::vector<BoardContainer*>& boards,
                                const PieceManager& tray, const std::string& path) {
  const std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    // Steps from an earlier read are dropped too, so a file that cannot be read never leaves old
    // steps in use.
    tutorial.tutorialBoardDatasClassic.clear();
    tutorial.loadProblem = path + ": cannot be read";
    return;
  }
  ReadSteps(tutorial, *text, path, boards, tray);
}

void TutorialBuilder::ReadSteps(TutorialManager& tutorial, std::string_view text,
                                const std::string& file, const std::vector<BoardContainer*>& boards,
                                const PieceManager& tray) {
  Engine::ConstructionScope scope(Engine::Current());
  tutorial.tutorialBoardDatasClassic.clear();
  tutorial.loadProblem.clear();
  // Undoes a partial read: steps already made are switched off, not destroyed, and leave the list,
  // so the tutorial never runs with only its first steps. Each caller must return straight after
  // it.
  auto fail = [&](const std::string& why) {
    for (TutorialBoardData* step : tutorial.tutorialBoardDatasClassic)
      step->gameObject().SetActive(false);
    tutorial.tutorialBoardDatasClassic.clear();
    tutorial.loadProblem = file + ": " + why + "; the tutorial is skipped";
  };
  TutorialFileRecord record;
  std::string error;
  // Error text counts as a fault even when the parse reports success; the general wording is used
  // only when the parser gives no text.
  if (!JsonRecord::FromJson(text, record, &error) || !error.empty()) {
    fail(error.empty() ? "not a tutorial record" : error);
    return;
  }
  const int type = record.boardType;
  if (type < 0 || type >= static_cast<int>(boards.size()) ||
      boards[static_cast<size_t>(type)] == nullptr) {
    fail("boardType " + std::to_string(type) + " is no board of the game");
    return;
  }
  BoardContainer& board = *boards[static_cast<size_t>(type)];
  PieceCatalogue* catalogue = PieceCatalogue::InstanceIfExists();
  // The scene is still being built: the catalogue lists its pieces once it wakes.
  if (catalogue != nullptr && catalogue->allPieces.empty()) catalogue->RegisterPieces();
  // Stands in when there is no catalogue. Every step then fails its check, since no piece id can
  // be found and a tray without pieces has nothing for the hand to hold.
  const std::vector<Piece*> none;
  const std::vector<Piece*>& pieces = catalogue != nullptr ? catalogue->GetAllPieces() : none;

  // A repeated read finds the same parent object again instead of making a second one.
  GameObject* stepsObject = Engine::Current().FindObject("Tutorial Steps");
  if (stepsObject == nullptr) stepsObject = &GameObject::Create("Tutorial Steps");
  for (size_t i = 0; i < record.steps.size(); ++i) {
    const TutorialStepRecord& step = record.steps[i];
    StepParts parts;
    if (std::string why = CheckStep(step, board, pieces, parts); !why.empty()) {
      fail("step " + std::to_string(i + 1) + " (\"" + step.name + "\"): " + why);
      return;
    }
    GameObject& object = GameObject::Create("Step " + std::to_string(i + 1) + " " + step.name,
                                            &stepsObject->transform());
    TutorialBoardData& data = object.AddComponent<TutorialBoardData>();
    data.stepName = step.name;
    data.boardTutorial = &board;
    // The flags are moved because nothing needs them afterwards. The targets are copied, as
    // HandTarget still reads them below.
    data.tutorialData = std::move(parts.filled);
    data.blocksBoardCanPlace = parts.targets;
    data.hint = parts.hint;
    // CheckStep has made sure the tray has kSlots entries, so this indexing holds as long as
    // piecesID is no longer than that.
    for (size_t slot = 0; slot < data.piecesID.size(); ++slot)
      data.piecesID[slot] = step.tray[slot];
    // CheckStep has refused negative slots, so the cast keeps the value. A tray with too few slot
    // points gives the hand no start instead of an index past the end.
    const size_t handSlot = static_cast<size_t>(step.handSlot);
    data.beginHand =
        handSlot < tray.pointsPlaceBlock.size() ? tray.pointsPlaceBlock[handSlot] : nullptr;
    data.targetHand = &HandTarget(board, parts.targets, static_cast<int>(i));
    tutorial.tutorialBoardDatasClassic.push_back(&data);
  }
  // Set only after every step has passed; a failed read leaves the earlier board type in place.
  tutorial.boardType = static_cast<BoardType>(type);
}

}  // namespace quadrille
