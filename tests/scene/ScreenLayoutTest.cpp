// The screen's parts stay on the screen and apart on every shape from 2:1 landscape to 9:20
// portrait, for every board type and kind of header: the board, the three tray pieces, the
// header's elements, the goal row, the gift bar, the booster buttons and the banner strip,
// measured on the real scene.
// Each game starts at one shape and is then resized through all the others, as a window would be.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/ConstValue.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/TargetUI.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "presentation/CameraSize.h"
#include "scene/LayoutProbe.h"
#include "scene/PlayFieldLayout.h"

namespace quadrille {
namespace {

using testing::GameScene;
using testing::ScreenBox;

struct Shape {
  int width;
  int height;
};

// From 2:1 landscape to 9:20 portrait, and the edges of the screen classes.
const std::vector<Shape> kShapes = {
    {1200, 600},  {1280, 720},  {1024, 768},  {800, 800},   {768, 1024},  {720, 1280},
    {1080, 1920}, {1080, 2340}, {1080, 2400}, {900, 2000},  {1000, 1200}, {1000, 1201},
    {1000, 1500}, {1000, 1501}, {1000, 1999}, {1000, 2000}, {1201, 1000}, {2000, 1000},
};

struct GameCase {
  const char* name;
  const char* start;
  bool collect;       // the level's goals become four collect goals: the goal row shows
  size_t firstShape;  // the shape it starts on
};
void PrintTo(const GameCase& c, std::ostream* os) {
  *os << c.name;
}

// Level 1 is 8 x 8, level 4 is 10 x 10, level 6 hexagonal; all three have timed score goals.
const GameCase kGames[] = {
    {"Challenge", "challenge", false, 0},       {"Classic8x8Timed", "level:1", false, 3},
    {"Classic10x10Timed", "level:4", false, 6}, {"HexaTimed", "level:6", false, 9},
    {"Classic8x8Collect", "level:1", true, 12}, {"Classic10x10Collect", "level:4", true, 15},
    {"HexaCollect", "level:6", true, 2},
};

void MakeCollectLevel(const std::string& start) {
  const int index = std::stoi(start.substr(6)) - 1;
  LevelData* slot = DataGameContainer::Instance()->GetLevel(GameMode::LEVEL, index);
  ASSERT_NE(slot, nullptr);
  LevelData level;
  std::string error;
  ASSERT_TRUE(LevelData::ReadLevelText(slot->GetSourceText(), level, &error)) << error;
  level.targetType = TargetType::COLLECT;
  level.targets.clear();
  for (int id : {ConstValue::STAR_TARGET_ID, ConstValue::MAGNET_TARGET_ID,
                 ConstValue::COLOR_TARGET_ID, ConstValue::WOOD_OBSTAIN_TARGET_ID}) {
    auto goal = std::make_shared<CollectTarget>();
    goal->collectID = id;
    goal->numComplete = 12;
    level.targets.push_back(goal);
  }
  level.ConvertToJsonData(true);
  slot->SetSourceText(JsonRecord::ToJson(level));
}

struct Part {
  std::string name;
  ScreenBox box;
};

// The board and the pieces in the tray.
std::vector<Part> MeasurePlayField(GameManager& game) {
  const Camera& camera = *Camera::main();
  std::vector<Part> parts;
  parts.push_back({"board", testing::SpritesBox(game.GetCurrentBoard()->transform(), camera)});
  const auto& tray = PieceManager::Instance()->GetPiecesInGame();
  for (size_t i = 0; i < tray.size(); ++i) {
    parts.push_back(
        {"tray piece " + std::to_string(i),
         tray[i] != nullptr ? testing::SpritesBox(tray[i]->transform(), camera) : ScreenBox{}});
  }
  return parts;
}

// The room each tray slot keeps for the longest piece, whichever pieces the tray holds now.
std::vector<Part> MeasureSlotRoom() {
  const Camera& camera = *Camera::main();
  std::vector<Part> parts;
  const float reach = PlayFieldLayout::kPieceReach;
  for (Transform* slot : PieceManager::Instance()->pointsPlaceBlock) {
    const Vector3 c = slot->position();
    ScreenBox box;
    box.Add(camera.WorldToScreenPoint({c.x - reach, c.y - reach, 0}));
    box.Add(camera.WorldToScreenPoint({c.x + reach, c.y + reach, 0}));
    parts.push_back({"room of slot " + std::to_string(parts.size()), box});
  }
  return parts;
}

// The interface parts.
std::vector<Part> MeasureInterface(GameManager& game) {
  const Camera& camera = *Camera::main();
  std::vector<Part> parts;
  const char* names[] = {"gold counter",   "settings", "goal row", "challenge scores",
                         "score and time", "back",     "gift bar", "title"};
  const auto& header = game.GetHeaderView().headerObjs;
  for (size_t i = 0; i < header.size(); ++i) {
    if (!header[i]->activeInHierarchy()) continue;
    ScreenBox box;
    if (static_cast<int>(i) == GameManager::kHeaderTargets) {
      for (TargetUI* display : game.GetTargetUIs())
        box.Add(testing::GraphicsBox(display->transform(), camera));
    } else {
      box = testing::GraphicsBox(header[i]->transform(), camera);
    }
    // The gift element draws its bar only in the games that fill it; empty, it takes no room.
    if (static_cast<int>(i) == GameManager::kHeaderGift && box.empty &&
        game.GetGameMode() != GameMode::LEVEL) {
      continue;
    }
    parts.push_back({names[i], box});
  }
  if (BoosterManager* boosters = BoosterManager::Instance()) {
    for (size_t i = 0; i < boosters->buttonsBooster.size(); ++i) {
      parts.push_back({"booster button " + std::to_string(i),
                       testing::GraphicsBox(boosters->buttonsBooster[i]->transform(), camera)});
    }
  }
  GameObject* banner = Engine::Current().FindObject("Banner");
  parts.push_back(
      {"banner strip", banner != nullptr && banner->activeInHierarchy()
                           ? testing::RectBox(*banner->GetComponent<RectTransform>(), camera)
                           : ScreenBox{}});
  return parts;
}

std::string Describe(const std::vector<Part>& parts) {
  std::ostringstream out;
  for (const Part& part : parts)
    out << "\n  " << part.name << " " << part.box;
  return out.str();
}

class ScreenLayout : public ::testing::TestWithParam<GameCase> {};

TEST_P(ScreenLayout, PartsStayOnScreenAndApartOnEveryShape) {
  const GameCase& c = GetParam();
  GameScene scene;
  scene.StoreReturningPlayer();
  scene.ads = "offline";
  // Each game starts on a shape of its own, then goes through the others.
  const size_t first = c.firstShape % kShapes.size();
  scene.screenWidth = kShapes[first].width;
  scene.screenHeight = kShapes[first].height;
  scene.Build(c.start);
  if (c.collect) MakeCollectLevel(c.start);
  // The level starts, its goals move to the header and the tray fills and settles.
  scene.StepSeconds(2.6f);
  GameManager& game = scene.game();
  ASSERT_NE(game.GetCurrentBoard(), nullptr);
  ASSERT_EQ(c.collect, game.GetHeaderView().headerObjs[GameManager::kHeaderTargets]->activeSelf());

  for (size_t k = 0; k < kShapes.size(); ++k) {
    const Shape shape = kShapes[(first + k) % kShapes.size()];
    if (k > 0) {
      scene.Frame({{PlatformEvent::Type::Resized, static_cast<float>(shape.width),
                    static_cast<float>(shape.height)}});
      scene.StepFrames(3);
    }
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " (" +
                 CameraSize::ClassName(CameraSize::ClassOf(shape.width, shape.height)) + ")");
    std::vector<Part> parts = MeasurePlayField(game);
    const std::vector<Part> rooms = MeasureSlotRoom();
    const std::vector<Part> interface = MeasureInterface(game);
    parts.insert(parts.end(), interface.begin(), interface.end());
    const float w = static_cast<float>(shape.width);
    const float h = static_cast<float>(shape.height);
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(parts[i].box.Inside(w, h))
          << parts[i].name << " is off the screen" << Describe(parts);
      for (size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(parts[i].box.Overlaps(parts[j].box))
            << parts[i].name << " overlaps " << parts[j].name << Describe(parts);
      }
    }
    // Each slot's room for the longest piece is on the screen and clear of the board and the
    // interface too.
    for (const Part& room : rooms) {
      EXPECT_TRUE(room.box.Inside(w, h)) << room.name << " is off the screen" << Describe(rooms);
      EXPECT_FALSE(room.box.Overlaps(parts.front().box)) << room.name << " overlaps the board";
      for (const Part& part : interface) {
        EXPECT_FALSE(room.box.Overlaps(part.box))
            << room.name << " overlaps " << part.name << Describe(rooms) << Describe(interface);
      }
    }
    // The booster buttons are big enough to press: each at least 6 % of the screen's shorter
    // side (a finger's width on a phone).
    for (const Part& part : interface) {
      if (part.name.rfind("booster button", 0) != 0) continue;
      EXPECT_GE(std::min(part.box.width(), part.box.height()), 0.06f * std::min(w, h))
          << part.name << " is too small" << Describe(interface);
    }
    // The board is drawn square (the hexagonal one as wide as its rows).
    const ScreenBox board = parts.front().box;
    if (game.GetBoardType() != BoardType::Hexa) {
      EXPECT_NEAR(board.width(), board.height(), 1.0f) << "the board is stretched";
    }
  }
}

