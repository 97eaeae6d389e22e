// The three boosters the player buys with gold during a game: a new tray of pieces that fit,
// the right to rotate the tray's pieces (until the next placement), and a hammer that turns one
// tray piece into the catalogue's first, smallest piece. It sells them, keeps which one is
// active, shows the markers over the pieces it can act on, and ends it. The play field reads
// the active booster through IBoosterUse and hands it the hammer's piece.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/BoosterType.h"
#include "core/PieceData.h"
#include "core/SingletonComponent.h"
#include "gameflow/HintInfor.h"
#include "playfield/BoosterUse.h"

namespace quadrille {

class Button;
class EffectObj;
class GameObject;
class Piece;

class BoosterManager : public SingletonComponent<BoosterManager>, public IBoosterUse {
 public:
  // The booster ids the buttons pass to OnEventUseBooster.
  static constexpr int kNewPieces = 0;
  static constexpr int kRotation = 1;
  static constexpr int kHammer = 2;
  static constexpr int kBoosterCount = 3;
  // The struck tray is dealt this long after the strike, while the hammer's effect plays.
  static constexpr float kHammerDealDelay = 0.6f;
  // Its fit tests start this long after the deal.
  static constexpr float kHammerCheckDelay = 0.06f;

  // The booster now active; NONE when none. The new-pieces booster never stays active.
  BoosterType boosterType = BoosterType::NONE;
  // Scene links; any may be missing, and what needs it is then skipped.
  std::vector<Button*> buttonsBooster;  // by booster id
  // By booster id: the prices, 50 gold each unless the scene sets others.
  std::vector<HintInfor> hintInfors = {
      {BoosterType::NEW_PIECE}, {BoosterType::PIECE_ROTATION}, {BoosterType::HAMMER}};
  std::vector<GameObject*> piecesRotation;  // one marker per tray slot: this piece can rotate
  std::vector<GameObject*> hammerObjs;      // one marker per tray slot: this piece can be struck
  std::vector<EffectObj*> hammersEffect;    // one burst per tray slot, where the hammer strikes
  // The tray to deal after a strike.
  std::array<PieceData, 3> pieceDatas{};
  // Cleared whenever the booster returns to NONE.
  GameObject* destroyObj = nullptr;
  // A piece is being dragged in the rotation booster (set and cleared by the play field).
  bool IsRotationTrigger = false;

  BoosterType GetBoosterType() const override { return boosterType; }
  bool RotationTriggered() const override { return IsRotationTrigger; }
  void SetRotationTriggered(bool triggered) override { IsRotationTrigger = triggered; }
  // While a booster is active or a strike is under way, the tray is not stuck: the player is
  // about to change it.
  bool HoldsTray() const override;

  // Buys and starts the booster of that id. Refused, with nothing charged, when the player
  // cannot pay (the gold counter pulses), when the booster would act on no piece, and whenever
  // a player could not be playing a move: see CanSell.
  void OnEventUseBooster(int boosterID);
  // Ends the booster: the buttons respond again and its markers go.
  void UseBoosterComplete(BoosterType type) override;
  // Strikes the tray piece: 0.6 s later the tray is dealt again with that piece turned into
  // the catalogue's first piece, in its rotation. A press while a strike is under way is
  // ignored.
  void UseHammerBooster(Piece& selectPiece) override;
  void SetBoosterType(BoosterType type);
  // Makes every booster button interactable or not.
  void VisibleButtons(bool visible);
  static void VisibleObjs(const std::vector<GameObject*>& objects, bool visible);

  // A game has been set up: no booster is active in it, the markers go and the buttons respond.
  void SetupPlayGame();
  // Play has been left: no booster is active, the markers go and the buttons respond again.
  void ReturnHome();

  // Whether a booster may be sold now: a game is being played and waits for a move (no popup is
  // open, no line is being cleared, the tray holds a piece, no strike or bought tray is under
  // way), outside the first level's tutorial, and not twice in one frame.
  bool CanSell() const;

 protected:
  // Subscribes to the game manager's game start and return home.
  void Awake() override;
  // Shows the prices.
  void Start() override;

 private:
  // Shows the markers of the slots whose pieces the booster can act on and counts them; with
  // show false only counts.
  int MarkPieces(int boosterID, bool show);
  // Whether some tray piece fits the board as it is now, in its rotation or another one. Runs
  // the fit tests afresh: the tray's last results may predate the last placement.
  bool AnyRotationFits() const;
  // No booster active, nothing under way, no markers, the buttons on.
  void EndAll();
  // The tray as the strike leaves it, kept with the level's progress.
  void SaveStruckTray();
  void DealStruckTray();

  int64_t lastSaleFrame_ = -1;  // the frame of the last sale
  bool striking_ = false;
};

}  // namespace quadrille
