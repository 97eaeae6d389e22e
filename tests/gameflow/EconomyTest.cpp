// Gold and the gift boxes in the game's own scene: rewards split into flying coins that pay on
// landing, the affordability test, the gift thresholds and their cycle, the bar at start, and
// both surviving a restart.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gameflow/GameSceneFixture.h"
#include "presentation/AssetManager.h"
#include "presentation/BoxGift.h"
#include "presentation/ResourcesMoveEffect.h"

namespace quadrille::testing {
namespace {

// The coins of the pool that are in flight, in the order they were launched.
std::vector<float> CoinsInFlight() {
  std::vector<float> values;
  for (const ResourcesMoveEffect* coin : AssetManager::Instance()->GetGoldMoveEffects()) {
    if (coin->gameObject().activeSelf()) values.push_back(coin->value);
  }
  return values;
}

bool LidOpen(const BoxGift& box) {
  return box.rectTHead->transform().localEulerAngles().z ==
         box.rectTHeadReward->transform().localEulerAngles().z;
}

// A reward goes out as three coins of a third each (the last takes the remainder), or as one;
// gold grows as they land, 0.9 s after the launch, and only coins with gold in them chime.
TEST(EconomyTest, RewardsFlyInAsCoinsThatPayOnLanding) {
  struct Case {
    int total;
    int count;
    std::vector<float> coins;
    int chimes;
  };
  const Case cases[] = {
      {2, 3, {0, 0, 2}, 1},
      {25, 3, {8, 8, 9}, 3},
      {5, 1, {5}, 1},
  };
  GameScene scene;
  scene.StoreReturningPlayer(100);
  scene.Start("challenge");
  GameManager& game = scene.game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    const int gold = game.GetDataInGame().gold;
    const int chimes = scene.TimesPlayed("gold_earn");
    game.EarnRewardGold(c.total, Vector3(0, -3, 0), c.count);
    EXPECT_EQ(CoinsInFlight(), c.coins);
    // The gold is kept the moment it is earned (a game closed mid-flight loses nothing); the
    // counter shows it when the coins land.
    EXPECT_EQ(game.GetDataInGame().gold, gold + c.total);
    EXPECT_EQ(scene.StoredRecord().gold, gold + c.total);
    scene.StepSeconds(0.85f);
    EXPECT_EQ(game.GetWallet().goldText->text(), std::to_string(gold));
    scene.StepSeconds(0.1f);
    EXPECT_EQ(game.GetDataInGame().gold, gold + c.total);
    EXPECT_EQ(scene.StoredRecord().gold, gold + c.total);
    EXPECT_EQ(game.GetWallet().goldText->text(), std::to_string(gold + c.total));
    EXPECT_TRUE(CoinsInFlight().empty());
    EXPECT_EQ(scene.TimesPlayed("gold_earn") - chimes, c.chimes);
  }
  // Landed coins are reused: three at a time never needed more.
  EXPECT_EQ(AssetManager::Instance()->GetGoldMoveEffects().size(), 3u);
}

// Too little gold: no, with a pulse of the counter, and nothing spent. Enough: yes, still
// nothing spent (the buyer spends).
TEST(EconomyTest, CanBuyOnlyTellsAndPulsesWhenThePlayerCannotPay) {
  GameScene scene;
  scene.StoreReturningPlayer(99);
  scene.Start("challenge");
  GameManager& game = scene.game();
  Transform& counter = game.GetWallet().goldContainer->transform();
  EXPECT_FALSE(game.CanBuy(100));
  scene.StepSeconds(0.25f);
  EXPECT_GT(counter.localScale().x, 1.1f);
  scene.StepSeconds(0.5f);
  EXPECT_NEAR(counter.localScale().x, 1.0f, 1e-4f);
  EXPECT_TRUE(game.CanBuy(99));
  scene.StepSeconds(0.25f);
  EXPECT_NEAR(counter.localScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(game.GetDataInGame().gold, 99);
}

class GiftBoxTest : public ::testing::Test {
 protected:
  GameScene scene;

  // A numbered level with gift thresholds 10, 20, 30 lines, and this progress stored.
  void StartWithProgress(int progress, int rewardIndex) {
    DataInGame record;
    record.tutorial = false;
    record.progressReward = progress;
    record.rewardIndex = rewardIndex;
    scene.store.SetString("DataInGame", JsonRecord::ToJson(record));
    scene.Build("level:1");
    scene.game().GetGiftProgress().blocksLineDestroyReward = {10, 20, 30};
    scene.Frame();
    scene.StepSeconds(0.1f);  // the bar is laid out
  }
  // A placement's lines, and the bar's animation to its end (the box, if any, opens then).
  void Placement(int lines) {
    scene.game().UpdateProgressReward(lines);
    scene.StepSeconds(0.7f);
  }
  DataInGame& Record() { return scene.game().GetDataInGame(); }
  BoxGift& Box(int i) {
    return *scene.game().GetGiftProgress().boxGifts.at(static_cast<size_t>(i));
  }
  float Fill() { return scene.game().GetGiftProgress().progressEarnReward->fillAmount; }
};

// One box a placement: passing two thresholds at once opens the first, and the next placement,
// even one without lines, opens the second. Each box's gold flies in.
TEST_F(GiftBoxTest, OneBoxOpensAPlacement) {
  StartWithProgress(8, -1);
  const int gold = Record().gold;
  Placement(13);
  EXPECT_EQ(Record().progressReward, 21);
  EXPECT_EQ(Record().rewardIndex, 0);
  EXPECT_NEAR(Fill(), 0.7f, 1e-4f);
  EXPECT_EQ(scene.StoredRecord().rewardIndex, 0);
  scene.StepSeconds(0.35f);  // the lid's clip
  EXPECT_TRUE(LidOpen(Box(0)));
  EXPECT_FALSE(LidOpen(Box(1)));
  scene.StepSeconds(1.2f);  // the box's coins: sent 0.6 s after it opened, landed 0.9 s later
  EXPECT_EQ(Record().gold, gold + scene.game().GetGiftProgress().GOLD_REWARD_BOX_GIFTS[0]);

  Placement(0);
  EXPECT_EQ(Record().rewardIndex, 1);
  EXPECT_EQ(Record().progressReward, 21);
  Placement(0);
  EXPECT_EQ(Record().rewardIndex, 1) << "box 2 waits for 30 lines";
}

// The last box ends the cycle: the bar empties, the lines past it are dropped, the lids close,
// and the next cycle opens box 0 again at 10 lines.
TEST_F(GiftBoxTest, LastBoxStartsTheNextCycle) {
  StartWithProgress(25, 1);
  Placement(7);
  EXPECT_EQ(Record().progressReward, 0);
  EXPECT_EQ(Record().rewardIndex, -1);
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_EQ(scene.StoredRecord().progressReward, 0);
  scene.StepSeconds(0.7f);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(LidOpen(Box(i))) << "box " << i;
  Placement(9);
  EXPECT_EQ(Record().rewardIndex, -1);
  Placement(1);
  EXPECT_EQ(Record().rewardIndex, 0);
}

// At start the bar shows the stored progress and the boxes it has reached stand open, each at
// the point of the bar its threshold fills to.
TEST_F(GiftBoxTest, BarAtStartShowsTheStoredProgress) {
  StartWithProgress(15, 0);
  EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
  EXPECT_TRUE(LidOpen(Box(0)));
  EXPECT_FALSE(LidOpen(Box(1)));
  EXPECT_FALSE(LidOpen(Box(2)));
  const float width =
      scene.game().GetGiftProgress().progressEarnReward->rectTransform()->rect().width;
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(Box(i).GetRectT()->anchoredPosition().x, width * (i + 1) / 3, 1e-3f) << i;
}

// A numbered level that starts with the cycle already past its last box starts a new cycle.
TEST_F(GiftBoxTest, LevelStartResetsACycleLeftPastItsEnd) {
  StartWithProgress(34, 0);
  EXPECT_EQ(Record().progressReward, 0);
  EXPECT_EQ(Record().rewardIndex, -1);
  EXPECT_EQ(scene.StoredRecord().progressReward, 0);
  EXPECT_EQ(Fill(), 0.0f);
}

// Gold and the gift progress are in the stored record, so a restart of the game finds them.
TEST(EconomyTest, GoldAndGiftProgressSurviveARestart) {
  GameScene scene;
  scene.StoreReturningPlayer(40);
  scene.Start("level:1");
  scene.StepSeconds(2.0f);
  scene.game().EarnRewardGold(12, Vector3(), 3);
  scene.game().UpdateProgressReward(4);
  scene.StepSeconds(1.0f);
  scene.game().UpdateGold(-10, false);  // a purchase, which saves

  scene.Start("level:1");
  scene.StepSeconds(0.1f);
  GameManager& game = scene.game();
  EXPECT_EQ(game.GetDataInGame().gold, 42);
  EXPECT_EQ(game.GetWallet().goldText->text(), "42");
  EXPECT_EQ(game.GetDataInGame().progressReward, 4);
  EXPECT_NEAR(game.GetGiftProgress().progressEarnReward->fillAmount,
              4.0f / static_cast<float>(game.GetGiftProgress().blocksLineDestroyReward.back()),
              1e-4f);
}

}  // namespace
}  // namespace quadrille::testing
