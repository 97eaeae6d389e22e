#include "scene/TrayBuilder.h"

#include <string>

#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "localization/LanguageText.h"
#include "playfield/PieceCursor.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "presentation/DestroyByTime.h"
#include "scene/UiFactory.h"

namespace quadrille {
namespace {

// The notice: a reddish strip on top of the tray pieces and the board.
constexpr float kNoticeWidth = 6.0f;  // world units
constexpr float kNoticeHeight = 0.75f;
constexpr float kNoticePixelsPerUnit = 48.0f;
constexpr float kNoticeBorderScale = 2.5f;  // the panel's rounded corners at a strip's size
constexpr int kNoticeFontSize = 20;
constexpr int kNoticeSortingOrder = 300;
constexpr Color kNoticeColor{1.0f, 0.72f, 0.72f, 1.0f};  // a warm tint of the dark panel

}  // namespace

PieceManager& TrayBuilder::BuildPieceManager() {
  GameObject& root = GameObject::Create("PieceManager");
  PieceManager& tray = root.AddComponent<PieceManager>();
  tray.scaleDefault = kTrayPieceScale;
  // Until the play field is laid out for the screen: a row of slots, each as wide as the step
  // between them and as tall as the longest piece.
  tray.slotTouchSize = {kSlotSpacing, 2.0f * kSlotReach};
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
  // The play keys' cursor over the tray and the board.
  root.AddComponent<PieceCursor>();
  playing.boardClassic8x8 = boardClassic8x8;
  playing.boardClassic10x10 = boardClassic10x10;

  // A small world canvas between the board and the tray: one canvas unit is one pixel of the
  // 540-pixel-wide default window (48 per world unit), so its text is drawn at its own size.
  GameObject& notice = GameObject::Create("OutOfMoveNotif", &root.transform());
  notice.transform().SetPosition(Vector3(0.0f, kNoticeY, 0.0f));
  notice.transform().SetLocalScale(
      Vector3(1.0f / kNoticePixelsPerUnit, 1.0f / kNoticePixelsPerUnit, 1.0f));
  RectTransform& area = notice.AddComponent<RectTransform>();
  area.SetSizeDelta({kNoticeWidth * kNoticePixelsPerUnit, kNoticeHeight * kNoticePixelsPerUnit});
  Canvas& canvas = notice.AddComponent<Canvas>();
  canvas.renderMode = Canvas::RenderMode::WorldSpace;
  canvas.sortingOrder = kNoticeSortingOrder;
  RectTransform& strip = UiFactory::MakeStretched("Strip", notice.transform());
  Image& image = strip.gameObject().AddComponent<Image>();
  image.sprite = Resources::GetSprite("panel_dark");
  image.type = Image::Type::Sliced;
  image.pixelsPerUnitMultiplier = kNoticeBorderScale;
  image.SetColor(kNoticeColor);
  image.raycastTarget = false;
  // The piece touched has no move: the language's "Out Of Move" says so.
  Text& message = UiFactory::MakeText(
      "Message", strip.transform(), "", kNoticeFontSize, {0.5f, 0.5f}, {0, 1},
      {kNoticeWidth * kNoticePixelsPerUnit, kNoticeHeight * kNoticePixelsPerUnit});
  message.gameObject().AddComponent<LanguageText>(LanguageType::outOfMove);
  // Each restart (hidden, then shown again) counts its time afresh, then hides it.
  DestroyByTime& retire = notice.AddComponent<DestroyByTime>();
  retire.hideObject = true;
  retire.destroyTime = kNoticeSeconds;
  notice.SetActive(false);
  playing.outOfMoveNotif = &notice;
  return playing;
}

}  // namespace quadrille
