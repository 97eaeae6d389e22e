/*
 * Lays out the daily challenge calendar and hands the CalendarScreen pointers to the parts it
 * drives, while button presses go back to the screen's event methods. Fill makes a column for the
 * title, month, progress bar and grid, and puts the play row on the layout itself so that it keeps
 * to the bottom. The week rows are left empty: the screen gets MakeDayCell as a template, and each
 * call adds the next cell to a row. SetRewards is separate and writes the trophy values to the
 * GameManager.
 */
#include "scene/CalendarBuilder.h"

#include <string>

#include "daily/CalendarItem.h"
#include "daily/CalendarReward.h"
#include "daily/CalendarScreen.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "gameflow/GameManager.h"
#include "localization/LanguageText.h"
#include "presentation/EffectObj.h"
#include "scene/Anchors.h"
#include "scene/HudBuilder.h"
#include "scene/UiFactory.h"
#include "ui/SoundButton.h"
#include "ui/TextShadow.h"

namespace quadrille {
// Named, so the unity build's other scene files keep their own colours and helpers.
namespace calendar_scene {

using namespace anchor;

const Color kTitleColour = Color::White();
const Color kDayNormal = Color::White();
const Color kDaySelected = Color::FromHex(0x27306B);
const Color kDayLocked = Color(1, 1, 1, 0.35f);
const Color kWeekdayColour = Color::FromHex(0xC8D2FF);
const Color kSundayColour = Color::FromHex(0xFF9DB5);
const Color kGoldFill = Color::FromHex(0xFFC83D);
const Color kGoldText = Color::FromHex(0xFFD45A);
const Color kCheckColour = Color::FromHex(0x5BE37D);
const Color kCountShadow = Color(0.07f, 0.08f, 0.25f, 0.85f);
constexpr float kCountShadowOffset = 3;

constexpr Vector2 kBarSize{780, 46};
constexpr float kBarInset = 8;  // the fill lies inside the track's border
constexpr float kTrophySize = 92;
// Seven columns of 140 make 980; the panel adds 40 and is 1020 wide, inside the 1080 layout.
constexpr float kGridWidth = CalendarBuilder::kCellPitch * CalendarScreen::kDaysInWeek;
constexpr float kWeekdayHeight = 70;
// Six rows of 140, the 70 high weekday strip and 15 of margin at top and bottom: 840 + 70 + 30 =
// 940.
constexpr float kGridHeight = CalendarBuilder::kCellPitch * 6 + kWeekdayHeight + 30;
// The panel's middle, from the column's top: -500 - 470 = -970. Its lower edge is then at -1440,
// exactly kColumnHeight, so a higher pitch or another row needs a taller column.
constexpr float kGridY = CalendarBuilder::kGridTop - kGridHeight * 0.5f;

// Makes the next cell of a week row, filling it from the left. Texts and states are left for the
// screen to set through the CalendarItem's pointers.
CalendarItem& MakeDayCell(Transform& row) {
  Engine::ConstructionScope scope(Engine::Current());
  // Read before the cell is created, as the cell itself becomes a child of the row. The count is
  // the column, so a row may hold nothing but day cells.
  const int column = row.childCount();
  // Column 3 is the middle of seven: column 0 lands at -420, column 3 at 0 and column 6 at 420,
  // matching the weekday labels, which use the same formula.
  const float x = (static_cast<float>(column) - 3.0f) * CalendarBuilder::kCellPitch;
  const float size = CalendarBuilder::kCellSize;
  RectTransform& rect = UiFactory::MakeRect("Day", row, kCentre, {x, 0}, {size, size});
  GameObject& object = rect.gameObject();
  // Takes the press over the whole cell; draws nothing itself.
  Image& catcher = object.AddComponent<Image>();
  catcher.SetColor({0, 0, 0, 0});
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &catcher;
  object.AddComponent<SoundButton>();
  CalendarItem& item = object.AddComponent<CalendarItem>();
  item.canvasGroup = &object.AddComponent<CanvasGroup>();
  // The faces, the star and the number are stacked in order of creation, so the number has to come
  // last to stay readable over them.
  item.canPressObj =
      &UiFactory::MakeFace("Can Press", object.transform(), "button_blue").gameObject();
  item.currentObj = &UiFactory::MakeFace("Current", object.transform(), "button").gameObject();
  item.completeObj = &UiFactory::MakePicture("Complete", object.transform(), "icon_star_small",
                                             kCentre, {0, 4}, {size * 0.66f, size * 0.66f})
                          .gameObject();
  item.dayInMonth = &UiFactory::MakeText("Number", object.transform(), "", 58, kCentre, {0, 4},
                                         {size, size}, TextAnchor::MiddleCenter, true, kDayNormal);
  item.starPoint = &object.transform();
  item.colorNormal = kDayNormal;
  item.colorSelected = kDaySelected;
  item.colorLocked = kDayLocked;
  // The item sits on the same object as the button, so the captured reference lives as long as the
  // button does.
  button.onClick.AddListener([&item] { item.OnEventPlayClicked(); });
  return item;
}

// A burst of sparks only: shardCount is 0, so all ten children are sparks. It has no parent and
// its order is 20 above the HUD's.
EffectObj& MakeSparkles(const std::string& name) {
  GameObject& object = GameObject::Create(name);
  EffectObj& effect = object.AddComponent<EffectObj>();
  effect.shardCount = 0;
  effect.sortingOrder = HudBuilder::kHudOrder + 20;
  effect.duration = 0.6f;
  const Sprite* spark = Resources::GetSprite("sparkle");
  for (int i = 0; i < 10; ++i) {
    GameObject& piece = GameObject::Create("Spark_" + std::to_string(i), &object.transform());
    SpriteRenderer& renderer = piece.AddComponent<SpriteRenderer>();
    renderer.sprite = spark;
    renderer.color = kGoldFill;
  }
  effect.Setup();
  object.SetActive(false);
  return effect;
}

// The trophy is built around the bar's centre line: the cup spans 16 to 108 above it, the gold
// amount 105 to 151, and the day count lies below at -82 to -38, clear of the 46 high track. The
// left anchor with a zero offset is only a starting place; the screen moves the trophy to its day.
CalendarReward& MakeTrophy(int index, Transform& fill) {
  RectTransform& rect = UiFactory::MakeRect("Trophy " + std::to_string(index), fill, kLeft, {0, 0},
                                            {kTrophySize, kTrophySize * 2.4f});
  CalendarReward& reward = rect.gameObject().AddComponent<CalendarReward>();
  UiFactory::MakePicture("Cup", rect.transform(), "icon_trophy", kCentre, {0, 62},
                         {kTrophySize, kTrophySize});
  reward.goldRewardText =
      &UiFactory::MakeText("Gold", rect.transform(), "", 36, kCentre, {0, 128}, {150, 46},
                           TextAnchor::MiddleCenter, true, kGoldText);
  // Stands on the same spot as the gold amount, so the two overlap whenever both are active.
  Text& check = UiFactory::MakeText("Check", rect.transform(), "\u2714", 52, kCentre, {0, 128},
                                    {80, 60}, TextAnchor::MiddleCenter, true, kCheckColour);
  reward.checkCompleteObj = &check.gameObject();
  reward.progressDayText =
      &UiFactory::MakeText("Days", rect.transform(), "", 34, kCentre, {0, -60}, {120, 44},
                           TextAnchor::MiddleCenter, true, kWeekdayColour);
  // A small bare rectangle at the gold amount, giving the screen a position without drawing
  // anything.
  reward.goldPoint =
      &UiFactory::MakeRect("Gold Point", rect.transform(), kCentre, {0, 128}, {10, 10}).transform();
  return reward;
}

// The bar's middle is 225 below the month's, which leaves room for the trophies: their gold
// amounts reach up to -420 + 151 = -269, under the arrows' lower edge at -250.
void BuildProgress(CalendarScreen& screen, Transform& root) {
  Image& fill = UiFactory::MakeGoldBar("Month Bar", root, kTop, {0, CalendarBuilder::kProgressY},
                                       kBarSize, kBarInset, kGoldFill);
  RectTransform& inset = *fill.gameObject().GetComponent<RectTransform>();
  // The fill must be a child of the track. The count texts go on the track and the trophies on the
  // fill's rectangle, whose left edge is the start of the month.
  Transform& track = *fill.transform().parent();
  screen.processFill = &fill;
  screen.processRectT = &inset;
  // The bar's end point, pulsed as the bar starts to fill.
  screen.pointProgress =
      &UiFactory::MakeRect("Bar End", inset.transform(), kRight, {0, 0}, {kBarSize.y, kBarSize.y});
  // The count is white over the dark track and over the gold fill alike: a dark copy under it
  // keeps it readable on the gold (the whole bar is gold under the "complete" text).
  Text& shadow = UiFactory::MakeText(
      "Count Shadow", track, "", 34, kCentre, {kCountShadowOffset, -kCountShadowOffset},
      {kBarSize.x, kBarSize.y}, TextAnchor::MiddleCenter, true, kCountShadow);
  screen.processText =
      &UiFactory::MakeText("Count", track, "", 34, kCentre, {0, 0}, {kBarSize.x, kBarSize.y},
                           TextAnchor::MiddleCenter, true, Color::White());
  // Linked only now: the shadow had to be made first to lie under the count, and the count did not
  // exist until the lines above.
  shadow.gameObject().AddComponent<TextShadow>().source = screen.processText;
  screen.rewards.clear();
  screen.rangeRewardProgress.clear();
  // Each pass adds one entry to both lists, so rewards and rangeRewardProgress keep the same
  // index. The three passes match the three amounts in kTrophyGold; change them together.
  for (int i = 0; i < 3; ++i) {
    CalendarReward& reward = MakeTrophy(i, inset.transform());
    screen.rewards.push_back(&reward);
    // The bar places a trophy one own width to the right of its day; this brings its middle
    // back onto the day.
    screen.rangeRewardProgress.push_back(-kTrophySize);
  }
  screen.effectEarnReward = &MakeSparkles("Calendar Reward Effect");
}

// The arrows reach in to 340 on either side and the month's box out to 310, leaving 30 between
// them. The screen gets the arrows as objects, so it can switch each one on or off.
void BuildMonthRow(CalendarScreen& screen, Transform& root) {
  const float y = CalendarBuilder::kMonthY;
  Button& prev = UiFactory::MakeButton("Previous Month", root, "button", "\u25C0", kTop, {-400, y},
                                       {120, 110});
  prev.onClick.AddListener([&screen] { screen.OnEventPrevMonth(); });
  screen.buttonPrevMonth = &prev.gameObject();
  Button& next =
      UiFactory::MakeButton("Next Month", root, "button", "\u25B6", kTop, {400, y}, {120, 110});
  next.onClick.AddListener([&screen] { screen.OnEventNextMonth(); });
  screen.monthText = &UiFactory::MakeText("Month", root, "", 66, kTop, {0, y}, {620, 110},
                                          TextAnchor::MiddleCenter, true, kTitleColour);
}

void BuildGrid(CalendarScreen& screen, Transform& root) {
  Image& panel = UiFactory::MakeImage("Month Panel", root, "panel_dark", kTop, {0, kGridY},
                                      {kGridWidth + 40, kGridHeight}, true);
  // The panel is only a background and lets presses through.
  panel.raycastTarget = false;
  Transform& grid = panel.transform();
  // The upper edge of the weekday strip, 470 - 15 = 455 above the panel's middle.
  const float top = kGridHeight * 0.5f - 15;
  // Sunday first, as the grid's first column.
  const LanguageType weekdays[] = {
      LanguageType::sunday,   LanguageType::monday, LanguageType::tuesday, LanguageType::wednesday,
      LanguageType::thursday, LanguageType::friday, LanguageType::saturday};
  for (int d = 0; d < CalendarScreen::kDaysInWeek; ++d) {
    const float x = (static_cast<float>(d) - 3.0f) * CalendarBuilder::kCellPitch;
    Text& label = UiFactory::MakeText(
        "Weekday " + std::to_string(d), grid, "", 38, kCentre, {x, top - kWeekdayHeight * 0.5f},
        {CalendarBuilder::kCellPitch - 6, kWeekdayHeight}, TextAnchor::MiddleCenter, true,
        d == 0 ? kSundayColour : kWeekdayColour);
    // The label was made with empty text; the language component is given the key of its word.
    label.gameObject().AddComponent<LanguageText>(weekdays[d]);
  }
  screen.calendarContainers.clear();
  // Six rows cover the longest case: a 31-day month that starts on a Saturday has 6 blank cells
  // before it, and 6 + 31 = 37 is more than the 35 of five rows.
  for (int r = 0; r < 6; ++r) {
    // Row 0 has its middle at 455 - 70 - 70 = 315 and row 5 at -385, whose lower edge at -455
    // leaves the 15 of margin.
    const float y =
        top - kWeekdayHeight - CalendarBuilder::kCellPitch * (static_cast<float>(r) + 0.5f);
    RectTransform& row = UiFactory::MakeRect("Week " + std::to_string(r), grid, kCentre, {0, y},
                                             {kGridWidth, CalendarBuilder::kCellPitch});
    screen.calendarContainers.push_back(&row.transform());
  }
  // Hands over the function, not a cell: no day exists until the screen calls it with one of the
  // rows above.
  screen.calendarItemTemplate = MakeDayCell;
}

// Anchored to the bottom of the parent it is given. The day's box spans -490 to -10 and the button
// 40 to 460, so the two never meet.
void BuildPlayRow(CalendarScreen& screen, Transform& root) {
  const float y = CalendarBuilder::kPlayRowY;
  screen.dayInforText = &UiFactory::MakeText("Day", root, "", 58, kBottom, {-250, y}, {480, 110},
                                             TextAnchor::MiddleCenter, true, kTitleColour);
  Button& play = UiFactory::MakeButton("Play", root, "button", "", kBottom, {250, y}, {420, 140});
  play.onClick.AddListener([&screen] { screen.OnEventPlayDailyGame(); });
  // The true also finds a label on an inactive object, as the button is made with empty text.
  // Without a label the button is simply left wordless.
  if (Text* label = play.gameObject().GetComponentInChildren<Text>(true)) {
    label->fontSize = 64;
    label->gameObject().AddComponent<LanguageText>(LanguageType::play);
  }
  screen.buttonPlay = &play.gameObject();
}

// Centred on the grid and added to the column after it, so the banner lies over the day cells. It
// takes no presses and stays hidden until the screen activates dailyCompleteAnimation.
void BuildDailyComplete(CalendarScreen& screen, Transform& root) {
  Image& banner =
      UiFactory::MakeImage("Daily Complete", root, "panel", kTop, {0, kGridY}, {760, 360}, true);
  banner.raycastTarget = false;
  UiFactory::MakePicture("Trophy", banner.transform(), "icon_trophy", kCentre, {0, 60}, {170, 170});
  Text& text =
      UiFactory::MakeText("Well Done", banner.transform(), "", 62, kCentre, {0, -100}, {700, 100},
                          TextAnchor::MiddleCenter, true, Color::FromHex(0x27306B));
  text.gameObject().AddComponent<LanguageText>(LanguageType::complete);
  banner.gameObject().SetActive(false);
  screen.dailyCompleteAnimation = &banner.gameObject();
}

}  // namespace calendar_scene

// The click handlers keep a reference to the screen, so it must outlive the buttons made here. The
// column's upper edge is 90 + 720 = 810 above the middle and its lower edge 630 below.
void CalendarBuilder::Fill(CalendarScreen& screen) {
  Transform& layout = UiFactory::MakeWidthFit("Calendar Layout", screen.transform());
  Transform& root = UiFactory::MakeRect("Calendar Column", layout, anchor::kCentre, {0, kColumnY},
                                        {1080, kColumnHeight})
                        .transform();
  Text& title =
      UiFactory::MakeText("Title", root, "Daily Challenge", 88, anchor::kTop, {0, kTitleY},
                          {760, 130}, TextAnchor::MiddleCenter, true, calendar_scene::kTitleColour);
  title.gameObject().AddComponent<LanguageText>(LanguageType::dailyChallenge);
  calendar_scene::BuildMonthRow(screen, root);
  calendar_scene::BuildProgress(screen, root);
  calendar_scene::BuildGrid(screen, root);
  // Given the layout rather than the column, so its distance counts from the layout's bottom. On a
  // layout 1920 high the button's top is at 250 + 70 = 320 and the column ends at 960 - 630 = 330,
  // 10 units above; a shorter layout would make them overlap.
  calendar_scene::BuildPlayRow(screen, layout);
  calendar_scene::BuildDailyComplete(screen, root);
}

// The day list has one entry fewer than the gold list, because the last trophy stands at the
// month's end, which varies.
void CalendarBuilder::SetRewards(GameManager& game) {
  game.DAY_COMPLETED_EARN_REWARD_CALENDAR = kTrophyDays;
  game.GOLD_REWARD_DAILY = kTrophyGold;
}

}  // namespace quadrille