// A new player's first level: the tutorial's hint is on the screen and clear of the board, the
// tray, the header and the buttons on every shape, the game resized through them all.
TEST(TutorialScreenLayout, TheHintStaysOnScreenAndClearOfTheGame) {
  GameScene scene;  // nothing stored: the tutorial is pending
  scene.screenWidth = kShapes.front().width;
  scene.screenHeight = kShapes.front().height;
  scene.Build("level:1");
  scene.StepSeconds(1.0f);  // the first step's tray is dealt
  GameManager& game = scene.game();
  ASSERT_TRUE(game.TutorialMode());
  RectTransform& hint =
      *Engine::Current().FindObject("Tutorial Hint")->GetComponent<RectTransform>();
  for (size_t k = 0; k < kShapes.size(); ++k) {
    const Shape shape = kShapes[k];
    if (k > 0) {
      scene.Frame({{PlatformEvent::Type::Resized, static_cast<float>(shape.width),
                    static_cast<float>(shape.height)}});
      scene.StepFrames(3);
    }
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    ASSERT_TRUE(hint.gameObject().activeInHierarchy());
    const ScreenBox box = testing::RectBox(hint, *Camera::main());
    std::vector<Part> parts = MeasurePlayField(game);
    const std::vector<Part> interface = MeasureInterface(game);
    parts.insert(parts.end(), interface.begin(), interface.end());
    EXPECT_TRUE(box.Inside(static_cast<float>(shape.width), static_cast<float>(shape.height)))
        << "the hint " << box << " is off the screen";
    for (const Part& part : parts) {
      EXPECT_FALSE(box.Overlaps(part.box))
          << "the hint " << box << " overlaps " << part.name << Describe(parts);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, ScreenLayout, ::testing::ValuesIn(kGames),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quadrille
