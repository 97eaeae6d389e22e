/*
 * Lays out the ranking screen in code and hands the finished parts to LeaderBoardScreen through
 * its public fields. Fill makes the title, the panel with its scroll view and the player's own row
 * at once, while the list rows are left as a function in rowTemplate that makes one row per call.
 * Both kinds of row get their parts from FillRankingRow, so they differ just in size, background
 * and colours. The screen must exist before Fill, because everything is made under its transform.
 */
#include "scene/RankingBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "localization/LanguageText.h"
#include "presentation/AssetManager.h"
#include "scene/Anchors.h"
#include "scene/UiFactory.h"
#include "screens/LeaderBoardScreen.h"
#include "screens/UserRankingItem.h"
#include "ui/ScrollView.h"

namespace quadrille {
namespace {

using namespace anchor;

const Color kRankingTitle = Color::White();
const Color kRankingRowText = Color::FromHex(0x27306B);   // on the light rows
const Color kRankingRowScore = Color::FromHex(0xD9650F);  // a deep orange that reads on them
const Color kRankingOwnText = Color::White();             // on the blue own row
const Color kRankingOwnScore = Color::FromHex(0xFFD75A);  // the gold of the coins

// The parts of one row, over a background rectangle that fills the row.
UserRankingItem& FillRankingRow(RectTransform& row, const std::string& background, Color nameColor,
                                Color scoreColor) {
  GameObject& object = row.gameObject();
  UserRankingItem& item = object.AddComponent<UserRankingItem>();
  RectTransform& face = UiFactory::MakeStretched("Face", row.transform(), 8);
  Image& back = face.gameObject().AddComponent<Image>();
  back.sprite = Resources::GetSprite(background);
  back.type = Image::Type::Sliced;
  back.raycastTarget = false;  // the list under it takes the drag

  // The parts are sized from the list row's height even in the own row, which is 170 high, so
  // medals and texts look the same in both. With h = 150 the medal is 117 square and its middle
  // lies 90 from the left edge.
  const float h = RankingBuilder::kRowHeight;
  item.medalIcon = &UiFactory::MakePicture("Medal", face.transform(), "medal_1", kLeft,
                                           {h * 0.6f, 0}, {h * 0.78f, h * 0.78f});
  // Rank number and medal share the same middle, so a row has room for one of them at a time.
  item.rankText = &UiFactory::MakeText("Rank", face.transform(), "", 64, kLeft, {h * 0.6f, 0},
                                       {h, h}, TextAnchor::MiddleCenter, true, nameColor);
  // Positions are middles, so half the width of 450 is added: 169.5 + 225 = 394.5. The name then
  // begins at 169.5, clear of the medal, which ends at 148.5.
  item.userNameText =
      &UiFactory::MakeText("Name", face.transform(), "", 50, kLeft, {h * 1.13f + 225, 0}, {450, h},
                           TextAnchor::MiddleLeft, true, nameColor);
  item.scoreText = &UiFactory::MakeText("Score", face.transform(), "", 56, kRight, {-160, 0},
                                        {260, h}, TextAnchor::MiddleRight, true, scoreColor);
  return item;
}

}  // namespace

void RankingBuilder::Fill(LeaderBoardScreen& screen) {
  // The medal sprites go in by place, first to third. Without an AssetManager this step is skipped
  // and the screen is still built.
  if (AssetManager* assets = AssetManager::Instance()) {
    assets->avatarsRanking = {Resources::GetSprite("medal_1"), Resources::GetSprite("medal_2"),
                              Resources::GetSprite("medal_3")};
  }
  Transform& root = screen.transform();
  UiFactory::MakePicture("Trophy", root, "icon_trophy", kTop, {-250, kTitleY}, {130, 130});
  Text& title = UiFactory::MakeText("Title", root, "Ranking", 96, kTop, {60, kTitleY}, {560, 140},
                                    TextAnchor::MiddleCenter, true, kRankingTitle);
  title.gameObject().AddComponent<LanguageText>(LanguageType::ranking);

  // The panel: from below the title down to the own row, 980 wide in the middle.
  GameObject& panelObject = GameObject::Create("Ranking Panel", &root);
  RectTransform& panel = panelObject.AddComponent<RectTransform>();
  // Both anchors are at the middle in x but span the full height in y, so the width stays 980
  // while the height follows the screen. The bottom edge lies at 150 + 170 + 30 = 350 and the top
  // edge 320 below the top: 1250 units on a canvas 1920 high.
  panel.SetAnchors({0.5f, 0}, {0.5f, 1});
  panel.SetPivot({0.5f, 0.5f});
  panel.SetOffsetMin({-kPanelWidth / 2, kOwnRowBottom + kOwnRowHeight + kPanelGap});
  panel.SetOffsetMax({kPanelWidth / 2, -kPanelTop});
  Image& panelImage = panelObject.AddComponent<Image>();
  panelImage.sprite = Resources::GetSprite("panel_dark");
  panelImage.type = Image::Type::Sliced;

  RectTransform& window = UiFactory::MakeStretched("Ranking List", panel.transform(), 22);
  Image& windowImage = window.gameObject().AddComponent<Image>();
  windowImage.SetColor({0, 0, 0, 0});  // takes the pointer for the drag, draws nothing
  ui::ScrollView& scroll = window.gameObject().AddComponent<ui::ScrollView>();
  screen.scrollRect = &scroll;
  screen.container = &scroll.Content();

  // The function captures nothing, so it may be called long after Fill has returned. It opens its
  // own construction scope because the one used for building may be closed by then.
  screen.rowTemplate = [](Transform& container) {
    Engine::ConstructionScope scope(Engine::Current());
    GameObject& object = GameObject::Create("Ranking Row", &container);
    RectTransform& row = object.AddComponent<RectTransform>();
    row.SetSizeDelta({0, kRowHeight});
    UserRankingItem& item = FillRankingRow(row, "panel", kRankingRowText, kRankingRowScore);
    return LeaderBoardScreen::ListHandler::Row{&row, &item};
  };

  // The own row, highlighted under the panel.
  GameObject& ownObject = GameObject::Create("My Rank", &root);
  RectTransform& own = ownObject.AddComponent<RectTransform>();
  own.SetAnchors({0.5f, 0}, {0.5f, 0});
  own.SetPivot({0.5f, 0.5f});
  own.SetSizeDelta({kPanelWidth, kOwnRowHeight});
  // The pivot is the row's middle, so half its height is added: 150 + 85 = 235. The row covers 150
  // to 320, which leaves the gap of 30 below the panel.
  own.SetAnchoredPosition({0, kOwnRowBottom + kOwnRowHeight / 2});
  screen.myRank = &FillRankingRow(own, "button_blue", kRankingOwnText, kRankingOwnScore);
  screen.myRankingAnimation = &own;
}

}  // namespace quadrille
