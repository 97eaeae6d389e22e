#include "scene/TrayBuilder.h"

#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "presentation/DestroyByTime.h"

namespace quadrille {
namespace {

// The notice: a reddish strip on top of the tray pieces and the board.
constexpr float kNoticeWidth = 7.0f;
constexpr float kNoticeHeight = 1.2f;
constexpr int kNoticeSortingOrder = 300;
constexpr Color kNoticeColor{0.93f, 0.33f, 0.31f, 0.95f};

}  // namespace

PieceManager& TrayBuilder::BuildPieceManager() {
  GameObject& root = GameObject::Create("PieceManager");
  PieceManager& tray = root.AddComponent<PieceManager>();
  tray.scaleDefault = kTrayPieceScale;
  for (int i = 0; i < PieceManager::kSlots; ++i) {
    GameObject& slot =
        GameObject::Create("PointPlaceBlock_" + std::to_string(i), &root.transform());
    const float x = kSlotSpacing * static_cast<float>(i - 1);
    slot.transform().SetPosition(Vector3(x, kTrayY, 0.0f));
    tray.pointsPlaceBlock.push_back(&slot.transform());
  }
  GameObject& next = GameObject::Create("PointPlaceNextBlock", &root.transform());
  next.transform().SetPosition(Vector3(kNextPieceX, kTrayY, 0.0f));
  tray.pointsPlaceNextBlock = &next.transform();
  return tray;
}

PlayingManager& TrayBuilder::BuildPlayingManager(BoardContainer* boardClassic8x8,
                                                 BoardContainer* boardClassic10x10) {
  GameObject& root = GameObject::Create("PlayingManager");
  PlayingManager& playing = root.AddComponent<PlayingManager>();
  playing.boardClassic8x8 = boardClassic8x8;
  playing.boardClassic10x10 = boardClassic10x10;

  GameObject& notice = GameObject::Create("OutOfMoveNotif", &root.transform());
  notice.transform().SetPosition(Vector3(0.0f, kNoticeY, 0.0f));
  SpriteRenderer& image = notice.AddComponent<SpriteRenderer>();
  image.sprite = Resources::GetSprite("panel");
  image.SetDrawMode(SpriteRenderer::DrawMode::Sliced);
  image.size = Vector2(kNoticeWidth, kNoticeHeight);
  image.color = kNoticeColor;
  image.sortingOrder = kNoticeSortingOrder;
  // Each restart (hidden, then shown again) counts its time afresh, then hides it.
  DestroyByTime& retire = notice.AddComponent<DestroyByTime>();
  retire.hideObject = true;
  retire.destroyTime = kNoticeSeconds;
  notice.SetActive(false);
  playing.outOfMoveNotif = &notice;
  return playing;
}

}  // namespace quadrille
